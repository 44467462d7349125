/*
 * Links list positions to record IDs, relying on the ID table having one entry for each row in
 * list order. The position of the selection leads to an ID, and a search through the IDs leads
 * back to a position.
 */
#include "screen_patterns.h"

#include "query_recordset.h"

int FindRecordId(CString sql, CString columnSpec) {
    int id = 0;
    WithQuery(sql, columnSpec, [&](CQueryRecordset& recordset) {
        recordset.Move(1, SQL_FETCH_FIRST);
        id = recordset.m_pValues[0].m_lVal;
    });
    return id;
}

bool CheckListSelected(CWnd* listBox) {
    if (listBox->SendMessage(LB_GETCURSEL) != LB_ERR) return true;
    AfxMessageBox("Nothing selected!", MB_OK);
    return false;
}

int SelectedRecordId(CWnd* listBox, const IdTable& ids) {
    // Without a selection the message gives LB_ERR, which is -1, so CheckListSelected has to come
    // first.
    return ids.m_pIds[listBox->SendMessage(LB_GETCURSEL)];
}

void SelectRowById(CWnd* listBox, const IdTable& ids, int id) {
    for (int i = 0; i < ids.m_nCount; ++i) {
        if (ids.m_pIds[i] == id) {
            listBox->SendMessage(LB_SETCURSEL, static_cast<WPARAM>(i));
            return;
        }
    }
}

void KeepPositionAfterDelete(CWnd* listBox, const std::function<void()>& refill) {
    // Read before the refill, which empties the box and loses the selection.
    LRESULT position = listBox->SendMessage(LB_GETCURSEL);
    refill();
    const LRESULT count = listBox->SendMessage(LB_GETCOUNT);
    // Deleting the last of five rows leaves position 4 and count 4, so 3 is selected. An empty
    // list gives -1, which clears the selection.
    if (position > count - 1) position = count - 1;
    listBox->SendMessage(LB_SETCURSEL, static_cast<WPARAM>(position));
}
