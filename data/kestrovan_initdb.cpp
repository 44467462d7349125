// kestrovan-initdb CONNECTION-STRING [--sample]: creates the seven tables (and the
// sample network) on a data source, making an SQLite file that does not exist yet.
#include <cstdio>
#include <cstring>

#include "query_recordset.h"
#include "schema.h"

CDatabase theDatabase;

int main(int argc, char** argv) {
    const bool sample = argc == 3 && std::strcmp(argv[2], "--sample") == 0;
    if (argc < 2 || argc > 3 || (argc == 3 && !sample)) {
        std::fprintf(stderr, "usage: kestrovan-initdb CONNECTION-STRING [--sample]\n");
        return 1;
    }
    try {
        theDatabase.OpenCreating(argv[1]);
        if (HasSchema(theDatabase)) {
            std::fprintf(stderr, "kestrovan-initdb: the database holds the tables already; nothing was changed\n");
            return 1;
        }
        CreateSchema(theDatabase, sample);
    } catch (CDBException* e) {
        std::fprintf(stderr, "%s\n", static_cast<LPCTSTR>(e->GetErrorText()));
        e->Delete();
        return 1;
    }
    return 0;
}
