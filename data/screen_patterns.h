// The steps every editor screen takes the same way: finding a row just written,
// the selection test, selecting a row by its record ID, keeping the position after
// a delete.
#pragma once

#include <functional>

#include "afxwin.h"
#include "list_routines.h"

// The record ID in the first column of the query's first row. The row must be
// there: an empty result raises CDBException.
int FindRecordId(CString sql, CString columnSpec);

// True when the list box has a selection; otherwise shows "Nothing selected!".
bool CheckListSelected(CWnd* listBox);

// The record ID at the list box's selected position (which must exist).
int SelectedRecordId(CWnd* listBox, const IdTable& ids);

// Selects the first position that shows the record; with none, the selection stays.
void SelectRowById(CWnd* listBox, const IdTable& ids, int id);

// Refills the list box after a delete, then selects the deleted row's position
// again, or the new last row, or nothing when the list is empty.
void KeepPositionAfterDelete(CWnd* listBox, const std::function<void()>& refill);
