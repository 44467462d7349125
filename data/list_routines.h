// The query and list routines the screens share: filling list and combo boxes with
// the record ID of each row kept in an IdTable, counted queries and the input tests
// built on them, and the helpers that put values into SQL templates.
#pragma once

#include <functional>
#include <initializer_list>

#include "afxwin.h"
#include "query_recordset.h"

// The record ID shown at each position of one list or combo box.
class IdTable {
public:
    IdTable() = default;
    IdTable(const IdTable&) = delete;
    IdTable& operator=(const IdTable&) = delete;
    ~IdTable() { Reset(); }

    void Reset();
    void Allocate(int n);
    void Set(int i, int id) { m_pIds[i] = id; }

    int m_nCount = 0;
    int* m_pIds = nullptr;
};

// The value in decimal (radix 10) in one shared buffer, which the next call
// overwrites: use the result at once.
char* IntToText(int value, int radix);

// The edit box's text; an empty one shows "New value can't be empty!".
CString ReadEditText(CWnd* edit);

// Every apostrophe becomes a double quote, so typed text can stand between the
// apostrophes of a template.
void EscapeQuotes(CString& text);

// Opens the query in a new recordset in theRecordset, hands it to use, then closes
// and deletes it, also when use or the query fails.
void WithQuery(CString sql, CString columnSpec, const std::function<void(CQueryRecordset&)>& use);

int QueryRowCount(CString sql, CString columnSpec);
// True when the query has no row; otherwise shows "New value must be unique!".
bool CheckUnique(CString sql, CString columnSpec);
// True when the query has a row, after showing that the record cannot be deleted.
bool IsReferenced(CString sql, CString columnSpec);

void FillListBox(CString sql, CString columnSpec, CWnd* listBox, IdTable& ids);
void FillComboBox(CString sql, CString columnSpec, CWnd* comboBox, IdTable& ids);

// The template with "$$$" (every occurrence) or "$$1".."$$4" replaced by the
// values, in one pass from left to right: a value's own text is never searched for
// placeholders. Give one value for "$$$"; values are escaped texts or IntToText
// numbers.
CString FillTemplate(const CString& sqlTemplate, std::initializer_list<CString> values);
