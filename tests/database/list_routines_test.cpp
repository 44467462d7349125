// The routines that need no window: numbers and typed text into SQL, templates,
// and counted queries on a real database.
#include <climits>

#include "list_routines.h"
#include "test_database.h"

namespace {

TEST(IntToText, TheMinimumFillsTheBufferExactly) {
    EXPECT_STREQ(IntToText(INT_MIN, 10), "-2147483648");
    EXPECT_EQ(std::string(IntToText(INT_MIN, 10)).size(), 11u);
    EXPECT_STREQ(IntToText(0, 10), "0");
    EXPECT_EQ(IntToText(1, 10), IntToText(2, 10));  // one shared buffer
}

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
    EXPECT_EQ(FillTemplate("SELECT path_ID FROM path WHERE [start/end station_ID]=$$$ OR [end/start station_ID]=$$$",
                           {"7"}),
              "SELECT path_ID FROM path WHERE [start/end station_ID]=7 OR [end/start station_ID]=7");
    // a typed "$$2" stays as typed; only the template's own "$$2" takes the ID
    EXPECT_EQ(FillTemplate("UPDATE Race SET Race.description='$$1' WHERE Race.race_ID=$$2", {"North $$2", "5"}),
              "UPDATE Race SET Race.description='North $$2' WHERE Race.race_ID=5");
    EXPECT_EQ(FillTemplate("$$1,$$2,$$3,$$4", {"a$$$", "$$1", "c", "d"}), "a$$$,$$1,c,d");
}

class CountedQuery : public DatabaseTest {};

TEST_F(CountedQuery, CountsRowsAndPassesErrorsOn) {
    EXPECT_EQ(QueryRowCount("SELECT name From Station WHERE name='North'", "[name]$"), 0);
    Execute("INSERT INTO Station (name) Values('North')");
    EXPECT_EQ(QueryRowCount("SELECT name From Station WHERE name='north'", "[name]$"), 1);
    CDBException* e = CatchDB([] { QueryRowCount("SELECT name FROM NoSuchTable", "[name]$"); });
    ASSERT_NE(e, nullptr);
    e->Delete();
}

}  // namespace
