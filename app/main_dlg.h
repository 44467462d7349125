// The Main screen: one button for each editor screen, About and OK.
#pragma once

#include "afxwin.h"

class CMainDlg : public CDialog {
public:
    explicit CMainDlg(CWnd* pParent = nullptr);
    BOOL OnInitDialog() override;

protected:
    afx_msg void OnTime();
    afx_msg void OnStation();
    afx_msg void OnPath();
    afx_msg void OnAbout();
    afx_msg void OnRace();
    afx_msg void OnBus();

    DECLARE_MESSAGE_MAP()
};
