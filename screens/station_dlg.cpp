/*
 * Runs a screen that lists station names and lets the operator add, rename and delete them. The
 * button handlers hold no logic of their own: they pass kStations, which bundles the SQL, the two
 * controls, the ID table and the three helpers, to shared routines. The window pointers and ID
 * table are file-wide, so they serve one open screen at a time, and OnInitDialog must set the
 * pointers before a button handler runs.
 */
#include "station_dlg.h"

#include "named_table.h"
#include "screen_patterns.h"

namespace {

CWnd* g_pStationList = nullptr;  // list box 1033
CWnd* g_pNameEdit = nullptr;     // edit box 1037
IdTable g_stationIds;

// The delete statement has no placeholder: it ends in "=" and is complete once an ID is appended.
const NamedTableSql kStationSql = {
    "SELECT * FROM Station ORDER BY name", "[station_ID]&,[name]$",
    "SELECT name From Station WHERE name='$$$'", "[name]$",
    "INSERT INTO Station (name) Values('$$$')",
    "SELECT station_ID From Station WHERE name='$$$'", "[station_ID]&",
    "UPDATE Station SET Station.name = '$$1' WHERE station_ID=$$2",
    "SELECT path_ID FROM path WHERE [start/end station_ID]=$$$ OR [end/start station_ID]=$$$", "[station_ID]&",
    "DELETE * FROM Station WHERE station_ID=",
};

void FillStationList() { FillListBox(kStationSql.list, kStationSql.listSpec, g_pStationList, g_stationIds); }
bool CheckStationSelected() { return CheckListSelected(g_pStationList); }
void SelectStationById(long id) { SelectRowById(g_pStationList, g_stationIds, static_cast<int>(id)); }

// Built at program start, while both window pointers are still null; OnInitDialog sets them later.
const NamedTableScreen kStations{kStationSql, g_pStationList, g_pNameEdit, g_stationIds, FillStationList, CheckStationSelected,
                             SelectStationById};

}  // namespace

BEGIN_MESSAGE_MAP(CStationDlg, CDialog)
    ON_BN_CLICKED(1039, OnAdd)
    ON_BN_CLICKED(1038, OnEdit)
    ON_BN_CLICKED(1036, OnDelete)
    ON_BN_CLICKED(IDOK, OnOK)
    ON_WM_CLOSE()
END_MESSAGE_MAP()

CStationDlg::CStationDlg(CWnd* pParent) : CDialog(112, pParent) {}

BOOL CStationDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    g_pStationList = GetDlgItem(1033);
    g_pNameEdit = GetDlgItem(1037);
    // Needs g_pStationList, so it has to follow the GetDlgItem calls.
    FillStationList();
    return TRUE;
}

void CStationDlg::OnAdd() { AddNamedRow(kStations); }
void CStationDlg::OnEdit() { EditNamedRow(kStations); }
void CStationDlg::OnDelete() { DeleteNamedRow(kStations); }
// Goes through WM_CLOSE so that the OK button also reaches OnClose and its clean-up.
void CStationDlg::OnOK() { SendMessage(WM_CLOSE); }

// The ID table outlives the dialog object, so it is reset here, after the standard handling of
// WM_CLOSE.
void CStationDlg::OnClose() {
    Default();
    g_stationIds.Reset();
}
