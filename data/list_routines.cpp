/*
 * Runs queries through the single recordset held in theRecordset and turns the rows into list
 * entries, counts or yes/no answers. WithQuery owns the recordset's life and hands it to a
 * callback; the counted form builds on it, and the row count, both input tests and both fill
 * routines build on that. Since the recordset is reached through a global pointer, a callback must
 * not start another query: the release at the end acts on whatever the pointer holds by then.
 * FillTemplate prepares the SQL texts.
 */
#include "list_routines.h"

#include <vector>

#include "query_recordset.h"

void IdTable::Reset() {
    delete[] m_pIds;
    m_pIds = nullptr;
    m_nCount = 0;
}

// Frees the old array first, so a table can be refilled any number of times. The new entries hold
// no defined value until Set has written them.
void IdTable::Allocate(int n) {
    Reset();
    m_pIds = new int[n];
    m_nCount = n;
}

char* IntToText(int value, int radix) {
    static char buffer[12];  // the minimum value: a sign, ten digits and the terminator
    return _itoa(value, buffer, radix);
}

CString ReadEditText(CWnd* edit) {
    CString text;
    edit->GetWindowText(text);
    if (text.GetLength() != 0) return text;
    AfxMessageBox("New value can't be empty!", MB_OK);
    return CString();
}

void EscapeQuotes(CString& text) { text.Replace('\'', '"'); }

void WithQuery(CString sql, CString columnSpec, const std::function<void(CQueryRecordset&)>& use) {
    theRecordset = new CQueryRecordset;
    // Stands before OpenQuery so that its destructor also runs when the opening throws.
    struct Release {
        ~Release() {
            theRecordset->Close();
            delete theRecordset;
        }
    } release;
    theRecordset->OpenQuery(sql, columnSpec);
    use(*theRecordset);
}

namespace {

// The query in theRecordset, counted.
void WithCountedQuery(CString sql, CString columnSpec, const std::function<void(CQueryRecordset&)>& use) {
    WithQuery(sql, columnSpec, [&](CQueryRecordset& recordset) {
        // CountRows ends on the first row, so the callback can read forward at once.
        recordset.CountRows();
        use(recordset);
    });
}

}  // namespace

int QueryRowCount(CString sql, CString columnSpec) {
    int count = 0;
    WithCountedQuery(sql, columnSpec, [&](CQueryRecordset& recordset) { count = recordset.m_nRowCount; });
    return count;
}

bool CheckUnique(CString sql, CString columnSpec) {
    if (QueryRowCount(sql, columnSpec) < 1) return true;
    AfxMessageBox("New value must be unique!", MB_OK);
    return false;
}

bool IsReferenced(CString sql, CString columnSpec) {
    if (QueryRowCount(sql, columnSpec) < 1) return false;
    AfxMessageBox("The record cannot be deleted because this record related!!", MB_OK);
    return true;
}

namespace {

// A list box and a combo box differ only in their messages.
void FillControl(CString sql, CString columnSpec, CWnd* control, IdTable& ids, UINT resetMessage,
                 UINT insertMessage) {
    control->SendMessage(resetMessage);
    WithCountedQuery(sql, columnSpec, [&](CQueryRecordset& recordset) {
        ids.Reset();
        const int n = recordset.m_nRowCount;
        // With no rows, the box stays cleared and the table stays at count 0.
        if (n == 0) return;
        ids.Allocate(n);
        for (int i = 0; i < n; ++i) {
            ids.Set(i, recordset.m_pValues[0].m_lVal);
            // The same i is the list position and the table index, which is what lets a selection
            // be turned into a record ID. The insert messages do not sort, so the query's ORDER BY
            // decides the order.
            control->SendMessage(insertMessage, static_cast<WPARAM>(i),
                                 reinterpret_cast<LPARAM>(static_cast<LPCTSTR>(recordset.m_pValues[1].m_strText)));
            recordset.Move(1, SQL_FETCH_NEXT);
        }
    });
}

}  // namespace

void FillListBox(CString sql, CString columnSpec, CWnd* listBox, IdTable& ids) {
    FillControl(sql, columnSpec, listBox, ids, LB_RESETCONTENT, LB_INSERTSTRING);
}

void FillComboBox(CString sql, CString columnSpec, CWnd* comboBox, IdTable& ids) {
    FillControl(sql, columnSpec, comboBox, ids, CB_RESETCONTENT, CB_INSERTSTRING);
}

CString FillTemplate(const CString& sqlTemplate, std::initializer_list<CString> values) {
    const std::vector<CString> given(values);
    const std::string& text = sqlTemplate.str();
    std::string out;
    for (std::size_t i = 0; i < text.size();) {
        // The length test keeps the read of the third character inside the text.
        if (text.compare(i, 2, "$$") == 0 && i + 2 < text.size()) {
            const char mark = text[i + 2];
            // For "$$2" the index is '2' - '1' = 1, the second value. A mark below '1' would wrap
            // round to a huge index, but the range test on the mark turns it down first.
            const std::size_t index = mark == '$' ? 0 : static_cast<std::size_t>(mark - '1');
            if ((mark == '$' && given.size() == 1) || (mark >= '1' && mark <= '4' && index < given.size())) {
                out += given[index].str();
                i += 3;
                continue;
            }
        }
        // Whatever is not a placeholder with a value is copied as it stands: "$$3" with two values
        // given stays "$$3".
        out += text[i++];
    }
    return CString(std::move(out));
}
