// The Stations screen: keeps the Station table.
#pragma once

#include "afxwin.h"

class CStationDlg : public CDialog {
public:
    explicit CStationDlg(CWnd* pParent = nullptr);

protected:
    BOOL OnInitDialog() override;
    void OnAdd();
    void OnEdit();
    void OnDelete();
    void OnOK() override;
    void OnClose();
    DECLARE_MESSAGE_MAP()
};
