// Dialogs end, take keys and report handler exceptions as the screens rely on;
// checked on template 112 (list 1033, Delete 1036, Edit 1038, Add 1039, edit 1037).
#include <QWidget>
#include <gtest/gtest.h>
#include <stdexcept>

#include "afxctl.h"
#include "afxres.h"
#include "screen_driver.h"

namespace {

using Strings = std::vector<std::string>;
// Shared by the dialog's handlers and the tests; the test that compares it clears it before each
// case.
Strings g_calls;

// Records OnOK, OnCancel and OnClose; OnClose ends the dialog as the screens' do.
class ProbeDlg : public CDialog {
public:
    ProbeDlg() : CDialog(112) {}
    void OnOK() override {
        g_calls.push_back("OnOK");
        CDialog::OnOK();
    }
    void OnCancel() override {
        g_calls.push_back("OnCancel");
        CDialog::OnCancel();
    }

protected:
    afx_msg void OnClose() {
        // Recorded before the base call, because that call leads on to OnCancel; the other way
        // round the two entries would be reversed.
        g_calls.push_back("OnClose");
        CDialog::OnClose();
    }
    // The next three handlers throw the three kinds of exception a screen may meet: a framework
    // exception by pointer, a standard one by value, and a value that carries no text.
    afx_msg void OnAdd() { throw new CSimpleException("Add failed"); }
    afx_msg void OnEdit() { throw std::runtime_error("Edit failed"); }
    afx_msg void OnDelete() { throw 42; }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(ProbeDlg, CDialog)
    ON_WM_CLOSE()
    ON_BN_CLICKED(1039, OnAdd)
    ON_BN_CLICKED(1038, OnEdit)
    ON_BN_CLICKED(1036, OnDelete)
END_MESSAGE_MAP()

TEST(Dialog, EndsThroughOkEnterEscapeAndTheCloseBox) {
    struct Case { const char* name; std::function<void(ScreenDriver&)> act; INT_PTR result; Strings calls; };
    // The result tells how the dialog ended and the calls tell by which way: Escape and the close
    // box both give IDCANCEL, but only the close box passes through OnClose. In the last case
    // nobody ends the dialog; RunScreen still returns IDCANCEL and no handler is called.
    const Case cases[] = {
        {"OK button", [](ScreenDriver& s) { s.Click(IDOK); }, IDOK, {"OnOK"}},
        {"Enter in the edit box", [](ScreenDriver& s) { s.Type(1037, "North"); s.PressEnter(); }, IDOK, {"OnOK"}},
        {"Enter in the list", [](ScreenDriver& s) { s.Widget(1033)->setFocus(); s.PressEnter(); }, IDOK, {"OnOK"}},
        {"Escape, without WM_CLOSE", [](ScreenDriver& s) { s.Type(1037, "x"); s.PressEscape(); }, IDCANCEL, {"OnCancel"}},
        {"close box: WM_CLOSE, then the default IDCANCEL", [](ScreenDriver& s) { s.CloseBox(); }, IDCANCEL,
         {"OnClose", "OnCancel"}},
        {"left open by the test", [](ScreenDriver&) {}, IDCANCEL, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        g_calls.clear();
        ProbeDlg dialog;
        EXPECT_EQ(RunScreen(dialog, [&](ScreenDriver& s) {
                      c.act(s);
                      // The dialog must have closed already when the act returns, except in the
                      // case that expects no calls.
                      EXPECT_EQ(s.IsOpen(), c.calls.empty());
                  }),
                  c.result);
        EXPECT_EQ(g_calls, c.calls);
        EXPECT_FALSE(dialog.IsOpen());
    }
}

TEST(Dialog, WithoutACloseHandlerTheCloseBoxCancels) {
    CDialog dialog(112);
    EXPECT_EQ(RunScreen(dialog, [](ScreenDriver& s) { s.CloseBox(); }), IDCANCEL);
}

// With the focus on Add, Enter must press Add and not the default OK. The proof is the message
// from Add's exception, together with a screen that is still open.
TEST(Dialog, EnterPressesTheFocusedPushButton) {
    ProbeDlg dialog;
    RunScreen(dialog, [](ScreenDriver& s) {
        s.Widget(1039)->setFocus();
        s.PressEnter();
        EXPECT_TRUE(s.IsOpen());
    });
    EXPECT_EQ(TakeMessageBoxes(), Strings{"Add failed"});
}

TEST(Dialog, FocusStartsOnTheFirstTabStopAndTabFollowsTemplateOrder) {
    CDialog dialog(112);
    RunScreen(dialog, [](ScreenDriver& s) {
        std::vector<int> order{s.FocusedId()};
        // Six steps visit the five other tab stops and come back to OK, so the wrap at the end is
        // checked too.
        for (int i = 0; i < 6; ++i) {
            s.PressTab();
            order.push_back(s.FocusedId());
        }
        EXPECT_EQ(order, (std::vector<int>{IDOK, 1033, 1036, 1038, 1039, 1037, IDOK}));
    });
}

TEST(Dialog, AnExceptionInAHandlerIsShownAndTheScreenStaysOpen) {
    ProbeDlg dialog;
    RunScreen(dialog, [](ScreenDriver& s) {
        // The three clicks follow one another in the same open screen, so an exception that left
        // the dialog unusable would spoil the later ones.
        s.Click(1039);
        s.Click(1038);
        s.Click(1036);
        EXPECT_TRUE(s.IsOpen());
        s.Type(1037, "still works");
        EXPECT_EQ(s.EditText(1037), "still works");
    });
    std::vector<MessageBoxSeen> boxes = TakeMessageBoxDetails();
    // Stops the test if the count is wrong, since the lines below read the boxes by index.
    ASSERT_EQ(boxes.size(), 3u);
    EXPECT_EQ(boxes[0].text, "Add failed");
    EXPECT_EQ(boxes[1].text, "Edit failed");
    // The thrown number has no message, so the general text is shown.
    EXPECT_EQ(boxes[2].text, "An unexpected error occurred.");
    for (const MessageBoxSeen& box : boxes) EXPECT_EQ(box.caption, "kestrovan");
}

TEST(Dialog, OnInitDialogAddsTheTemplatesComboItems) {
    CDialog dialog(113);
    RunScreen(dialog, [](ScreenDriver& s) {
        EXPECT_EQ(s.ListTexts(1001), (Strings{"1", "2", "3", "4", "5"}));
        EXPECT_EQ(s.ListTexts(1003).size(), 24u);
        EXPECT_EQ(s.ListTexts(1002).size(), 60u);
        // The leading zero makes text order equal to number order in a sorted combo: "07" stands
        // at position 7, before "10".
        EXPECT_EQ(s.ListTexts(1002)[7], "07");
        // Adding the template's items must not select one of them.
        EXPECT_EQ(s.ListSelection(1003), -1);
    });
}

TEST(Dialog, LaysControlsOutFromDialogUnits) {
    CDialog dialog(112);
    RunScreen(dialog, [](ScreenDriver& s) {
        const DialogTemplate& t = *AfxGetResources().FindDialog(112);
        // The size of a dialog unit depends on the font found on the machine, so the expected
        // pixels are computed from the same template font instead of being fixed numbers.
        DialogBaseUnits units = AfxGetDialogBaseUnits(AfxGetDialogFont(t));
        // 196 by 119 is the template's own size, and the places below are likewise in dialog
        // units.
        EXPECT_EQ(s.Dialog().GetWidget()->size(), units.ToPixels(0, 0, 196, 119).size());
        EXPECT_EQ(s.Widget(1033)->geometry(), units.ToPixels(5, 15, 115, 75));
        EXPECT_EQ(s.Widget(1039)->geometry(), units.ToPixels(125, 15, 65, 15));
        EXPECT_EQ(s.Caption(), "Stations");
    });
}

TEST(Dialog, AMissingTemplateIsReportedAndDoModalFails) {
    CDialog dialog(999);
    // The constructor accepts an unknown number; the failure appears only here, as -1 and one
    // message box. No screen opens, so RunScreen is not needed.
    EXPECT_EQ(dialog.DoModal(), -1);
    EXPECT_EQ(TakeMessageBoxes(), Strings{"There is no dialog template 999."});
}

}  // namespace

namespace {

// An editable Qt combo box adds the typed text as a new item on Enter by default, while the
// platform's combo leaves the key to the dialog. So the five template items must stay five, and
// the typed "3" must not select the item with the same text.
TEST(Dialog, EnterInAComboEditFieldPressesOkAndAddsNoItem) {
    CDialog dialog(111);
    EXPECT_EQ(RunScreen(dialog, [](ScreenDriver& s) {
                  s.TypeIntoCombo(1043, "3");
                  s.PressEnter();
                  // The dialog has ended, but its controls can still be read until the function
                  // given to RunScreen returns.
                  EXPECT_FALSE(s.IsOpen());
                  EXPECT_EQ(s.ListTexts(1043).size(), 5u);
                  EXPECT_EQ(s.ListSelection(1043), -1);
              }),
              IDOK);
}

}  // namespace
