// CQueryRecordset: a recordset whose columns are bound at run time from a column
// spec such as "[bus_ID]&,[name]$": "&" a long, "$" a text of at most 255
// characters, "#" a date and time; columns bind by position.
#pragma once

#include "afxdb.h"

// The one connection of the program; each program (and the tests) defines it.
extern CDatabase theDatabase;

// The value slot of one column.
class CColumnValue : public CDBVariant {
public:
    ~CColumnValue() override = default;
    CString m_strText;
    CTime m_timeValue;
};

class CQueryRecordset : public CRecordset {
public:
    CQueryRecordset();

    void Close() override;
    void DoFieldExchange(CFieldExchange* pFX) override;

    void OpenQuery(CString sql, CString columnSpec);
    // Counts the rows and ends on the first one. Only the end of the result ends
    // the count quietly: any other database error goes on to the caller.
    void CountRows();

    int m_nRowCount = 0;
    CColumnValue* m_pValues = nullptr;
    CString* m_pColumnNames = nullptr;
};

// The recordset in use; set at each creation.
extern CQueryRecordset* theRecordset;
