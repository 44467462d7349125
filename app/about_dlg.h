// The About box: product name, version and date.
#pragma once

#include "afxwin.h"

class CAboutDlg : public CDialog {
public:
    explicit CAboutDlg(CWnd* pParent = nullptr) : CDialog(110, pParent) {}
};
