/*
 * Plays the operator for dialogs that would otherwise wait for a person. InstallScreenDriver sets
 * hooks that answer modal screens, message boxes and file choices from one shared state. RunScreen
 * puts its operator at the front of the queue and calls DoModal; the dialog hook takes the
 * operator out and runs it with a ScreenDriver, which sends Qt events to the real widgets and
 * reads back what they show. A press can open further screens and boxes before it returns, so
 * their operators and answers must be queued beforehand.
 */
#include "screen_driver.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <deque>
#include <gtest/gtest.h>
#include <variant>

#include "afxhooks.h"
#include "afxres.h"

namespace {

using ScreenAct = std::function<void(ScreenDriver&)>;

struct DriverState {
    // One queue for both kinds keeps their relative order. Each hook looks only at the front entry
    // and leaves it there if it is of the other kind.
    std::deque<std::variant<ScreenAct, int>> queue;  // screen operators and box answers
    std::vector<MessageBoxSeen> boxes;
    std::deque<std::optional<std::string>> files;  // answers to file choices
    // How many operators are running at the moment, one inside another.
    int depth = 0;
};

// References to the state stay valid through a reset, which assigns to the same object.
DriverState& State() {
    static DriverState state;
    return state;
}

void RunQueuedScreen(CDialog& dialog) {
    DriverState& state = State();
    // An int at the front counts as unexpected too: the test said that a message box would come
    // first. The entry stays in the queue, and returning without operating the dialog leaves it to
    // be cancelled.
    if (state.queue.empty() || !std::holds_alternative<ScreenAct>(state.queue.front())) {
        CString caption;
        dialog.GetWindowText(caption);
        ADD_FAILURE() << "unexpected screen " << dialog.GetTemplateID() << " \"" << caption.str()
                      << "\" opened; cancelled";
        return;
    }
    // Taken out of the queue before it runs, because the operator may open a nested screen, which
    // must find its own entry at the front.
    ScreenAct act = std::get<ScreenAct>(state.queue.front());
    state.queue.pop_front();
    ScreenDriver driver(dialog);
    ++state.depth;
    act(driver);
    --state.depth;
}

int AnswerQueuedBox(const AfxMessageBoxRequest& request) {
    DriverState& state = State();
    // Recorded before the answer is chosen, so boxes answered by default are seen by the test as
    // well.
    state.boxes.push_back({request.caption.str(), request.text.str(), request.type});
    if (!state.queue.empty() && std::holds_alternative<int>(state.queue.front())) {
        int answer = std::get<int>(state.queue.front());
        state.queue.pop_front();
        return answer;
    }
    // The low four bits of the type hold the button set, and the icon flags lie above them.
    // MB_YESNO with MB_ICONQUESTION is 0x24; masked with 0xF it gives 4, which is MB_YESNO, so the
    // answer is IDYES.
    return (request.type & 0xF) == MB_YESNO ? IDYES : IDOK;
}

// Types each character as a key press; QTest's own typing knows only ASCII.
void TypeText(QWidget* widget, const std::string& text) {
    // Goes by whole code points, so a character that needs two UTF-16 units arrives as one key
    // press. The widget takes the character from the event's text, which is why the key code can
    // stay unknown.
    for (char32_t c : QString::fromStdString(text).toUcs4()) {
        QString character = QString::fromUcs4(&c, 1);
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, character);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, character);
        QApplication::sendEvent(widget, &press);
        QApplication::sendEvent(widget, &release);
    }
}

// Marks the test as failed but still returns null, so callers have to check the result before
// using it.
CWnd* Control(const CDialog& dialog, int id) {
    CWnd* control = dialog.GetDlgItem(id);
    if (!control) ADD_FAILURE() << "screen " << dialog.GetTemplateID() << " has no control " << id;
    return control;
}

}  // namespace

std::optional<std::string> AnswerQueuedFileChoice(const AfxFileRequest& request) {
    DriverState& state = State();
    // Nothing queued and a queued nullopt both cancel the choice, but only the first fails the
    // test.
    if (state.files.empty()) {
        ADD_FAILURE() << "unexpected file choice \"" << request.caption.str() << "\"; cancelled";
        return std::nullopt;
    }
    std::optional<std::string> answer = std::move(state.files.front());
    state.files.pop_front();
    return answer;
}

void InstallScreenDriver() {
    AfxModalHooks hooks;
    hooks.runDialog = RunQueuedScreen;
    hooks.answerMessageBox = AnswerQueuedBox;
    hooks.chooseFile = AnswerQueuedFileChoice;
    AfxSetModalHooks(hooks);
}

// Also sets the depth back to 0, so call it between tests and not from a running operator.
void ResetScreenDriver() { State() = DriverState{}; }

INT_PTR RunScreen(CDialog& dialog, ScreenAct act) {
    DriverState& state = State();
    // Goes to the front because entries queued earlier with ExpectScreen or ExpectMessageBox are
    // meant for what this screen will open.
    state.queue.push_front(std::move(act));
    INT_PTR result = dialog.DoModal();
    // Only the outermost call checks for leftovers. A RunScreen made by a running operator would
    // still see entries that the outer screen has yet to use.
    if (state.depth == 0 && !(state.queue.empty() && state.files.empty())) {
        ADD_FAILURE() << state.queue.size() + state.files.size()
                      << " queued screen(s), message box answer(s) or file choice(s) were never used";
        // Emptied after the report, so that one forgotten answer does not upset the screens that
        // follow.
        state.queue.clear();
        state.files.clear();
    }
    return result;
}

void ExpectScreen(ScreenAct act) { State().queue.push_back(std::move(act)); }

// Queue in the order in which things will open. If a box comes first but ExpectScreen was called
// before ExpectMessageBox(IDNO), the box gets the default answer, the screen takes its operator,
// and IDNO remains unused, which fails the test.
void ExpectMessageBox(int answer) { State().queue.push_back(answer); }

void ExpectFileChoice(std::optional<std::string> path) { State().files.push_back(std::move(path)); }

std::vector<MessageBoxSeen> TakeMessageBoxDetails() { return std::exchange(State().boxes, {}); }

// Empties the same record as TakeMessageBoxDetails, so captions and types are lost once this has
// been called.
std::vector<std::string> TakeMessageBoxes() {
    std::vector<std::string> texts;
    for (const MessageBoxSeen& box : TakeMessageBoxDetails()) texts.push_back(box.text);
    return texts;
}

// --- ScreenDriver

std::string ScreenDriver::Caption() const {
    CString caption;
    m_dialog.GetWindowText(caption);
    return caption.str();
}

bool ScreenDriver::TakesInput() const { return m_dialog.GetWidget() && m_dialog.GetWidget()->isEnabled(); }

QWidget* ScreenDriver::Widget(int id) const {
    CWnd* control = Control(m_dialog, id);
    return control ? control->GetWidget() : nullptr;
}

int ScreenDriver::FocusedId() const {
    QWidget* focus = m_dialog.GetWidget() ? m_dialog.GetWidget()->focusWidget() : nullptr;
    for (const DialogItemTemplate& item : AfxGetResources().FindDialog(TemplateId())->items) {
        QWidget* widget = m_dialog.GetDlgItem(item.id)->GetWidget();
        // The focus may sit on a widget inside the control: an editable combo box, for example,
        // gives it to its inner line edit. Such a child counts as the control itself.
        if (focus && (focus == widget || widget->isAncestorOf(focus))) return item.id;
    }
    return 0;
}

void ScreenDriver::Type(int id, const std::string& text) {
    auto* edit = qobject_cast<QLineEdit*>(Widget(id));
    // A failed ASSERT returns from this method only; the operator that called it carries on.
    ASSERT_NE(edit, nullptr) << "control " << id << " is not an edit box";
    edit->setFocus(Qt::MouseFocusReason);
    // Selecting everything and pressing Delete clears the box through key events, as a person
    // would, so the program's change handling runs. An empty text just leaves the box cleared.
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    TypeText(edit, text);
}

void ScreenDriver::TypeIntoCombo(int id, const std::string& text) {
    auto* combo = qobject_cast<QComboBox*>(Widget(id));
    // Only an editable combo box has a line edit; one that merely offers a list fails here.
    ASSERT_TRUE(combo && combo->lineEdit()) << "control " << id << " is not a drop-down combo box";
    combo->setFocus(Qt::MouseFocusReason);
    combo->lineEdit()->selectAll();
    QTest::keyClick(combo->lineEdit(), Qt::Key_Delete);
    TypeText(combo->lineEdit(), text);
}

void ScreenDriver::Click(int id) {
    auto* button = qobject_cast<QAbstractButton*>(Widget(id));
    ASSERT_NE(button, nullptr) << "control " << id << " is not a button";
    // If the press opens a modal screen or box, this returns only after that has been answered.
    QTest::mouseClick(button, Qt::LeftButton);
}

void ScreenDriver::ChooseListItem(int id, int index, Qt::KeyboardModifiers modifiers) {
    auto* list = qobject_cast<QListWidget*>(Widget(id));
    ASSERT_NE(list, nullptr) << "control " << id << " is not a list box";
    ASSERT_TRUE(index >= 0 && index < list->count()) << "list " << id << " has no item " << index;
    // Scrolled into view first, because the rectangle of a hidden item lies outside the viewport
    // and the click would miss it. The click goes to the viewport, where item views receive the
    // mouse.
    list->scrollToItem(list->item(index));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, modifiers, list->visualItemRect(list->item(index)).center());
}

void ScreenDriver::ChooseComboItem(int id, int index) {
    auto* combo = qobject_cast<QComboBox*>(Widget(id));
    ASSERT_NE(combo, nullptr) << "control " << id << " is not a combo box";
    ASSERT_TRUE(index >= 0 && index < combo->count()) << "combo " << id << " has no item " << index;
    // Drop the list down, move to the item and press Enter, as the operator does.
    combo->showPopup();
    // This only moves the highlight in the dropped-down list; the Enter below makes the choice.
    combo->view()->setCurrentIndex(combo->model()->index(index, combo->modelColumn()));
    QTest::keyClick(combo->view(), Qt::Key_Return);
    if (combo->view()->isVisible()) combo->hidePopup();
}

// Key presses go to the dialog itself when none of its controls has the focus.
QWidget* ScreenDriver::FocusTarget() const {
    QWidget* focus = m_dialog.GetWidget()->focusWidget();
    return focus ? focus : m_dialog.GetWidget();
}

void ScreenDriver::PressEnter() { QTest::keyClick(FocusTarget(), Qt::Key_Return); }

void ScreenDriver::PressEscape() { QTest::keyClick(FocusTarget(), Qt::Key_Escape); }

void ScreenDriver::PressTab() { QTest::keyClick(FocusTarget(), Qt::Key_Tab); }

void ScreenDriver::CloseBox() { m_dialog.GetWidget()->close(); }

std::string ScreenDriver::Text(int id) const {
    CString text;
    if (CWnd* control = Control(m_dialog, id)) control->GetWindowText(text);
    return text.str();
}

// Handles both kinds of control: the cast that does not fit gives null and adds nothing. A missing
// control therefore yields an empty list, besides the failure that Widget reports.
std::vector<std::string> ScreenDriver::ListTexts(int id) const {
    std::vector<std::string> texts;
    QWidget* widget = Widget(id);
    if (auto* list = qobject_cast<QListWidget*>(widget))
        for (int i = 0; i < list->count(); ++i) texts.push_back(list->item(i)->text().toStdString());
    if (auto* combo = qobject_cast<QComboBox*>(widget))
        for (int i = 0; i < combo->count(); ++i) texts.push_back(combo->itemText(i).toStdString());
    return texts;
}

int ScreenDriver::ListSelection(int id) const {
    CWnd* control = Control(m_dialog, id);
    if (!control) return -1;
    bool isCombo = qobject_cast<QComboBox*>(control->GetWidget()) != nullptr;
    // List and combo boxes use different message numbers for the same question. No selection comes
    // back as -1, the same value as for a missing control.
    return static_cast<int>(control->SendMessage(isCombo ? CB_GETCURSEL : LB_GETCURSEL));
}
