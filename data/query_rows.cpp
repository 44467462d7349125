/*
 * Reads a result of any shape as text. The recordset takes the number of columns from the query
 * itself, and QueryRows copies each row out before it moves to the next.
 */
#include "query_rows.h"

#include <climits>

namespace {

// A recordset that reads every column of its result as text.
class CTextRecordset : public CRecordset {
public:
    using CRecordset::CRecordset;
    void DoFieldExchange(CFieldExchange* pFX) override {
        pFX->SetFieldType(CFieldExchange::outputColumn);
        // Sized here because the column count is known only once the query has run.
        m_row.assign(GetODBCFieldCount(), CString());
        for (CString& value : m_row) RFX_Text(pFX, "", value, INT_MAX);
    }
    std::vector<CString> m_row;
};

}  // namespace

TextRows QueryRows(CDatabase& database, const CString& jetSql) {
    CTextRecordset recordset(&database);
    recordset.Open(AFX_DB_USE_DEFAULT_TYPE, jetSql);
    TextRows rows;
    while (!recordset.IsEOF()) {
        std::vector<std::string>& row = rows.emplace_back();
        // Copied, since the next move writes over m_row.
        for (const CString& value : recordset.m_row) row.push_back(value.str());
        recordset.MoveNext();
    }
    return rows;
}
