#include "afxwin.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QDialog>
#include <QEventLoop>
#include <QFileDialog>
#include <QPointer>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>
#include <QWindow>
#include <cstdio>
#include <vector>

#include "afxctl.h"
#include "afxhooks.h"
#include "afxres.h"

namespace {

AfxModalHooks& Hooks() {
    static AfxModalHooks hooks;
    return hooks;
}

// The open modal dialogs, innermost last: the owner of a new dialog or message box.
std::vector<CDialog*>& ModalStack() {
    static std::vector<CDialog*> stack;
    return stack;
}

QWidget* CurrentOwner() { return ModalStack().empty() ? nullptr : ModalStack().back()->GetWidget(); }

CWinApp*& TheApp() {
    static CWinApp* app = nullptr;
    return app;
}

QString ToQt(const CString& text) { return QString::fromStdString(text.str()); }

}  // namespace

void AfxSetModalHooks(AfxModalHooks hooks) { Hooks() = std::move(hooks); }

// --- Message maps

const AFX_MSGMAP* CCmdTarget::GetThisMessageMap() {
    static const AFX_MSGMAP_ENTRY entries[] = {{0, 0, 0, nullptr}};
    static const AFX_MSGMAP map = {nullptr, entries};
    return &map;
}

const AFX_MSGMAP* CCmdTarget::GetMessageMap() const { return GetThisMessageMap(); }

bool CCmdTarget::OnCmdMsg(UINT message, UINT code, UINT id) {
    for (const AFX_MSGMAP* map = GetMessageMap(); map; map = map->pfnGetBaseMap ? map->pfnGetBaseMap() : nullptr) {
        for (const AFX_MSGMAP_ENTRY* entry = map->lpEntries; entry->nMessage != 0; ++entry) {
            bool matches = entry->nMessage == message &&
                           (message != WM_COMMAND || (entry->nCode == code && entry->nID == id));
            if (matches) {
                (this->*entry->pfn)();
                return true;
            }
        }
    }
    return false;
}

void AfxReportException(CException* e) {
    CString text = e->GetErrorText();
    e->Delete();
    AfxReportException(text.IsEmpty() ? nullptr : static_cast<LPCTSTR>(text));
}

void AfxReportException(const char* text) {
    AfxMessageBox(text ? text : "An unexpected error occurred.", MB_OK | MB_ICONEXCLAMATION);
}

// --- CWnd

CWnd::~CWnd() = default;

CWnd* CWnd::GetDlgItem(int nID) const { return FindDlgItem(nID); }

void CWnd::GetWindowText(CString& text) const { text = GetText(); }

void CWnd::SetWindowText(LPCTSTR text) { SetText(CString(text)); }

LRESULT CWnd::SendMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    UINT outer = m_nCurrentMessage;
    m_nCurrentMessage = message;
    LRESULT result = 0;
    try {
        result = WindowProc(message, wParam, lParam);
    } catch (...) {
        m_nCurrentMessage = outer;
        throw;
    }
    m_nCurrentMessage = outer;
    return result;
}

void CWnd::Default() { DefWindowProc(m_nCurrentMessage, 0, 0); }

LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_CLOSE && OnCmdMsg(WM_CLOSE, 0, 0)) return 0;
    if (message == WM_CLOSE) {
        OnClose();
        return 0;
    }
    return DefWindowProc(message, wParam, lParam);
}

LRESULT CWnd::DefWindowProc(UINT, WPARAM, LPARAM) { return 0; }

CString CWnd::GetText() const { return CString(); }

void CWnd::SetText(const CString&) {}

// --- CDialog

struct CDialog::Impl {
    // The dialog's window: keys and the close box go to the dialog as on the platform.
    class Window : public QDialog {
    public:
        explicit Window(CDialog& dialog) : m_dialog(dialog) {}

        bool eventFilter(QObject* watched, QEvent* event) override {
            if (event->type() == QEvent::KeyPress && HandleKey(static_cast<QKeyEvent*>(event), watched)) return true;
            return QDialog::eventFilter(watched, event);
        }

    protected:
        void keyPressEvent(QKeyEvent* event) override {
            if (!HandleKey(event, this)) QDialog::keyPressEvent(event);
        }

        void closeEvent(QCloseEvent* event) override {
            // Only EndDialog ends the dialog; the close box sends WM_CLOSE.
            event->ignore();
            if (m_dialog.IsOpen()) AfxCallHandler([this] { m_dialog.SendMessage(WM_CLOSE); });
        }

    private:
        // Enter presses the focused push button, else the default one; Escape is
        // IDCANCEL.
        bool HandleKey(QKeyEvent* event, QObject* target) {
            int key = event->key();
            if (key != Qt::Key_Return && key != Qt::Key_Enter && key != Qt::Key_Escape) return false;
            if (!m_dialog.IsOpen()) return true;
            int id = IDCANCEL;
            if (key != Qt::Key_Escape) {
                id = m_dialog.m_pImpl->defaultId;
                for (const auto& control : m_dialog.m_pImpl->controls)
                    if (control->GetWidget() == target && qobject_cast<QPushButton*>(target)) id = control->GetDlgCtrlID();
            }
            m_dialog.OnNotify(id, BN_CLICKED);
            return true;
        }

        CDialog& m_dialog;
    };

    Impl(CDialog& dialog, const DialogTemplate& dialogTemplate) : window(new Window(dialog)) {
        QFont font = AfxGetDialogFont(dialogTemplate);
        DialogBaseUnits units = AfxGetDialogBaseUnits(font);
        window->setFont(font);
        window->setWindowTitle(QString::fromStdString(dialogTemplate.caption));
        window->setFixedSize(units.ToPixels(0, 0, dialogTemplate.cx, dialogTemplate.cy).size());
        window->setWindowModality(Qt::ApplicationModal);
        window->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
        QWidget* previous = nullptr;
        for (const DialogItemTemplate& item : dialogTemplate.items) {
            controls.push_back(AfxCreateControl(item, dialog, window.get(), units));
            QWidget* widget = controls.back()->GetWidget();
            // The platform draws earlier controls over later ones (group boxes come last).
            widget->lower();
            // Not on a combo box's dropped-down list, where Enter chooses the item.
            widget->installEventFilter(window.get());
            if (auto* combo = qobject_cast<QComboBox*>(widget); combo && combo->lineEdit())
                combo->lineEdit()->installEventFilter(window.get());
            if (widget->focusPolicy() == Qt::StrongFocus) {
                if (previous) QWidget::setTabOrder(previous, widget);
                previous = widget;
            }
            if (item.windowClass == "Button" && (item.style & 0xF) == BS_DEFPUSHBUTTON) defaultId = item.id;
        }
    }

    void FocusFirstTabStop() {
        for (const auto& control : controls) {
            QWidget* widget = control->GetWidget();
            if (widget->focusPolicy() == Qt::StrongFocus && widget->isVisibleTo(window.get()) && widget->isEnabled()) {
                widget->setFocus(Qt::TabFocusReason);
                return;
            }
        }
    }

    std::unique_ptr<Window> window;
    std::vector<std::unique_ptr<CWnd>> controls;
    int defaultId = IDOK;
    int result = IDCANCEL;
    bool open = false;
    QEventLoop* loop = nullptr;
};

CDialog::CDialog(UINT nIDTemplate, CWnd*) : m_nIDTemplate(nIDTemplate) {}

CDialog::~CDialog() = default;

namespace {

// While a dialog runs modally its owner, the dialog below it, takes no input; it
// gets back its input and focus afterwards.
class ModalScope {
public:
    explicit ModalScope(CDialog& dialog) {
        m_pOwner = CurrentOwner();
        ModalStack().push_back(&dialog);
        if (m_pOwner) {
            m_pFocus = m_pOwner->focusWidget();
            m_pOwner->setEnabled(false);
            dialog.GetWidget()->winId();
            if (QWindow* window = dialog.GetWidget()->windowHandle()) window->setTransientParent(m_pOwner->windowHandle());
        }
    }
    ~ModalScope() {
        ModalStack().pop_back();
        if (!m_pOwner) return;
        m_pOwner->setEnabled(true);
        if (m_pFocus) m_pFocus->setFocus(Qt::OtherFocusReason);
    }
    ModalScope(const ModalScope&) = delete;
    ModalScope& operator=(const ModalScope&) = delete;

private:
    QWidget* m_pOwner = nullptr;
    QPointer<QWidget> m_pFocus;
};

}  // namespace

INT_PTR CDialog::DoModal() {
    const DialogTemplate* dialogTemplate = nullptr;
    try {
        dialogTemplate = AfxGetResources().FindDialog(m_nIDTemplate);
    } catch (CException* e) {
        AfxReportException(e);
        return -1;
    }
    if (!dialogTemplate) {
        AfxMessageBox(CString("There is no dialog template " + std::to_string(m_nIDTemplate) + "."), MB_ICONSTOP);
        return -1;
    }
    m_pImpl = std::make_unique<Impl>(*this, *dialogTemplate);
    m_pWidget = m_pImpl->window.get();
    {
        ModalScope scope(*this);
        m_pImpl->open = true;
        BOOL focusFirst = TRUE;
        AfxCallHandler([&] { focusFirst = OnInitDialog(); });
        if (m_pImpl->open) {
            m_pImpl->window->show();
            m_pImpl->window->activateWindow();
            if (focusFirst) m_pImpl->FocusFirstTabStop();
            if (Hooks().runDialog) {
                Hooks().runDialog(*this);
                EndDialog(IDCANCEL);
            } else {
                QEventLoop loop;
                m_pImpl->loop = &loop;
                loop.exec();
                m_pImpl->loop = nullptr;
            }
        }
        m_pImpl->window->hide();
    }
    INT_PTR result = m_pImpl->result;
    // The window goes first, so no control of it speaks to a closed dialog.
    m_pImpl->window.reset();
    m_pImpl.reset();
    m_pWidget = nullptr;
    return result;
}

BOOL CDialog::OnInitDialog() {
    const DialogTemplate* dialogTemplate = AfxGetResources().FindDialog(m_nIDTemplate);
    for (const DialogInitItem& item : dialogTemplate->initItems)
        if (CWnd* control = GetDlgItem(item.controlId))
            control->SendMessage(item.message, 0, reinterpret_cast<LPARAM>(item.text.c_str()));
    return TRUE;
}

void CDialog::OnOK() { EndDialog(IDOK); }

void CDialog::OnCancel() { EndDialog(IDCANCEL); }

void CDialog::EndDialog(int nResult) {
    if (!IsOpen()) return;
    m_pImpl->result = nResult;
    m_pImpl->open = false;
    m_pImpl->window->hide();
    if (m_pImpl->loop) m_pImpl->loop->quit();
}

void CDialog::DoDataExchange(CDataExchange*) {}

bool CDialog::IsOpen() const { return m_pImpl && m_pImpl->open; }

void CDialog::OnNotify(int id, UINT code) {
    if (IsOpen()) AfxCallHandler([&] { OnCommand(id, code); });
}

void CDialog::OnCommand(int id, UINT code) {
    if (OnCmdMsg(WM_COMMAND, code, static_cast<UINT>(id)) || code != BN_CLICKED) return;
    if (id == IDOK) OnOK();
    if (id == IDCANCEL) OnCancel();
}

LRESULT CDialog::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_COMMAND) {
        OnCommand(static_cast<int>(wParam & 0xFFFF), static_cast<UINT>((wParam >> 16) & 0xFFFF));
        return 0;
    }
    return CWnd::WindowProc(message, wParam, lParam);
}

LRESULT CDialog::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    // A dialog's default for WM_CLOSE is the IDCANCEL command.
    if (message == WM_CLOSE) {
        OnCommand(IDCANCEL, BN_CLICKED);
        return 0;
    }
    return CWnd::DefWindowProc(message, wParam, lParam);
}

CString CDialog::GetText() const {
    return m_pImpl ? CString(m_pImpl->window->windowTitle().toStdString()) : CString();
}

void CDialog::SetText(const CString& text) {
    if (m_pImpl) m_pImpl->window->setWindowTitle(ToQt(text));
}

CWnd* CDialog::FindDlgItem(int nID) const {
    if (!m_pImpl) return nullptr;
    for (const auto& control : m_pImpl->controls)
        if (control->GetDlgCtrlID() == nID) return control.get();
    return nullptr;
}

// --- Message boxes

int AfxMessageBox(LPCTSTR lpszText, UINT nType, UINT) {
    AfxMessageBoxRequest request{CString(QApplication::applicationName().toStdString()), CString(lpszText), nType};
    if (Hooks().answerMessageBox) return Hooks().answerMessageBox(request);

    QMessageBox::StandardButtons buttons = QMessageBox::Ok;
    if ((nType & 0xF) == MB_OKCANCEL) buttons = QMessageBox::Ok | QMessageBox::Cancel;
    if ((nType & 0xF) == MB_YESNO) buttons = QMessageBox::Yes | QMessageBox::No;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    switch (nType & 0xF0) {
    case MB_ICONSTOP: icon = QMessageBox::Critical; break;
    case 0x20: icon = QMessageBox::Question; break;
    case MB_ICONEXCLAMATION: icon = QMessageBox::Warning; break;
    case 0x40: icon = QMessageBox::Information; break;
    }
    QMessageBox box(icon, ToQt(request.caption), ToQt(request.text), buttons, CurrentOwner());
    switch (box.exec()) {
    case QMessageBox::Cancel: return IDCANCEL;
    case QMessageBox::Yes: return IDYES;
    case QMessageBox::No: return IDNO;
    default: return IDOK;
    }
}

// --- The application

CWinApp::CWinApp(LPCTSTR lpszAppName) : m_pszAppName(lpszAppName) { TheApp() = this; }

CWinApp::~CWinApp() {
    if (TheApp() == this) TheApp() = nullptr;
}

BOOL CWinApp::InitInstance() { return TRUE; }

CWinApp* AfxGetApp() { return TheApp(); }

int AfxWinMain(int argc, char** argv) {
    QApplication application(argc, argv);
    CWinApp* app = AfxGetApp();
    if (app && app->m_pszAppName) QApplication::setApplicationName(QString::fromUtf8(app->m_pszAppName));
    try {
        AfxLoadResources();
    } catch (CException* e) {
        CString text = e->GetErrorText();
        e->Delete();
        std::fprintf(stderr, "%s: %s\n", qPrintable(QApplication::applicationName()), static_cast<LPCTSTR>(text));
        // Nobody could answer a message box on a platform without a screen.
        QString platform = QGuiApplication::platformName();
        if (platform != "offscreen" && platform != "minimal") AfxMessageBox(text, MB_ICONSTOP);
        return 1;
    }
    if (const std::string* icon = AfxGetResources().FindIcon(128))
        QApplication::setWindowIcon(QIcon(":/res/" + QString::fromStdString(*icon)));
    if (!app) return 1;
    BOOL run = FALSE;
    AfxCallHandler([&] { run = app->InitInstance(); });
    return run ? application.exec() : 0;
}

std::optional<std::string> AfxChooseFile(bool bForSaving, LPCTSTR lpszCaption, LPCTSTR lpszFilter) {
    if (Hooks().chooseFile) return Hooks().chooseFile(AfxFileRequest{bForSaving, CString(lpszCaption)});
    const QString path = bForSaving ? QFileDialog::getSaveFileName(CurrentOwner(), ToQt(lpszCaption), QString(), ToQt(lpszFilter))
                                    : QFileDialog::getOpenFileName(CurrentOwner(), ToQt(lpszCaption), QString(), ToQt(lpszFilter));
    if (path.isEmpty()) return std::nullopt;
    return path.toStdString();
}
