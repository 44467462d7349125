// Stand-ins for the operator at the framework's modal loops. Only tests set them;
// without them every dialog and message box runs its own loop as usual.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "afxwin.h"

struct AfxMessageBoxRequest {
    CString caption;
    CString text;
    UINT type = MB_OK;
};

struct AfxFileRequest {
    bool forSaving = false;  // a new name to save under, or an existing file to open
    CString caption;
};

struct AfxModalHooks {
    // Called once the dialog is initialised and shown, in place of its message loop;
    // a dialog still open when it returns ends with IDCANCEL.
    std::function<void(CDialog&)> runDialog;
    // Gives the answer (IDOK, IDCANCEL, IDYES, IDNO) in place of the operator.
    std::function<int(const AfxMessageBoxRequest&)> answerMessageBox;
    // Gives the chosen file's path, or nullopt for Cancel, in place of the operator.
    std::function<std::optional<std::string>(const AfxFileRequest&)> chooseFile;
};

void AfxSetModalHooks(AfxModalHooks hooks);
