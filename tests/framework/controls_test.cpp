// List and combo boxes behave as the platform's controls the screens rely on,
// checked on the real widgets of template 111 (list 1046, combos 1043 and 1044,
// edit 1052).
#include <gtest/gtest.h>

#include "screen_driver.h"

namespace {

constexpr int kList = 1046, kCombo = 1043, kEdit = 1052;

// Written by the dialog's handlers and read by the test loop, which empties it before each case.
std::vector<std::string> g_notices;

// Stands in for a screen: its message map turns the selection notices of the list and the combo
// into entries of g_notices, so a case can check which ones came and in what order.
class ProbeDlg : public CDialog {
public:
    ProbeDlg() : CDialog(111) {}
    BOOL OnInitDialog() override {
        // Must come before the reset, because the base call adds the template's own combo items
        // "1" to "5"; the cases count positions from an empty combo.
        BOOL result = CDialog::OnInitDialog();
        // Start from empty controls, as the screens' fills do.
        GetDlgItem(kCombo)->SendMessage(CB_RESETCONTENT);
        return result;
    }

protected:
    afx_msg void OnListChange() { g_notices.push_back("LBN_SELCHANGE"); }
    afx_msg void OnComboChange() { g_notices.push_back("CBN_SELCHANGE"); }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(ProbeDlg, CDialog)
    ON_LBN_SELCHANGE(kList, OnListChange)
    ON_CBN_SELCHANGE(kCombo, OnComboChange)
END_MESSAGE_MAP()

LRESULT Send(ScreenDriver& s, int id, UINT message, WPARAM wParam = 0, const char* text = nullptr) {
    // The text travels as a pointer in lParam; without one, lParam is 0, which suits the messages
    // that need only an index.
    return s.Dialog().GetDlgItem(id)->SendMessage(message, wParam, reinterpret_cast<LPARAM>(text));
}

// With an insert message the index -1 means "at the end", so the texts keep their given order. The
// add messages ignore the index and place each text by the control's sort style.
void Fill(ScreenDriver& s, int id, UINT message, std::initializer_list<const char*> texts) {
    for (const char* text : texts) Send(s, id, message, static_cast<WPARAM>(-1), text);
}

// Asks for the length, makes room for one byte more and lets the control copy its text there. The
// index must name an existing item. The '?' filling makes a missing end mark visible, as a control
// that copied too little would leave it in place.
std::string ItemText(ScreenDriver& s, int id, int index, UINT lengthMessage, UINT textMessage) {
    LRESULT length = Send(s, id, lengthMessage, index);
    std::string buffer(static_cast<size_t>(length) + 1, '?');
    LRESULT copied = s.Dialog().GetDlgItem(id)->SendMessage(textMessage, index, reinterpret_cast<LPARAM>(buffer.data()));
    EXPECT_EQ(copied, length);
    // The copied length leaves out the closing NUL, so its presence is checked separately.
    EXPECT_EQ(buffer[length], '\0');
    return buffer.substr(0, length);
}

using Strings = std::vector<std::string>;

struct Case {
    const char* name;
    std::function<void(ScreenDriver&)> act;
    Strings notices;  // notifications the act must cause, in order
};

const Case kCases[] = {
    {"LB_INSERTSTRING never sorts, LB_ADDSTRING sorts under LBS_SORT",
     [](ScreenDriver& s) {
         Fill(s, kList, LB_INSERTSTRING, {"b", "a"});
         // The return value is the new item's position, and "c" goes in front of "b" and "a"
         // although the list has the sort style.
         EXPECT_EQ(Send(s, kList, LB_INSERTSTRING, 0, "c"), 0);
         EXPECT_EQ(s.ListTexts(kList), (Strings{"c", "b", "a"}));
         Send(s, kList, LB_RESETCONTENT);
         Fill(s, kList, LB_ADDSTRING, {"b", "D", "a", "c"});
         // Sorting ignores case: "D" comes after "c", where byte order would put the capital
         // first.
         EXPECT_EQ(s.ListTexts(kList), (Strings{"a", "b", "c", "D"}));
         EXPECT_EQ(Send(s, kList, LB_GETCOUNT), 4);
         // Only four items exist, so position 9 is refused and nothing is inserted.
         EXPECT_EQ(Send(s, kList, LB_INSERTSTRING, 9, "x"), LB_ERR);
     },
     {}},
    {"LB_SETCURSEL selects without a notice, -1 clears",
     [](ScreenDriver& s) {
         Fill(s, kList, LB_INSERTSTRING, {"a", "b", "c"});
         EXPECT_EQ(s.ListSelection(kList), -1);
         EXPECT_EQ(Send(s, kList, LB_SETCURSEL, 2), 2);
         EXPECT_EQ(s.ListSelection(kList), 2);
         // LB_ERR is the normal answer to clearing with -1, not a sign of failure; the next check
         // shows that the selection is gone.
         EXPECT_EQ(Send(s, kList, LB_SETCURSEL, static_cast<WPARAM>(-1)), LB_ERR);
         EXPECT_EQ(s.ListSelection(kList), -1);
     },
     {}},
    {"the operator's choice selects and notifies once",
     [](ScreenDriver& s) {
         Fill(s, kList, LB_INSERTSTRING, {"a", "b", "c"});
         s.ChooseListItem(kList, 1);
         EXPECT_EQ(s.ListSelection(kList), 1);
         s.ChooseListItem(kList, 2);
         EXPECT_EQ(s.ListSelection(kList), 2);
     },
     {"LBN_SELCHANGE", "LBN_SELCHANGE"}},
    {"the operator cannot clear the selection with Ctrl+click",
     [](ScreenDriver& s) {
         Fill(s, kList, LB_INSERTSTRING, {"a", "b"});
         Send(s, kList, LB_SETCURSEL, 1);
         // A Qt list in single selection mode would drop the selected item on Ctrl+click, while
         // the platform's list box keeps it. No notice may come either, because nothing changed.
         s.ChooseListItem(kList, 1, Qt::ControlModifier);
         EXPECT_EQ(s.ListSelection(kList), 1);
     },
     {}},
    {"LB_RESETCONTENT and inserts move no selection notice",
     [](ScreenDriver& s) {
         Fill(s, kList, LB_INSERTSTRING, {"a", "b"});
         s.ChooseListItem(kList, 1);
         Send(s, kList, LB_INSERTSTRING, 0, "z");
         // The selection follows the item, not the position: "b" moves from 1 to 2 when "z" goes
         // in before it. Only the operator's choice above has sent a notice.
         EXPECT_EQ(s.ListSelection(kList), 2);
         Send(s, kList, LB_RESETCONTENT);
         EXPECT_EQ(s.ListSelection(kList), -1);
         EXPECT_EQ(Send(s, kList, LB_GETCOUNT), 0);
     },
     {"LBN_SELCHANGE"}},
    {"LB_GETTEXT copies UTF-8 bytes",
     [](ScreenDriver& s) {
         Fill(s, kList, LB_INSERTSTRING, {"Київ", "Zürich"});
         // Lengths count bytes: four Cyrillic letters of two bytes each make 8.
         EXPECT_EQ(Send(s, kList, LB_GETTEXTLEN, 0), 8);
         EXPECT_EQ(ItemText(s, kList, 0, LB_GETTEXTLEN, LB_GETTEXT), "Київ");
         EXPECT_EQ(ItemText(s, kList, 1, LB_GETTEXTLEN, LB_GETTEXT), "Zürich");
         EXPECT_EQ(Send(s, kList, LB_GETTEXTLEN, 2), LB_ERR);
     },
     {}},
    {"CB_INSERTSTRING never sorts, CB_ADDSTRING sorts under CBS_SORT",
     [](ScreenDriver& s) {
         Fill(s, kCombo, CB_INSERTSTRING, {"North", "East"});
         EXPECT_EQ(s.ListTexts(kCombo), (Strings{"North", "East"}));
         Send(s, kCombo, CB_RESETCONTENT);
         Fill(s, kCombo, CB_ADDSTRING, {"North", "east", "South"});
         // "east" sorts before "North" because case is ignored; in byte order small letters would
         // come last.
         EXPECT_EQ(s.ListTexts(kCombo), (Strings{"east", "North", "South"}));
         EXPECT_EQ(ItemText(s, kCombo, 1, CB_GETLBTEXTLEN, CB_GETLBTEXT), "North");
     },
     {}},
    {"filling an empty combo selects nothing and leaves the edit field empty",
     [](ScreenDriver& s) {
         Fill(s, kCombo, CB_INSERTSTRING, {"North", "South"});
         // A Qt combo box makes its first item current when it is filled from empty, so this
         // checks that the control undoes that.
         EXPECT_EQ(s.ListSelection(kCombo), -1);
         EXPECT_EQ(s.Text(kCombo), "");
     },
     {}},
    {"the operator's choice selects, shows the item and notifies",
     [](ScreenDriver& s) {
         Fill(s, kCombo, CB_INSERTSTRING, {"North", "South", "Zürich"});
         s.ChooseComboItem(kCombo, 2);
         EXPECT_EQ(s.ListSelection(kCombo), 2);
         EXPECT_EQ(s.Text(kCombo), "Zürich");
     },
     {"CBN_SELCHANGE"}},
    {"typing into the edit field leaves no selection and adds no item",
     [](ScreenDriver& s) {
         Fill(s, kCombo, CB_INSERTSTRING, {"North", "South"});
         s.ChooseComboItem(kCombo, 1);
         s.TypeIntoCombo(kCombo, "North");
         // The typed text equals item 0, yet it selects nothing: only a choice from the list does.
         EXPECT_EQ(s.ListSelection(kCombo), -1);
         EXPECT_EQ(s.Text(kCombo), "North");
         EXPECT_EQ(s.ListTexts(kCombo), (Strings{"North", "South"}));
         Send(s, kCombo, CB_INSERTSTRING, 0, "East");
         // An insert must neither select an item nor replace what the operator has typed.
         EXPECT_EQ(s.ListSelection(kCombo), -1);
         EXPECT_EQ(s.Text(kCombo), "North");
         // Choosing the item shown before the typing is a change again.
         s.ChooseComboItem(kCombo, 2);
         // "South" was item 1 until "East" went in before it. The typing had cleared the
         // selection, so choosing "South" again counts as a change and sends the second notice.
         EXPECT_EQ(s.ListSelection(kCombo), 2);
         EXPECT_EQ(s.Text(kCombo), "South");
     },
     {"CBN_SELCHANGE", "CBN_SELCHANGE"}},
    {"CB_SETCURSEL shows the item without a notice; CB_RESETCONTENT clears all",
     [](ScreenDriver& s) {
         Fill(s, kCombo, CB_INSERTSTRING, {"North", "South"});
         EXPECT_EQ(Send(s, kCombo, CB_SETCURSEL, 1), 1);
         EXPECT_EQ(s.Text(kCombo), "South");
         Send(s, kCombo, CB_INSERTSTRING, 0, "East");
         // As in the list box, the selection moves with its item, from 1 to 2.
         EXPECT_EQ(s.ListSelection(kCombo), 2);
         Send(s, kCombo, CB_DELETESTRING, 2);
         // Deleting the selected item leaves no selection instead of passing it to a neighbour.
         EXPECT_EQ(s.ListSelection(kCombo), -1);
         Send(s, kCombo, CB_SETCURSEL, 0);
         Send(s, kCombo, CB_RESETCONTENT);
         EXPECT_EQ(s.ListSelection(kCombo), -1);
         EXPECT_EQ(s.Text(kCombo), "");
         EXPECT_EQ(Send(s, kCombo, CB_GETCOUNT), 0);
     },
     {}},
    {"an edit box keeps Unicode text as typed",
     [](ScreenDriver& s) {
         s.Type(kEdit, "Київ");
         EXPECT_EQ(s.EditText(kEdit), "Київ");
         s.Dialog().GetDlgItem(kEdit)->SetWindowText("Zürich");
         CString text;
         s.Dialog().GetDlgItem(kEdit)->GetWindowText(text);
         EXPECT_TRUE(text == "Zürich");
         // GetLength counts characters, 6 here, although the UTF-8 text takes 7 bytes.
         EXPECT_EQ(text.GetLength(), 6);
     },
     {}},
};

// Each case gets a dialog of its own, so no items or selection carry over. The act and the checks
// run inside RunScreen while the dialog is open, and the trace names the case in a failure.
TEST(Controls, BehaveAsThePlatformsControls) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        g_notices.clear();
        ProbeDlg dialog;
        RunScreen(dialog, [&](ScreenDriver& s) {
            c.act(s);
            // Compares the whole list, so a surplus notice fails the case as well as a missing
            // one; an empty list demands silence.
            EXPECT_EQ(g_notices, c.notices);
            EXPECT_TRUE(s.IsOpen());
        });
        // An exception in a handler would show up as a message box, so none may have appeared.
        EXPECT_EQ(TakeMessageBoxes(), Strings{});
    }
}

}  // namespace
