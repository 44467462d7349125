// The connection step at the Main screen's start, through the data-source dialog as
// the operator works it.
#include <filesystem>
#include <fstream>

#include "app/connect.h"
#include "app/main_dlg.h"
#include "screen_driver.h"
#include "test_database.h"

namespace {

constexpr int kSources = 30001, kConnect = 30002, kBrowse = 30003, kNew = 30004, kUser = 30005,
              kPassword = 30006;
using Texts = std::vector<std::string>;

// Runs the Main screen's start with no open connection and an empty current folder of its own. The
// folder matters because the data-source dialog lists the database files it finds there.
class ConnectionStep : public DatabaseTest {
protected:
    void SetUp() override {
        DatabaseTest::SetUp();
        // The base set-up leaves theDatabase open. It is closed here so that a later IsOpen()
        // tells what the Main screen's start did, not what the fixture did.
        theDatabase.Close();
        InstallDataSourceDialog();
        // The process ID keeps test runs going on at the same time out of each other's folders.
        m_folder = std::filesystem::temp_directory_path() / ("kestrovan-cwd-" + std::to_string(getpid()));
        std::filesystem::create_directories(m_folder);
        // Must be read before the folder is changed, or TearDown would have nowhere to go back to.
        m_previous = std::filesystem::current_path();
        std::filesystem::current_path(m_folder);
    }
    void TearDown() override {
        // The chooser is static, shared by every CDatabase, so it would otherwise stay installed
        // for the tests that follow.
        CDatabase::SetDataSourceChooser(nullptr);
        // The process leaves the folder before it is deleted; some systems refuse to remove a
        // current folder.
        std::filesystem::current_path(m_previous);
        std::filesystem::remove_all(m_folder);
        DatabaseTest::TearDown();
    }
    // Starts the Main screen with `choose` as the operator of the data-source dialog.
    void StartMainScreen(const std::function<void(ScreenDriver&)>& choose) {
        // Both screen scripts are registered before DoModal, which returns after the Main screen
        // has ended. Whatever a test checks after StartMainScreen is therefore the final state.
        ExpectScreen([&](ScreenDriver& s) {
            EXPECT_EQ(s.Caption(), "Select Data Source");
            choose(s);
        });
        // The dialog runs while the Main screen initialises, before its own loop.
        ExpectScreen([](ScreenDriver& main) { EXPECT_EQ(main.TemplateId(), 118u); });
        CMainDlg dialog(nullptr);
        dialog.DoModal();
    }

    std::filesystem::path m_folder, m_previous;
};

TEST_F(ConnectionStep, CancelShowsNothingAndLeavesTheProgramUnconnected) {
    StartMainScreen([](ScreenDriver& s) { s.Click(IDCANCEL); });
    // An empty list means that no message box appeared at all: cancelling is not an error.
    EXPECT_EQ(TakeMessageBoxes(), Texts{});
    EXPECT_FALSE(theDatabase.IsOpen());
}

TEST_F(ConnectionStep, ATypedConnectionStringConnects) {
    StartMainScreen([&](ScreenDriver& s) {
        s.Type(kConnect, ConnectString());
        s.Click(IDOK);
    });
    EXPECT_EQ(TakeMessageBoxes(), Texts{});
    ASSERT_TRUE(theDatabase.IsOpen());
    // A query that succeeds with no rows shows more than IsOpen(): the connection works and the
    // Station table is there.
    EXPECT_EQ(Rows("SELECT * FROM Station ORDER BY name"), TextRows{});
}

// The failure differs by engine: a wrong password on PostgreSQL, a file that does not exist on
// SQLite. The message must have the same form in both cases.
TEST_F(ConnectionStep, ADataSourceThatCannotBeOpenedIsReportedWithBothTexts) {
    const std::string password = "Wrong-secret-42";
    StartMainScreen([&](ScreenDriver& s) {
        if (OnPostgres()) {
            std::string connect = ConnectString();
            // Cuts from ";PWD=" to the end, so "A=1;PWD=x" becomes "A=1". The password has to be
            // the last entry, as anything after it is lost too, and it has to be present, since
            // erase() throws when find() returns npos.
            connect.erase(connect.find(";PWD="));  // the password goes in its own field
            s.Type(kConnect, connect);
            s.Type(kUser, "kestrovan");
            s.Type(kPassword, password);
        } else {
            s.Type(kConnect, "DRIVER=SQLite3;Database=" + (m_folder / "missing.db").string());
        }
        s.Click(IDOK);
    });
    const std::vector<MessageBoxSeen> boxes = TakeMessageBoxDetails();
    ASSERT_EQ(boxes.size(), 1u);
    const std::string& text = boxes[0].text;
    EXPECT_EQ(boxes[0].caption, "kestrovan");
    // rfind with position 0 can match at the very start and nowhere else, so this is a prefix
    // test.
    EXPECT_EQ(text.rfind("State:", 0), 0u) << text;
    // Takes the blank line as the separator if there is one, otherwise the first single line
    // break.
    const std::size_t lineBreak = text.find("\n\n") != std::string::npos ? text.find("\n\n") : text.find('\n');
    EXPECT_NE(text.find("Native:"), std::string::npos) << text;
    EXPECT_NE(text.find("Origin:"), std::string::npos) << text;
    // With a two-character break at index 20, the size must be at least 23, which leaves one
    // character or more for the driver's text.
    EXPECT_GT(text.size(), lineBreak + 2) << "the driver's own text follows the line break: " << text;
    EXPECT_EQ(text.find(password), std::string::npos) << text;
    EXPECT_FALSE(theDatabase.IsOpen());
    EXPECT_FALSE(std::filesystem::exists(m_folder / "missing.db")) << "opening never makes a file";
}

// Two starts in the same folder: the first makes a database file, the second finds it in the list
// and then tries two file choices that must be refused.
TEST_F(ConnectionStep, TheDatabaseFilesOfTheFolderAreListedAndNewMakesOne) {
    if (OnPostgres()) GTEST_SKIP() << "database files are SQLite's";
    const std::string made = (m_folder / "made.db").string();
    StartMainScreen([&](ScreenDriver& s) {
        EXPECT_EQ(s.ListTexts(kSources), Texts{});
        // The answer is queued before the click, because the click itself opens the file dialog.
        ExpectFileChoice(made);
        s.Click(kNew);
        EXPECT_EQ(s.ListTexts(kSources), Texts{"made.db (database file)"});
        // New also fills in the connection string, so OK connects with nothing more typed or
        // chosen.
        EXPECT_EQ(s.EditText(kConnect), "DRIVER=SQLite3;Database=" + made);
        s.Click(IDOK);
    });
    EXPECT_EQ(TakeMessageBoxes(), Texts{});
    ASSERT_TRUE(theDatabase.IsOpen());
    // The Type table can be queried, so the new file was given its tables and is not just an empty
    // database.
    EXPECT_EQ(Rows("SELECT * FROM Type ORDER BY name"), TextRows{});
    // Closed so that the last check of this test can pass only through the second start.
    theDatabase.Close();

    // A subfolder and a text file are put beside made.db; neither may turn up in the list below.
    std::filesystem::create_directories(m_folder / "sub");
    { std::ofstream(m_folder / "notes.txt") << "not a database"; }
    StartMainScreen([&](ScreenDriver& s) {
        EXPECT_EQ(s.ListTexts(kSources), Texts{"made.db (database file)"});
        s.ChooseListItem(kSources, 0);
        EXPECT_EQ(s.EditText(kConnect), "DRIVER=SQLite3;Database=" + made);
        ExpectFileChoice((m_folder / "notes.txt").string());
        s.Click(kBrowse);
        EXPECT_EQ(TakeMessageBoxes(), Texts{"This file is not an SQLite database file."});
        ExpectFileChoice(made);
        s.Click(kNew);
        EXPECT_EQ(TakeMessageBoxes(), Texts{"That file exists already: choose a new name for the new database file."});
        // Both refusals leave the earlier choice in place, so OK still connects to made.db.
        s.Click(IDOK);
    });
    EXPECT_TRUE(theDatabase.IsOpen());
}

TEST_F(ConnectionStep, TheDriverManagersDataSourcesAreListedAndChosenByName) {
    if (OnPostgres()) GTEST_SKIP() << "one engine shows the listing";
    // A user data source of this test's own, beside the private configuration.
    const std::filesystem::path ini = m_folder / "odbc.ini";
    // Skips the 9 characters of "Database=" and takes the rest: "DRIVER=SQLite3;Database=/t/x.db"
    // gives "/t/x.db". This needs Database to be the last entry.
    const std::string database = ConnectString().substr(ConnectString().find("Database=") + 9);
    // The unnamed stream is destroyed at the end of the statement, so the file is written out and
    // closed before the dialog reads it.
    std::ofstream(ini) << "[Depot]\nDriver=SQLite3\nDatabase=" << database << "\n";
    // ODBCINI tells the driver manager where the user's data sources are. It has to be set before
    // the Main screen starts.
    setenv("ODBCINI", ini.c_str(), 1);
    StartMainScreen([&](ScreenDriver& s) {
        const Texts sources = s.ListTexts(kSources);
        // Guards sources[0]; a failed ASSERT leaves this lambda, not the whole test.
        ASSERT_FALSE(sources.empty());
        EXPECT_EQ(sources[0], "Depot (SQLite3)");
        s.ChooseListItem(kSources, 0);
        // A listed source is referred to by name, so its driver and path stay in the configuration
        // file.
        EXPECT_EQ(s.EditText(kConnect), "DSN=Depot");
        s.Click(IDOK);
    });
    EXPECT_EQ(TakeMessageBoxes(), Texts{});
    ASSERT_TRUE(theDatabase.IsOpen());
    EXPECT_EQ(Rows("SELECT * FROM Station"), TextRows{});
}

TEST_F(ConnectionStep, OkWithNothingChosenAsksAgain) {
    StartMainScreen([](ScreenDriver& s) {
        s.Click(IDOK);
        // Taken while the dialog is still up: the message must not close it.
        EXPECT_EQ(TakeMessageBoxes(), Texts{"Choose a data source, or type a connection string."});
        EXPECT_TRUE(s.IsOpen());
        // OK did not end the dialog, so Escape has to, or the Main screen's start would not go on.
        s.PressEscape();
    });
    EXPECT_FALSE(theDatabase.IsOpen());
}

}  // namespace
