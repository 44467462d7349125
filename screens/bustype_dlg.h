// The Bus type screen: keeps the Type table. Opened from the Bus screen.
#pragma once

#include "afxwin.h"

class CBusTypeDlg : public CDialog {
public:
    explicit CBusTypeDlg(CWnd* pParent = nullptr);

protected:
    BOOL OnInitDialog() override;
    void OnAdd();
    void OnEdit();
    void OnDelete();
    void OnOK() override;
    void OnClose();
    DECLARE_MESSAGE_MAP()
};
