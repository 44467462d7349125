// CQueryRecordset on a real database: counting, binding by the column spec, text
// that must come back whole, and what the schema refuses or never reuses.
#include <clocale>

#include "test_database.h"

namespace {

class Recordset : public DatabaseTest {
protected:
    // Runs the query into a new theRecordset and counts it; the test closes it.
    CQueryRecordset* Counted(const char* sql, const char* spec) {
        // Overwrites the shared pointer without freeing what it held, so a test that calls Counted
        // twice has to release the first recordset in between.
        theRecordset = new CQueryRecordset;
        theRecordset->OpenQuery(sql, spec);
        // Counting ends on the first row, so a test can read m_pValues straight away.
        theRecordset->CountRows();
        return theRecordset;
    }
    void Release(CQueryRecordset* recordset) {
        recordset->Close();
        delete recordset;
    }
    // Counts pieces, not bytes: 255 times "Ж" is 255 characters but 510 bytes in UTF-8.
    static std::string Repeat(const std::string& piece, int times) {
        std::string text;
        for (int i = 0; i < times; ++i) text += piece;
        return text;
    }
};

TEST_F(Recordset, EmptyResultCountsZeroAndRefusesEveryMove) {
    CQueryRecordset* rs = Counted("SELECT station_ID FROM Station", "[station_ID]&");
    EXPECT_EQ(rs->m_nRowCount, 0);
    // Both flags set at once mark an empty result; with rows, at most one of them can hold.
    EXPECT_TRUE(rs->m_bBOF && rs->m_bEOF);
    for (WORD fetch : {SQL_FETCH_FIRST, SQL_FETCH_NEXT, SQL_FETCH_LAST, SQL_FETCH_PRIOR}) {
        CDBException* e = CatchDB([&] { rs->Move(1, fetch); });
        ASSERT_NE(e, nullptr);
        // IsNoData separates "there is no row" from a real failure, so a caller can treat the two
        // differently.
        EXPECT_TRUE(e->IsNoData());
        e->Delete();
    }
    Release(rs);
}

TEST_F(Recordset, CountsEveryRowAndEndsOnTheFirst) {
    // The names carry their own apostrophes, as they are pasted straight into Values().
    for (const char* name : {"'A'", "'B'", "'C'"}) Execute(std::string("INSERT INTO Station (name) Values(") + name + ")");
    CQueryRecordset* rs = Counted("SELECT * FROM Station ORDER BY name", "[station_ID]&,[name]$");
    EXPECT_EQ(rs->m_nRowCount, 3);
    EXPECT_EQ(rs->m_pValues[1].m_strText, "A");
    rs->Move(1, SQL_FETCH_NEXT);
    rs->Move(1, SQL_FETCH_NEXT);
    EXPECT_EQ(rs->m_pValues[1].m_strText, "C");
    // Counting left the recordset on A and two moves led to C. The third steps past the last row,
    // which sets m_bEOF without an error; it is the next move from there that throws.
    rs->Move(1, SQL_FETCH_NEXT);
    EXPECT_TRUE(rs->m_bEOF);
    CDBException* pastEnd = CatchDB([&] { rs->Move(1, SQL_FETCH_NEXT); });
    ASSERT_NE(pastEnd, nullptr);
    pastEnd->Delete();
    Release(rs);
}

TEST_F(Recordset, OneRowCountsOneAndStaysOnIt) {
    Execute("INSERT INTO Station (name) Values('Only')");
    CQueryRecordset* rs = Counted("SELECT station_ID From Station WHERE name='Only'", "[station_ID]&");
    EXPECT_EQ(rs->m_nRowCount, 1);
    // Finding the end while counting must not leave a flag set: the single row is current and can
    // be read.
    EXPECT_FALSE(rs->m_bBOF || rs->m_bEOF);
    EXPECT_EQ(rs->m_pValues[0].m_lVal, 1);
    Release(rs);
}

// The first rows of a new database get ID 1, which is why the bus can refer to type 1 and race 1.
TEST_F(Recordset, ColumnSpecBindsByPosition) {
    Execute("INSERT INTO Type (name) Values('Mini')");
    Execute("INSERT INTO Race (description) Values('Ring')");
    Execute("INSERT INTO Bus (busType_ID,race_ID) Values(1,1)");
    CQueryRecordset* rs = Counted(
        "SELECT Bus.bus_ID,Type.name,Race.description FROM Race INNER JOIN (Type INNER JOIN Bus ON Type.busType_ID = "
        "Bus.busType_ID) ON Race.race_ID = Bus.race_ID ORDER BY Type.name,Race.description",
        "[bus_ID]&,[name]$,[description]$");
    ASSERT_EQ(rs->m_nFields, 3u);
    // Column names are kept exactly as written in the spec, with brackets and sigil.
    EXPECT_EQ(rs->m_pColumnNames[0], "[bus_ID]&");
    EXPECT_EQ(rs->m_pColumnNames[2], "[description]$");
    // The sigil decides where a value goes: "&" puts it in m_lVal, "$" in m_strText.
    EXPECT_EQ(rs->m_pValues[0].m_lVal, 1);
    EXPECT_EQ(rs->m_pValues[1].m_strText, "Mini");
    EXPECT_EQ(rs->m_pValues[2].m_strText, "Ring");
    Release(rs);

    // a name without a sigil binds nothing; the next name keeps its own slot
    rs = Counted("SELECT busType_ID, name, name FROM Type", "[busType_ID]&,[name],[name]$");
    // The name without a sigil still counts as a field. Were it dropped, the third name would move
    // up to slot 1 and read the wrong column.
    ASSERT_EQ(rs->m_nFields, 3u);
    EXPECT_TRUE(rs->m_pValues[1].m_strText.IsEmpty());
    EXPECT_EQ(rs->m_pValues[2].m_strText, "Mini");
    Release(rs);
}

// A connection lost while counting is an error that reaches the caller, where an
// empty result counts 0 quietly.
TEST_F(Recordset, AnErrorWhileCountingReachesTheCaller) {
    Execute("INSERT INTO Station (name) Values('North')");
    theRecordset = new CQueryRecordset;
    theRecordset->OpenQuery("SELECT station_ID FROM Station", "[station_ID]&");
    // Closes the database under an open recordset, which stands in for a lost connection on either
    // engine.
    theDatabase.Close();
    CDBException* e = CatchDB([] { theRecordset->CountRows(); });
    ASSERT_NE(e, nullptr);
    // If this passed for "no data", the loss would look like an empty table.
    EXPECT_FALSE(e->IsNoData());
    e->Delete();
    // Close and delete must still work on a recordset whose database has gone.
    Release(theRecordset);
}

TEST_F(Recordset, TextComesBackWholeInAnyScriptAndLocale) {
    // The samples cover letters of two bytes, an emoji of four, the double quote that replaces an
    // apostrophe, and a name of the greatest length allowed.
    const std::string texts[] = {"Київ", "Zürich", "Αθήνα", "😀 Emoji", "O\"Brien", Repeat("Ж", 255)};
    for (const std::string& text : texts) Execute("INSERT INTO Station (name) Values('" + text + "')");
    // Sorting by ID gives the rows back in the order they were inserted, so they can be compared
    // by index.
    const TextRows rows = Rows("SELECT name FROM Station ORDER BY station_ID");
    ASSERT_EQ(rows.size(), std::size(texts));
    for (std::size_t i = 0; i < rows.size(); ++i) EXPECT_EQ(rows[i][0], texts[i]);

    // a computed column of 255 Cyrillic letters: 510 bytes through a "$" slot
    const std::string letters = Repeat("Ж", 254);
    // Joining an empty text makes the column a computed one. It is the second column, so the
    // rewriting names it Expr1001. A buffer sized for 255 bytes would cut this value in half.
    CQueryRecordset* rs = Counted(("SELECT station_ID, name+'' FROM Station WHERE name='" + Repeat("Ж", 255) + "'").c_str(),
                                  "[station_ID]&,[Expr1001]$");
    ASSERT_EQ(rs->m_nRowCount, 1);
    EXPECT_EQ(rs->m_pValues[1].m_strText.str(), Repeat("Ж", 255));
    Release(rs);

    // a second connection made under the C locale reads the same bytes
    const std::string saved = std::setlocale(LC_ALL, nullptr);
    std::setlocale(LC_ALL, "C");
    CDatabase other;
    other.Open(nullptr, FALSE, FALSE, ConnectString().c_str());
    const TextRows again = QueryRows(other, "SELECT name FROM Station WHERE name='😀 Emoji'");
    // Put back before the ASSERT, which on failure would leave the test with the C locale still
    // set.
    std::setlocale(LC_ALL, saved.c_str());
    ASSERT_EQ(again.size(), 1u);
    EXPECT_EQ(again[0][0], "😀 Emoji");
}

TEST_F(Recordset, TextOfMoreThan255CharactersIsRefused) {
    // 255 letters of two bytes each are accepted, so the limit counts characters and not the 510
    // bytes.
    Execute("INSERT INTO Race (description) Values('" + Repeat("я", 255) + "')");
    // One character over the limit must be an error in each of these tables; text cut short
    // without notice would be worse than a refusal.
    for (const char* table : {"Station (name)", "Type (name)", "Race (description)"}) {
        CDBException* e = CatchDB([&] {
            Execute(std::string("INSERT INTO ") + table + " Values('" + Repeat("a", 256) + "')");
        });
        ASSERT_NE(e, nullptr) << table;
        EXPECT_FALSE(e->m_strError.IsEmpty());
        e->Delete();
    }
    // The long description is found by its full text, so it was stored whole, and the refused
    // insert did not disturb it.
    EXPECT_EQ(Value("SELECT Race.race_ID FROM Race WHERE Race.description='" + Repeat("я", 255) + "'"), "1");
}

TEST_F(Recordset, NamesDifferingOnlyInCaseAreEqual) {
    Execute("INSERT INTO Station (name) Values('Harbour Gate')");
    // Upper and lower case are swapped throughout, yet the row is found. The check for unique
    // names depends on this.
    EXPECT_EQ(Rows("SELECT name From Station WHERE name='hARBOUR gATE'").size(), 1u);
}

// An ID used again could make an old reference to a deleted record point to a new one.
TEST_F(Recordset, ADeletedRowsIdIsNotGivenAgain) {
    struct Table {
        const char* insert;
        const char* remove;  // deletes the second row
        const char* ids;
    };
    const Table tables[] = {
        {"INSERT INTO Station (name) Values('S')", "DELETE * FROM Station WHERE station_ID=2",
         "SELECT station_ID FROM Station ORDER BY station_ID"},
        {"INSERT INTO Type (name) Values('T')", "DELETE * FROM Type WHERE busType_ID=2",
         "SELECT busType_ID FROM Type ORDER BY busType_ID"},
        {"INSERT INTO Race (description) Values('R')", "DELETE Race.* FROM Race WHERE Race.race_ID=2",
         "SELECT race_ID FROM Race ORDER BY race_ID"},
        {"INSERT INTO Path ([start/end station_ID],[end/start station_ID],[time]) Values(1,2,3)",
         "DELETE Path.* FROM Path WHERE Path.path_ID=2", "SELECT path_ID FROM Path ORDER BY path_ID"},
        {"INSERT INTO Bus (busType_ID,race_ID) Values(1,1)", "DELETE Bus.*, Bus.bus_ID FROM Bus WHERE Bus.bus_ID=2",
         "SELECT bus_ID FROM Bus ORDER BY bus_ID"},
        {"INSERT INTO [Time] (bus_ID,[time]) Values(1,60)", "DELETE Time.* FROM [Time] WHERE Time.time_ID=2",
         "SELECT time_ID FROM [Time] ORDER BY time_ID"},
    };
    // Two inserts give 1 and 2, row 2 is deleted, and the next insert must give 3. Taking the
    // highest ID left plus one would give 2 again, which is why it is the last row that gets
    // deleted.
    for (const Table& t : tables) {
        Execute(t.insert);
        Execute(t.insert);
        Execute(t.remove);
        Execute(t.insert);
        EXPECT_EQ(Rows(t.ids), (TextRows{{"1"}, {"3"}})) << t.insert;
    }
}

// Both halves use the same connection, so this also shows that a new transaction can begin after a
// rollback. Finding Kept alone proves both: Gone was undone and Kept was stored.
TEST_F(Recordset, RollbackUndoesAndCommitKeeps) {
    theDatabase.BeginTrans();
    Execute("INSERT INTO Station (name) Values('Gone')");
    theDatabase.Rollback();
    theDatabase.BeginTrans();
    Execute("INSERT INTO Station (name) Values('Kept')");
    theDatabase.CommitTrans();
    EXPECT_EQ(Rows("SELECT name FROM Station"), (TextRows{{"Kept"}}));
}

}  // namespace
