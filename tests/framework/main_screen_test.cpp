// The Main screen opens each screen as a nested modal screen and ends the program
// with OK, Escape or the close box; the About box shows its four lines.
#include <gtest/gtest.h>

#include "app/about_dlg.h"
#include "app/main_app.h"
#include "app/main_dlg.h"
#include "screen_driver.h"
#include "test_database.h"

namespace {

// The screens the buttons open read their lists from a database of their own.
class MainScreenButtons : public DatabaseTest {};

// Presses each button twice and checks the number of the screen it opens, that the Main screen is
// blocked meanwhile, and that it takes input again afterwards.
TEST_F(MainScreenButtons, EachOpensExactlyOneScreenAndTheMainScreenTakesInputAfter) {
    struct Case { int button; UINT screen; };
    const Case cases[] = {{1007, 121}, {1003, 113}, {1006, 120}, {1005, 111}, {1004, 112}, {1002, 110}};
    CMainDlg dialog(nullptr);
    RunScreen(dialog, [&](ScreenDriver& main) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.button);
            std::vector<UINT> opened;
            // Twice: a screen opened again starts afresh.
            for (int round = 0; round < 2; ++round) {
                // Must be set up before the click: the nested screen is modal, so Click comes back
                // only after that screen has ended.
                ExpectScreen([&](ScreenDriver& screen) {
                    opened.push_back(screen.TemplateId());
                    EXPECT_FALSE(main.TakesInput());
                    // Ends the nested screen; without it the click on the Main screen would not
                    // return by itself.
                    screen.Click(IDOK);
                });
                main.Click(c.button);
                EXPECT_TRUE(main.TakesInput());
                EXPECT_TRUE(main.IsOpen());
            }
            // Two rounds must leave exactly two entries, so a click that opens no screen, a wrong
            // one or a second one fails.
            EXPECT_EQ(opened, (std::vector<UINT>{c.screen, c.screen}));
        }
        // 1002 is the button of the last case, so a new case at the end of the table changes this
        // number.
        EXPECT_EQ(main.FocusedId(), 1002) << "the focus comes back to the last button pressed";
    });
    EXPECT_TRUE(TakeMessageBoxes().empty());
}

TEST(MainScreen, HasNoButtonForTheBusTypeScreen) {
    CMainDlg dialog(nullptr);
    RunScreen(dialog, [](ScreenDriver& main) {
        // These are OK and the six buttons that open screens.
        for (int id : {IDOK, 1002, 1003, 1004, 1005, 1006, 1007})
            EXPECT_NE(main.Text(id), "Bus type");
    });
}

TEST(MainScreen, OkEscapeAndTheCloseBoxEachEndIt) {
    struct Case { const char* name; std::function<void(ScreenDriver&)> act; INT_PTR result; };
    // The result shows the way out: OK and Enter give IDOK, Escape and the close box give
    // IDCANCEL.
    const Case cases[] = {
        {"OK", [](ScreenDriver& s) { s.Click(IDOK); }, IDOK},
        {"Enter", [](ScreenDriver& s) { s.PressEnter(); }, IDOK},
        {"Escape", [](ScreenDriver& s) { s.PressEscape(); }, IDCANCEL},
        {"close box", [](ScreenDriver& s) { s.CloseBox(); }, IDCANCEL},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CMainDlg dialog(nullptr);
        EXPECT_EQ(RunScreen(dialog, [&](ScreenDriver& s) {
                      c.act(s);
                      EXPECT_FALSE(s.IsOpen());
                  }),
                  c.result);
    }
}

TEST(MainScreen, InitInstanceRunsItAsTheMainWindowAndReturnsFalse) {
    CMainApp app;
    // Without this flag the test would pass even if no screen opened, because the checks in the
    // function would never run.
    bool ran = false;
    ExpectScreen([&](ScreenDriver& s) {
        ran = true;
        EXPECT_EQ(s.TemplateId(), 118u);
        // Checked while the screen is open, since the application must know its main window during
        // the run.
        EXPECT_EQ(AfxGetApp()->m_pMainWnd, &s.Dialog());
        s.Click(IDOK);
    });
    // FALSE tells the framework to end the program instead of starting the message loop; the modal
    // screen has already done the work.
    EXPECT_EQ(app.InitInstance(), FALSE);
    EXPECT_TRUE(ran);
}

TEST(AboutBox, ShowsFourLinesEndingWithAutor) {
    CAboutDlg dialog(nullptr);
    RunScreen(dialog, [](ScreenDriver& s) {
        EXPECT_EQ(s.Caption(), "About");
        EXPECT_EQ(s.Text(1011), "Product name: Kestrovan\nVersion: 1.0\nDate: 01.01.2006\nAutor: ");
        std::string text = s.Text(1011);
        // Three line breaks separate four lines.
        EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 3);
        // The last line ends with a blank after the colon, which must survive the reading of the
        // script.
        EXPECT_EQ(text.substr(text.rfind('\n') + 1), "Autor: ");
        s.PressEnter();
        EXPECT_FALSE(s.IsOpen());
    });
}

}  // namespace
