// kestrovan-sql CONNECTION-STRING STATEMENT: runs one Jet statement through the
// program's database classes; prints each result row as tab-separated texts.
#include <cstdio>

#include "query_recordset.h"
#include "query_rows.h"

CDatabase theDatabase;

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: kestrovan-sql CONNECTION-STRING STATEMENT\n");
        return 1;
    }
    try {
        if (!theDatabase.Open(nullptr, FALSE, FALSE, argv[1])) {
            std::fprintf(stderr, "kestrovan-sql: the connection string names no data source\n");
            return 1;
        }
        for (const auto& row : QueryRows(theDatabase, argv[2])) {
            for (std::size_t i = 0; i < row.size(); ++i)
                std::printf("%s%s", i ? "\t" : "", row[i].c_str());
            std::printf("\n");
        }
    } catch (CDBException* e) {
        std::fprintf(stderr, "%s\n", static_cast<LPCTSTR>(e->GetErrorText()));
        e->Delete();
        return 1;
    }
    return 0;
}
