#include "app/main_dlg.h"

#include "app/about_dlg.h"
#include "app/connect.h"
#include "screens/station_dlg.h"

namespace {

// Runs a screen whose own class has not been written yet from its template.
void RunTemplate(UINT nIDTemplate) {
    CDialog dialog(nIDTemplate, nullptr);
    dialog.DoModal();
}

}  // namespace

CMainDlg::CMainDlg(CWnd* pParent) : CDialog(118, pParent) {}

BEGIN_MESSAGE_MAP(CMainDlg, CDialog)
    ON_BN_CLICKED(1003, OnTime)
    ON_BN_CLICKED(1004, OnStation)
    ON_BN_CLICKED(1005, OnPath)
    ON_BN_CLICKED(1002, OnAbout)
    ON_BN_CLICKED(1006, OnRace)
    ON_BN_CLICKED(1007, OnBus)
END_MESSAGE_MAP()

BOOL CMainDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    // The connection step: once per run, before the Main screen is shown.
    ConnectDatabase();
    return TRUE;
}

void CMainDlg::OnTime() { RunTemplate(113); }

void CMainDlg::OnStation() {
    CStationDlg dialog(nullptr);
    dialog.DoModal();
}

void CMainDlg::OnPath() { RunTemplate(111); }

void CMainDlg::OnAbout() {
    CAboutDlg dialog(nullptr);
    dialog.DoModal();
}

void CMainDlg::OnRace() { RunTemplate(120); }

void CMainDlg::OnBus() { RunTemplate(121); }
