// Tests act as the operator through this driver: they open a screen, work its real
// widgets (typing, choosing list and combo items, pressing buttons and keys), read
// what it shows, and see and answer every message box and nested screen.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <QWidget>

#include "afxwin.h"

class ScreenDriver {
public:
    explicit ScreenDriver(CDialog& dialog) : m_dialog(dialog) {}

    CDialog& Dialog() const { return m_dialog; }
    UINT TemplateId() const { return m_dialog.GetTemplateID(); }
    std::string Caption() const;
    bool IsOpen() const { return m_dialog.IsOpen(); }
    // False while a nested screen or message box keeps the operator out.
    bool TakesInput() const;
    // The control of the template's ID; fails the test when there is none.
    QWidget* Widget(int id) const;
    int FocusedId() const;  // 0 when no control has the focus

    // Operator actions, each through the control's widget.
    void Type(int id, const std::string& text);           // replaces an edit box's text
    void TypeIntoCombo(int id, const std::string& text);  // replaces a combo's edit text
    void Click(int id);
    void ChooseListItem(int id, int index, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    void ChooseComboItem(int id, int index);  // from the dropped-down list
    void PressEnter();   // on the focused control
    void PressEscape();
    void PressTab();
    void CloseBox();     // the caption's close box

    // What the screen shows.
    std::string Text(int id) const;  // GetWindowText
    std::string EditText(int id) const { return Text(id); }
    std::vector<std::string> ListTexts(int id) const;  // list or combo items
    int ListSelection(int id) const;                  // LB_GETCURSEL / CB_GETCURSEL

private:
    QWidget* FocusTarget() const;
    CDialog& m_dialog;
};

struct MessageBoxSeen {
    std::string caption;
    std::string text;
    UINT type = MB_OK;
};

// Runs dialog.DoModal with `act` as the operator; a screen still open when `act`
// returns is cancelled. Fails the test when something queued was never used.
INT_PTR RunScreen(CDialog& dialog, std::function<void(ScreenDriver&)> act);

// Queues the operator of the next modal screen that opens (a nested one).
void ExpectScreen(std::function<void(ScreenDriver&)> act);
// Queues the answer (IDOK, IDCANCEL, IDYES, IDNO) to the next message box; boxes
// with nothing queued are answered with their first button.
void ExpectMessageBox(int answer);

// Queues the answer to the next file dialog: a path, or nullopt for Cancel.
void ExpectFileChoice(std::optional<std::string> path);
// The message boxes shown since the last call, oldest first.
std::vector<std::string> TakeMessageBoxes();
std::vector<MessageBoxSeen> TakeMessageBoxDetails();

// Installed by the tests' main: every modal loop goes through the queue above; a
// screen that opens with nothing queued fails the test and is cancelled.
void InstallScreenDriver();
void ResetScreenDriver();
