// The window side of the framework: the application object, windows and dialogs
// built from the resource script's templates, message maps and message boxes.
// Only the framework knows Qt; screens see the names below.
#pragma once

#include <exception>
#include <memory>
#include <optional>
#include <string>

#include "afxexcept.h"
#include "afxstr.h"
#include "afxtypes.h"

class QWidget;

#define afx_msg

class CCmdTarget;
using AFX_PMSG = void (CCmdTarget::*)();

struct AFX_MSGMAP_ENTRY {
    UINT nMessage;  // WM_COMMAND or WM_CLOSE; 0 ends the table
    UINT nCode;     // notification code of a WM_COMMAND
    UINT nID;       // control or command ID of a WM_COMMAND
    AFX_PMSG pfn;
};

struct AFX_MSGMAP {
    const AFX_MSGMAP* (*pfnGetBaseMap)();
    const AFX_MSGMAP_ENTRY* lpEntries;
};

#define DECLARE_MESSAGE_MAP()                      \
protected:                                         \
    static const AFX_MSGMAP* GetThisMessageMap();  \
    const AFX_MSGMAP* GetMessageMap() const override;

#define BEGIN_MESSAGE_MAP(theClass, baseClass)                                     \
    const AFX_MSGMAP* theClass::GetMessageMap() const { return GetThisMessageMap(); } \
    const AFX_MSGMAP* theClass::GetThisMessageMap() {                              \
        using ThisClass [[maybe_unused]] = theClass;                               \
        using TheBaseClass = baseClass;                                            \
        static const AFX_MSGMAP_ENTRY entries[] = {

#define END_MESSAGE_MAP()                                                          \
        {0, 0, 0, nullptr}};                                                       \
        static const AFX_MSGMAP map = {&TheBaseClass::GetThisMessageMap, entries}; \
        return &map;                                                               \
    }

#define AFX_COMMAND_ENTRY(code, id, fn) \
    {WM_COMMAND, (code), static_cast<UINT>(id), static_cast<AFX_PMSG>(&ThisClass::fn)},
#define ON_COMMAND(id, fn) AFX_COMMAND_ENTRY(0, id, fn)
#define ON_BN_CLICKED(id, fn) AFX_COMMAND_ENTRY(BN_CLICKED, id, fn)
#define ON_LBN_SELCHANGE(id, fn) AFX_COMMAND_ENTRY(LBN_SELCHANGE, id, fn)
#define ON_CBN_SELCHANGE(id, fn) AFX_COMMAND_ENTRY(CBN_SELCHANGE, id, fn)
#define ON_WM_CLOSE() {WM_CLOSE, 0, 0, static_cast<AFX_PMSG>(&ThisClass::OnClose)},

// Runs a message handler; an exception that leaves it is shown in a message box and
// the program goes on.
template <class Handler> void AfxCallHandler(Handler&& handler);
void AfxReportException(CException* e);
void AfxReportException(const char* text);

class CCmdTarget {
public:
    virtual ~CCmdTarget() = default;

protected:
    static const AFX_MSGMAP* GetThisMessageMap();
    virtual const AFX_MSGMAP* GetMessageMap() const;
    // Calls the handler the message map has for the message; false when there is none.
    bool OnCmdMsg(UINT message, UINT code, UINT id);
};

class CWnd : public CCmdTarget {
public:
    CWnd() = default;
    CWnd(const CWnd&) = delete;
    CWnd& operator=(const CWnd&) = delete;
    ~CWnd() override;

    CWnd* GetDlgItem(int nID) const;
    void GetWindowText(CString& text) const;
    void SetWindowText(LPCTSTR text);
    LRESULT SendMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
    int GetDlgCtrlID() const { return m_nID; }
    // The platform's own handling of the message being handled (WM_CLOSE).
    void Default();

    // The Qt widget behind the window; for the framework and the tests.
    QWidget* GetWidget() const { return m_pWidget; }

protected:
    afx_msg void OnClose() { Default(); }
    virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    virtual LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    virtual CString GetText() const;
    virtual void SetText(const CString& text);
    virtual CWnd* FindDlgItem(int) const { return nullptr; }

    QWidget* m_pWidget = nullptr;
    int m_nID = 0;

private:
    UINT m_nCurrentMessage = 0;
    friend class CDialog;
};

class CDataExchange {};

class CDialog : public CWnd {
public:
    explicit CDialog(UINT nIDTemplate, CWnd* pParent = nullptr);
    ~CDialog() override;

    virtual INT_PTR DoModal();
    // Adds the template's initialisation items to its combo boxes, in order.
    virtual BOOL OnInitDialog();
    virtual void OnOK();
    virtual void OnCancel();
    void EndDialog(int nResult);
    virtual void DoDataExchange(CDataExchange* pDX);

    UINT GetTemplateID() const { return m_nIDTemplate; }
    // True between the start of DoModal's loop and EndDialog.
    bool IsOpen() const;

    // The framework's delivery of a control's notification (BN_CLICKED, ...).
    void OnNotify(int id, UINT code);

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    CString GetText() const override;
    void SetText(const CString& text) override;
    CWnd* FindDlgItem(int nID) const override;

private:
    struct Impl;
    void OnCommand(int id, UINT code);

    UINT m_nIDTemplate;
    std::unique_ptr<Impl> m_pImpl;
};

class CWinApp : public CCmdTarget {
public:
    explicit CWinApp(LPCTSTR lpszAppName = nullptr);
    ~CWinApp() override;

    virtual BOOL InitInstance();
    // There is no help file; the help command does nothing.
    void OnHelp() {}

    LPCTSTR m_pszAppName;
    CWnd* m_pMainWnd = nullptr;
};

CWinApp* AfxGetApp();
// No template holds an ActiveX control; kept for the start-up sequence.
inline void AfxEnableControlContainer() {}
// The program's entry: reads the resources, runs InitInstance; FALSE ends the
// program without a message loop.
int AfxWinMain(int argc, char** argv);

int AfxMessageBox(LPCTSTR lpszText, UINT nType = MB_OK, UINT nIDHelp = 0);

// Asks for a file: an existing one to open, or a name to save a new one under;
// nullopt when the operator cancels.
std::optional<std::string> AfxChooseFile(bool bForSaving, LPCTSTR lpszCaption, LPCTSTR lpszFilter);

template <class Handler> void AfxCallHandler(Handler&& handler) {
    try {
        handler();
    } catch (CException* e) {
        AfxReportException(e);
    } catch (const std::exception& e) {
        AfxReportException(e.what());
    } catch (...) {
        AfxReportException(static_cast<const char*>(nullptr));
    }
}
