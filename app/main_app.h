// The application object: runs the Main screen as the whole program.
#pragma once

#include "afxwin.h"

class CMainApp : public CWinApp {
public:
    CMainApp();
    BOOL InitInstance() override;

    DECLARE_MESSAGE_MAP()
};
