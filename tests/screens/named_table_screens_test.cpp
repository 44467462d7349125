// The Stations screen and the Bus type screen keep a table of named rows the same
// way; every scenario runs on both, driving the real widgets as the operator does.
#include <memory>

#include "screen_driver.h"
#include "screens/bustype_dlg.h"
#include "screens/station_dlg.h"
#include "test_database.h"

namespace {

// What a scenario has to know about one screen. Both constants below fill it by position, and the
// five control IDs are plain ints, so two of them swapped would still compile: keep their order
// the same as here.
struct NamedScreen {
    const char* name;
    // A maker instead of a dialog, because each run of a screen needs a new one. Lambdas without
    // captures convert to this plain function pointer.
    std::unique_ptr<CDialog> (*make)();
    const char* table;
    const char* idColumn;
    int list, edit, add, editButton, remove;
    // Statements that each make one row of referringTable refer to row "$$$".
    const char* referringTable;
    // One statement for each column that can hold the reference. Path can name a station at either
    // end, so it needs two; a deletion check that looked at only one of the columns would fail the
    // second pass.
    std::vector<std::string> references;
};

const NamedScreen kStationScreen{
    "Stations",
    [] { return std::unique_ptr<CDialog>(new CStationDlg(nullptr)); },
    "Station", "station_ID", 1033, 1037, 1039, 1038, 1036, "Path",
    {"INSERT INTO Path ([start/end station_ID],[end/start station_ID],[time]) Values($$$,1000,5)",
     "INSERT INTO Path ([start/end station_ID],[end/start station_ID],[time]) Values(1000,$$$,5)"},
};

const NamedScreen kBusTypeScreen{
    "BusType",
    [] { return std::unique_ptr<CDialog>(new CBusTypeDlg(nullptr)); },
    "Type", "busType_ID", 1003, 1020, 1006, 1005, 1004, "Bus",
    {"INSERT INTO Bus (busType_ID,race_ID) Values($$$,1)"},
};

using Texts = std::vector<std::string>;

// The parameter is a pointer, so the screen constants must outlive the test run, as the two at
// namespace scope do.
class NamedTableScreen : public DatabaseTest, public ::testing::WithParamInterface<const NamedScreen*> {
protected:
    const NamedScreen& S() const { return *GetParam(); }

    // Writes straight to the table, past the screen's own checks. The names go into the SQL as
    // they are, so they must not contain an apostrophe.
    void AddRows(const Texts& names) {
        for (const auto& name : names) Execute("INSERT INTO " + std::string(S().table) + " (name) Values('" + name + "')");
    }
    // Returns the ID as text, ready to paste into a statement, and an empty string when no row has
    // the name.
    std::string IdOf(const std::string& name) {
        return Value("SELECT " + std::string(S().idColumn) + " FROM " + S().table + " WHERE name='" + name + "'");
    }
    Texts NamesInDatabase() {
        Texts names;
        for (const auto& row : Rows("SELECT name FROM " + std::string(S().table) + " ORDER BY name")) names.push_back(row[0]);
        return names;
    }
    // Opens the screen and hands it to act; the screen must still be open afterwards.
    void Operate(const std::function<void(ScreenDriver&)>& act) {
        // A new dialog for each call, so a second Operate in one test inherits no selection or
        // typed text from the first.
        std::unique_ptr<CDialog> dialog = S().make();
        RunScreen(*dialog, [&](ScreenDriver& s) {
            act(s);
            // Runs even when an ASSERT in act fails, because that only returns from act.
            EXPECT_TRUE(s.IsOpen());
        });
    }
    // Only types and presses. Whether the name was accepted is for the caller to check, since
    // several scenarios expect a refusal.
    void Add(ScreenDriver& s, const std::string& name) {
        s.Type(S().edit, name);
        s.Click(S().add);
    }
};

TEST_P(NamedTableScreen, EmptyTableRefusesEditAndDeleteAndAddsTheFirstRow) {
    Operate([&](ScreenDriver& s) {
        EXPECT_EQ(s.ListTexts(S().list), Texts{});
        s.Click(S().editButton);
        s.Click(S().remove);
        // Boxes pile up until they are taken, so one check covers both presses and their order.
        // Taking them also empties the record, which leaves the check after the screen to speak
        // for the accepted Add alone.
        EXPECT_EQ(TakeMessageBoxes(), (Texts{"Nothing selected!", "Nothing selected!"}));
        Add(s, "North");
        EXPECT_EQ(s.ListTexts(S().list), Texts{"North"});
        EXPECT_EQ(s.ListSelection(S().list), 0);
        EXPECT_EQ(s.EditText(S().edit), "");
    });
    EXPECT_EQ(TakeMessageBoxes(), Texts{});
    EXPECT_EQ(NamesInDatabase(), Texts{"North"});
}

TEST_P(NamedTableScreen, AddSelectsTheNewRowAtItsPlaceInNameOrder) {
    AddRows({"Alpha", "Charlie"});
    Operate([&](ScreenDriver& s) {
        Add(s, "Bravo");
        EXPECT_EQ(s.ListTexts(S().list), (Texts{"Alpha", "Bravo", "Charlie"}));
        EXPECT_EQ(s.ListSelection(S().list), 1);
        // The selection must follow the new row to either end of the list. "Київ" sorts after the
        // Latin names; the blank then sorts before everything and pushes the others down by one,
        // so the selected index becomes 0.
        Add(s, "Київ");
        Add(s, " ");  // only an empty text is refused: blanks are a name
        EXPECT_EQ(s.ListTexts(S().list), (Texts{" ", "Alpha", "Bravo", "Charlie", "Київ"}));
        EXPECT_EQ(s.ListSelection(S().list), 0);
    });
    EXPECT_EQ(TakeMessageBoxes(), Texts{});
}

TEST_P(NamedTableScreen, ApostrophesAreStoredAndComparedAsDoubleQuotes) {
    Operate([&](ScreenDriver& s) {
        Add(s, "O'Hare's");
        EXPECT_EQ(s.ListTexts(S().list), Texts{"O\"Hare\"s"});
        // Three ways to the same stored name: the first matches only after its apostrophes are
        // turned into double quotes, the second is already in the stored form, and the third also
        // differs in case.
        for (const char* again : {"O'Hare's", "O\"Hare\"s", "o'hare's"}) {
            Add(s, again);
            EXPECT_EQ(TakeMessageBoxes(), Texts{"New value must be unique!"}) << again;
            EXPECT_EQ(s.EditText(S().edit), again);  // a refused press keeps the typed text
        }
    });
    EXPECT_EQ(NamesInDatabase(), Texts{"O\"Hare\"s"});
}

TEST_P(NamedTableScreen, RefusedPressesChangeNothingAndShowOneMessage) {
    AddRows({"North", "South"});
    Operate([&](ScreenDriver& s) {
        s.Type(S().edit, "");
        s.Click(S().editButton);  // no selection and an empty edit box: only the first test speaks
        s.Click(S().add);
        EXPECT_EQ(TakeMessageBoxes(), (Texts{"Nothing selected!", "New value can't be empty!"}));
        // Without a selection the Edit button would stop at "Nothing selected!" and never reach
        // the uniqueness test.
        s.ChooseListItem(S().list, 0);
        for (const char* taken : {"North", "SOUTH"}) {  // its own name, and another's but for case
            s.Type(S().edit, taken);
            s.Click(S().editButton);
            EXPECT_EQ(TakeMessageBoxes(), Texts{"New value must be unique!"}) << taken;
            EXPECT_EQ(s.EditText(S().edit), taken);
            EXPECT_EQ(s.ListSelection(S().list), 0);
        }
    });
    EXPECT_EQ(NamesInDatabase(), (Texts{"North", "South"}));
}

TEST_P(NamedTableScreen, EditRenamesTheSelectedRowWhateverWasChosenAfterTyping) {
    AddRows({"Alpha", "Bravo", "Charlie"});
    // The ID is read before the rename and compared afterwards. An edit done as a delete and a new
    // insert would show the same list but could change the ID, on which references from other
    // tables depend.
    const std::string bravo = IdOf("Bravo");
    Operate([&](ScreenDriver& s) {
        s.Type(S().edit, "Zulu");
        s.ChooseListItem(S().list, 1);  // choosing a row leaves the edit box alone
        EXPECT_EQ(s.EditText(S().edit), "Zulu");
        s.Click(S().editButton);
        EXPECT_EQ(s.ListTexts(S().list), (Texts{"Alpha", "Charlie", "Zulu"}));
        // The selection follows the renamed row, not the position: Bravo was at index 1, and as
        // "Zulu" it sorts last, at index 2.
        EXPECT_EQ(s.ListSelection(S().list), 2);
        EXPECT_EQ(s.EditText(S().edit), "");
    });
    EXPECT_EQ(TakeMessageBoxes(), Texts{});
    EXPECT_EQ(IdOf("Zulu"), bravo);
}

TEST_P(NamedTableScreen, DeleteIsRefusedWhileAnotherRowRefersToIt) {
    // Each pass cleans up after itself: the reference and "Target" are both gone by its end, so
    // the next pass can add "Target" again and IdOf finds just the one row.
    for (const std::string& statement : S().references) {
        AddRows({"Target"});
        CString reference = statement.c_str();
        reference.Replace("$$$", IdOf("Target").c_str());
        Execute(reference.str());
        // Deletes the selected "Target" row, wherever name order puts it.
        const auto deleteTarget = [&](ScreenDriver& s) {
            const Texts before = s.ListTexts(S().list);
            // If "Target" were missing, this would equal the number of rows, and ChooseListItem
            // would fail the test with its range check.
            const int target = static_cast<int>(std::find(before.begin(), before.end(), "Target") - before.begin());
            s.ChooseListItem(S().list, target);
            s.Click(S().remove);
            return std::make_pair(before, target);
        };
        Operate([&](ScreenDriver& s) {
            const auto [before, target] = deleteTarget(s);
            // The message is taken here so that the check after the second deletion sees only what
            // that deletion showed.
            EXPECT_EQ(TakeMessageBoxes(), Texts{"The record cannot be deleted because this record related!!"}) << reference.str();
            EXPECT_EQ(s.ListTexts(S().list), before);
            EXPECT_EQ(s.ListSelection(S().list), target);
        });
        // Once free, the row goes.
        Execute(std::string("DELETE * FROM ") + S().referringTable);
        // A newly opened screen repeats the same deletion. Only the reference has changed in
        // between, so the reference is what caused the refusal.
        Operate([&](ScreenDriver& s) { deleteTarget(s); });
        EXPECT_EQ(TakeMessageBoxes(), Texts{});
        EXPECT_EQ(Value("SELECT Count(*) FROM " + std::string(S().table) + " WHERE name='Target'"), "0");
    }
}

TEST_P(NamedTableScreen, DeleteKeepsThePositionOrFallsBackToTheNewLastRow) {
    AddRows({"Alpha", "Bravo", "Charlie"});
    Operate([&](ScreenDriver& s) {
        // Typed first, so that all three deletions happen with text in the edit box.
        s.Type(S().edit, "kept");
        s.ChooseListItem(S().list, 0);
        s.Click(S().remove);
        EXPECT_EQ(s.ListTexts(S().list), (Texts{"Bravo", "Charlie"}));
        // Index 0 of three was deleted, so index 0 stays selected and is now Bravo. Next, index 1
        // of two goes; that position no longer exists, and the selection falls back to 0.
        EXPECT_EQ(s.ListSelection(S().list), 0);
        s.ChooseListItem(S().list, 1);
        s.Click(S().remove);
        EXPECT_EQ(s.ListTexts(S().list), Texts{"Bravo"});
        EXPECT_EQ(s.ListSelection(S().list), 0);
        // No row is chosen before this press: it works on the selection that the previous deletion
        // left, which shows that the row is really selected. With no rows left, the selection is
        // -1.
        s.Click(S().remove);
        EXPECT_EQ(s.ListTexts(S().list), Texts{});
        EXPECT_EQ(s.ListSelection(S().list), -1);
        EXPECT_EQ(s.EditText(S().edit), "kept");  // Delete does not touch the edit box
    });
    EXPECT_EQ(TakeMessageBoxes(), Texts{});
    EXPECT_EQ(NamesInDatabase(), Texts{});
}

TEST_P(NamedTableScreen, EnterInTheEditBoxClosesTheScreenAndAddsNothing) {
    // Operate cannot be used here, because it expects the screen to be open at the end.
    std::unique_ptr<CDialog> dialog = S().make();
    RunScreen(*dialog, [&](ScreenDriver& s) {
        s.Type(S().edit, "North");
        // Type has put the focus in the edit box, so Enter goes there.
        s.PressEnter();
        EXPECT_FALSE(s.IsOpen());
    });
    EXPECT_EQ(NamesInDatabase(), Texts{});
}

TEST_P(NamedTableScreen, ADatabaseErrorDuringAddIsShownAndTheScreenGoesOn) {
    AddRows({"North"});
    const std::string tooLong(256, 'x');
    Operate([&](ScreenDriver& s) {
        // Selects a row first, so that the checks below can show that a failed Add leaves the
        // selection alone.
        s.ChooseListItem(S().list, 0);
        Add(s, tooLong);  // the database refuses names over 255 characters
        const Texts shown = TakeMessageBoxes();
        // An ASSERT, because shown[0] must not be read from an empty list. It leaves only this
        // lambda; the checks after Operate still run.
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_NE(shown[0].find("State:"), std::string::npos) << shown[0];
        EXPECT_EQ(s.EditText(S().edit), tooLong);
        EXPECT_EQ(s.ListTexts(S().list), Texts{"North"});
        EXPECT_EQ(s.ListSelection(S().list), 0);
        // A second Add through the same screen shows that the error left both the screen and its
        // connection usable. Type replaces the overlong text first.
        Add(s, "South");
        EXPECT_EQ(s.ListTexts(S().list), (Texts{"North", "South"}));
    });
    EXPECT_EQ(TakeMessageBoxes(), Texts{});
    EXPECT_EQ(NamesInDatabase(), (Texts{"North", "South"}));
}

// A database file another program holds locked, or a server that drops the
// connection: the press fails with one message, the screen stays open, and the rows
// written before are kept.
TEST_P(NamedTableScreen, AnUnreachableDatabaseIsShownAndWhatWasDoneBeforeStays) {
    // A second connection to the same test database. With SQLite it plays the program that holds
    // the lock; with PostgreSQL it is the connection that still works after the drop.
    CDatabase other;
    other.Open(nullptr, FALSE, FALSE, ConnectString().c_str());
    Operate([&](ScreenDriver& s) {
        Add(s, "First");
        if (OnPostgres()) {
            DropTheConnection();
        } else {
            other.BeginTrans();
            // The uncommitted insert keeps SQLite's write lock until the rollback. The lock covers
            // the whole file, so writing to Station blocks the bus type screen as well. The
            // rollback also removes "Held", which is why no expected list contains it.
            other.ExecuteSQL("INSERT INTO Station (name) Values('Held')");
        }
        Add(s, "Second");
        const Texts shown = TakeMessageBoxes();
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_NE(shown[0].find(OnPostgres() ? "State:" : "locked"), std::string::npos) << shown[0];
        EXPECT_EQ(s.EditText(S().edit), "Second");
        EXPECT_EQ(s.ListTexts(S().list), Texts{"First"});
        if (!OnPostgres()) {
            other.Rollback();
            s.Click(S().add);  // once the file is free again, the same press goes through
            EXPECT_EQ(s.ListTexts(S().list), (Texts{"First", "Second"}));
        }
    });
    EXPECT_EQ(TakeMessageBoxes(), Texts{});
    // Read through the second connection, because on PostgreSQL the server has ended the one that
    // the test's own queries use. "Second" is expected only with SQLite, where the press was
    // repeated after the lock was released.
    const TextRows kept = QueryRows(other, ("SELECT name FROM " + std::string(S().table) + " ORDER BY name").c_str());
    EXPECT_EQ(kept, OnPostgres() ? TextRows{{"First"}} : (TextRows{{"First"}, {"Second"}}));
}

// The generated function turns each constant's name into the suffix of the test name, so names
// must be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Screens, NamedTableScreen, ::testing::Values(&kStationScreen, &kBusTypeScreen),
                         [](const auto& info) { return std::string(info.param->name); });

}  // namespace
