// The query and list routines: numbers and typed text into SQL, templates, counted
// queries and their input tests, and list and combo fills on real widgets.
#include <climits>

#include "list_routines.h"
#include "screen_driver.h"
#include "test_database.h"

namespace {

TEST(IntToText, TheMinimumFillsTheBufferExactly) {
    EXPECT_STREQ(IntToText(INT_MIN, 10), "-2147483648");
    // Ten digits and the minus sign make 11 characters, the longest text an int can give in base
    // 10; the closing zero needs one more.
    EXPECT_EQ(std::string(IntToText(INT_MIN, 10)).size(), 11u);
    EXPECT_STREQ(IntToText(0, 10), "0");
    // Compares addresses, not texts. The second call overwrites the first result, so a caller must
    // copy the text before converting another number.
    EXPECT_EQ(IntToText(1, 10), IntToText(2, 10));  // one shared buffer
}

// An apostrophe would end the SQL literal that the typed text is put into, so it is replaced. The
// text is changed in place; empty text and letters outside ASCII come through as they were.
TEST(EscapeQuotes, EveryApostropheBecomesADoubleQuote) {
    struct Case { const char* typed; const char* escaped; };
    for (const Case& c : {Case{"O'Brien's", "O\"Brien\"s"}, Case{"North", "North"}, Case{"", ""},
                          Case{"Київ 'Б'", "Київ \"Б\""}}) {
        CString text = c.typed;
        EscapeQuotes(text);
        EXPECT_EQ(text, c.escaped);
    }
}

TEST(FillTemplate, PutsEachValueOnlyWhereTheTemplateHoldsItsPlaceholder) {
    // One value fills both places where "$$$" stands.
    EXPECT_EQ(FillTemplate("SELECT path_ID FROM path WHERE [start/end station_ID]=$$$ OR [end/start station_ID]=$$$",
                           {"7"}),
              "SELECT path_ID FROM path WHERE [start/end station_ID]=7 OR [end/start station_ID]=7");
    // a typed "$$2" stays as typed; only the template's own "$$2" takes the ID
    EXPECT_EQ(FillTemplate("UPDATE Race SET Race.description='$$1' WHERE Race.race_ID=$$2", {"North $$2", "5"}),
              "UPDATE Race SET Race.description='North $$2' WHERE Race.race_ID=5");
    // Values are not searched again once they are in: the typed "a$$$" and "$$1" come out as they
    // went in. Filling one placeholder after another over the whole text would replace them too.
    EXPECT_EQ(FillTemplate("$$1,$$2,$$3,$$4", {"a$$$", "$$1", "c", "d"}), "a$$$,$$1,c,d");
}

class CountedQuery : public DatabaseTest {};

TEST_F(CountedQuery, CountsRowsAndPassesErrorsOn) {
    EXPECT_EQ(QueryRowCount("SELECT name From Station WHERE name='North'", "[name]$"), 0);
    Execute("INSERT INTO Station (name) Values('North')");
    // The stored name is 'North' and the query asks for 'north': names that differ in case count
    // as equal.
    EXPECT_EQ(QueryRowCount("SELECT name From Station WHERE name='north'", "[name]$"), 1);
    // A failed query must not come back as 0, which a caller would read as "no such row".
    CDBException* e = CatchDB([] { QueryRowCount("SELECT name FROM NoSuchTable", "[name]$"); });
    ASSERT_NE(e, nullptr);
    e->Delete();
}

// The two tests read the same row count in opposite ways: rows make CheckUnique false but
// IsReferenced true. Both show a message in that case and stay silent when there are none.
TEST_F(CountedQuery, InputTestsShowTheirMessageOnlyWhenTheQueryHasRows) {
    Execute("INSERT INTO Station (name) Values('North')");
    EXPECT_TRUE(CheckUnique("SELECT name From Station WHERE name='South'", "[name]$"));
    EXPECT_FALSE(IsReferenced("SELECT name From Station WHERE name='South'", "[name]$"));
    EXPECT_EQ(TakeMessageBoxes(), std::vector<std::string>{});
    EXPECT_FALSE(CheckUnique("SELECT name From Station WHERE name='North'", "[name]$"));
    EXPECT_TRUE(IsReferenced("SELECT name From Station WHERE name='North'", "[name]$"));
    // The boxes are listed in the order shown, the one from CheckUnique first.
    EXPECT_EQ(TakeMessageBoxes(), (std::vector<std::string>{"New value must be unique!",
                                                            "The record cannot be deleted because this record related!!"}));
}

class Fill : public DatabaseTest {};

// A list box and a combo box of the Pathes template, filled, refilled with fewer
// rows, and filled by a query that fails.
TEST_F(Fill, ControlsShowTheQuerysRowsInItsOrderWithTheirIds) {
    // Inserted in this order, Charlie gets ID 1, Alpha 2 and Bravo 3. Sorted by name from the end
    // they are Charlie, Bravo, Alpha, hence the ID list 1, 3, 2 below.
    for (const char* name : {"Charlie", "Alpha", "Bravo"}) Execute(std::string("INSERT INTO Station (name) Values('") + name + "')");
    using Texts = std::vector<std::string>;
    CDialog dialog(111, nullptr);
    RunScreen(dialog, [&](ScreenDriver& s) {
        // Lets one body test both kinds of control: the fill routine and the message that sets the
        // selection are what differ between them.
        struct Control { int id; void (*fill)(CString, CString, CWnd*, IdTable&); UINT setCurSel; };
        for (const Control& c : {Control{1046, FillListBox, LB_SETCURSEL}, Control{1043, FillComboBox, CB_SETCURSEL}}) {
            SCOPED_TRACE(c.id);
            IdTable ids;
            CWnd* control = dialog.GetDlgItem(c.id);
            // The query's order stands, whatever the control's sort style.
            c.fill("SELECT * FROM Station ORDER BY name DESC", "[station_ID]&,[name]$", control, ids);
            EXPECT_EQ(s.ListTexts(c.id), (Texts{"Charlie", "Bravo", "Alpha"}));
            ASSERT_EQ(ids.m_nCount, 3);
            EXPECT_EQ((std::vector<int>(ids.m_pIds, ids.m_pIds + 3)), (std::vector<int>{1, 3, 2}));
            // Filling selects no row; -1 means no selection.
            EXPECT_EQ(s.ListSelection(c.id), -1);

            // Selects the last of three rows. The refill leaves one row, where index 2 no longer
            // exists, so an old selection must not survive it.
            control->SendMessage(c.setCurSel, 2);
            c.fill("SELECT * FROM Station WHERE name='Bravo'", "[station_ID]&,[name]$", control, ids);
            EXPECT_EQ(s.ListTexts(c.id), Texts{"Bravo"});
            ASSERT_EQ(ids.m_nCount, 1);
            EXPECT_EQ(ids.m_pIds[0], 3);
            EXPECT_EQ(s.ListSelection(c.id), -1);

            // A query without rows is not an error: it empties the control and the ID table
            // together.
            c.fill("SELECT * FROM Station WHERE name='Nobody'", "[station_ID]&,[name]$", control, ids);
            EXPECT_EQ(s.ListTexts(c.id), Texts{});
            EXPECT_EQ(ids.m_nCount, 0);

            // Puts three rows back, so that the failing fill below has something to clear.
            c.fill("SELECT * FROM Station ORDER BY name", "[station_ID]&,[name]$", control, ids);
            CDBException* e = CatchDB([&] { c.fill("SELECT * FROM NoSuchTable", "[station_ID]&,[name]$", control, ids); });
            ASSERT_NE(e, nullptr);
            e->Delete();
            EXPECT_EQ(s.ListTexts(c.id), Texts{}) << "a failed fill leaves the control empty";
            // After a failed fill the control and the table disagree: no rows on show, three IDs
            // kept. The count therefore cannot stand for the number of visible rows until a fill
            // succeeds.
            EXPECT_EQ(ids.m_nCount, 3) << "and the table as it was until the next fill";
        }
    });
}

}  // namespace
