/*
 * Binds a query's columns from a spec text instead of from fixed members. OpenQuery splits the
 * spec into names and value slots, and DoFieldExchange then ties each slot to its column by the
 * mark at the end of the name.
 */
#include "query_recordset.h"

CQueryRecordset* theRecordset = nullptr;

CQueryRecordset::CQueryRecordset() : CRecordset(&theDatabase) {}

void CQueryRecordset::OpenQuery(CString sql, CString columnSpec) {
    const std::string& spec = columnSpec.str();
    // One more than the commas: "[bus_ID]&,[name]$" has one comma and gives two fields.
    m_nFields = 1;
    for (char c : spec) m_nFields += c == ',' ? 1 : 0;
    m_pValues = new CColumnValue[m_nFields];
    m_pColumnNames = new CString[m_nFields];
    UINT name = 0;
    for (char c : spec) {
        if (c == ',') ++name;
        else m_pColumnNames[name] += c;
    }
    // Comes last because the field exchange needs the slots and names filled above.
    Open(AFX_DB_USE_DEFAULT_TYPE, sql, CRecordset::none);
}

void CQueryRecordset::DoFieldExchange(CFieldExchange* pFX) {
    pFX->SetFieldType(CFieldExchange::outputColumn);
    for (UINT i = 0; i < m_nFields; ++i) {
        const CString& name = m_pColumnNames[i];
        const int length = name.GetLength();
        if (length == 0) continue;
        // "[name]$" splits into the column "[name]" and the mark '$'.
        const CString column = name.Left(length - 1);
        switch (name.str().back()) {
        case '#': RFX_Date(pFX, column, m_pValues[i].m_timeValue); break;
        case '$': RFX_Text(pFX, column, m_pValues[i].m_strText, 255, SQL_VARCHAR, 0); break;
        case '&': RFX_Long(pFX, column, m_pValues[i].m_lVal); break;
        default: break;
        }
    }
}

void CQueryRecordset::CountRows() {
    m_nRowCount = 0;
    try {
        Move(-1, SQL_FETCH_LAST);
        // Counts the steps back from the last row until the position is before the first: three
        // rows take three steps.
        while (!m_bBOF) {
            Move(-1, SQL_FETCH_PRIOR);
            ++m_nRowCount;
        }
        Move(1, SQL_FETCH_FIRST);
    } catch (CDBException* e) {
        if (!e->IsNoData()) throw;
        e->Delete();
    }
}

void CQueryRecordset::Close() {
    delete[] m_pValues;
    // Cleared so that a second Close deletes only null pointers, which does nothing.
    m_pValues = nullptr;
    delete[] m_pColumnNames;
    m_pColumnNames = nullptr;
}
