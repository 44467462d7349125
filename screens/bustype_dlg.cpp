/*
 * Supplies the statements, controls and list routines for one table of names and leaves the
 * editing itself to the shared named-row functions. OnInitDialog has to set the control pointers
 * before anything uses them. The state is at module level, so only one such dialog can be open at
 * a time.
 */
#include "bustype_dlg.h"

#include "named_table.h"
#include "screen_patterns.h"

namespace {

CWnd* g_pBusTypeList = nullptr;  // list box 1003
CWnd* g_pNameEdit = nullptr;     // edit box 1020
IdTable g_busTypeIds;

// The entries follow the field order of NamedTableSql. The list query's spec must give the ID
// first and the name second, as the fill routine reads them.
const NamedTableSql kBusTypeSql = {
    "SELECT * FROM Type ORDER BY name", "[busType_ID]&,[name]$",
    "SELECT name From Type WHERE name='$$$'", "[name]$",
    "INSERT INTO Type (name) Values('$$$')",
    "SELECT busType_ID From Type WHERE name='$$$'", "[busType_ID]&",
    "UPDATE Type SET Type.name = '$$1' WHERE busType_ID=$$2",
    "SELECT bus_ID FROM Bus WHERE busType_ID=$$$", "[bus_ID]&",
    "DELETE * FROM Type WHERE busType_ID=",
};

void FillBusTypeList() { FillListBox(kBusTypeSql.list, kBusTypeSql.listSpec, g_pBusTypeList, g_busTypeIds); }
bool CheckBusTypeSelected() { return CheckListSelected(g_pBusTypeList); }
void SelectBusTypeById(long id) { SelectRowById(g_pBusTypeList, g_busTypeIds, static_cast<int>(id)); }

// Holds references to the two pointers, so it can be built while they are still null and later
// sees what OnInitDialog stores.
const NamedTableScreen kBusTypes{kBusTypeSql, g_pBusTypeList, g_pNameEdit, g_busTypeIds, FillBusTypeList, CheckBusTypeSelected,
                             SelectBusTypeById};

}  // namespace

BEGIN_MESSAGE_MAP(CBusTypeDlg, CDialog)
    ON_WM_CLOSE()
    ON_BN_CLICKED(IDOK, OnOK)
    ON_BN_CLICKED(1006, OnAdd)
    ON_BN_CLICKED(1005, OnEdit)
    ON_BN_CLICKED(1004, OnDelete)
END_MESSAGE_MAP()

CBusTypeDlg::CBusTypeDlg(CWnd* pParent) : CDialog(116, pParent) {}

BOOL CBusTypeDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    // Looked up at each opening, since the controls belong to the current window.
    g_pBusTypeList = GetDlgItem(1003);
    g_pNameEdit = GetDlgItem(1020);
    FillBusTypeList();
    return TRUE;
}

void CBusTypeDlg::OnAdd() { AddNamedRow(kBusTypes); }
void CBusTypeDlg::OnEdit() { EditNamedRow(kBusTypes); }
void CBusTypeDlg::OnDelete() { DeleteNamedRow(kBusTypes); }
// Sends the close message so that OK leaves through OnClose as well and the ID table is released
// there.
void CBusTypeDlg::OnOK() { SendMessage(WM_CLOSE); }

void CBusTypeDlg::OnClose() {
    // Hands the close message on to the standard handling before the IDs are freed; the next
    // opening fills them again.
    Default();
    g_busTypeIds.Reset();
}
