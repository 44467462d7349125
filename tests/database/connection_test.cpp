// Opening and losing the connection: what a failure reports, that a password is
// never kept or shown, the chooser for a request that names no data source, and
// errors after the server drops the connection.
#include <filesystem>
#include <fstream>

#include "schema.h"
#include "test_database.h"

namespace {

class Connection : public DatabaseTest {
protected:
    void TearDown() override {
        // The choosers set in these tests capture local variables by reference. Those are gone
        // once the test body ends, so the chooser must not outlive it.
        CDatabase::SetDataSourceChooser(nullptr);
        DatabaseTest::TearDown();
    }
};

TEST_F(Connection, AFailedOpenReportsStateNativeOriginAndTheDriversText) {
    const std::string secret = "Secret-Pw-4711";
    // Each engine gets a request that must fail: a real PostgreSQL server with a wrong password,
    // or an SQLite file in a folder that does not exist. Both carry the secret, so both can show
    // whether it leaks into the message.
    const std::string connect = OnPostgres()
        ? std::string(std::getenv("KESTROVAN_TEST_PG")) + ";Database=postgres;PWD=" + secret
        : "DRIVER=SQLite3;Database=/nonexistent-folder/none.db;PWD=" + secret;
    CDatabase database;
    // CatchDB hands back the exception, or null if none was thrown. The test then owns it and has
    // to call Delete().
    CDBException* e = CatchDB([&] { database.Open(nullptr, FALSE, FALSE, connect.c_str()); });
    ASSERT_NE(e, nullptr);
    const std::string origin = e->m_strStateNativeOrigin.str();
    EXPECT_EQ(origin.rfind("State:", 0), 0u) << origin;
    EXPECT_NE(origin.find(",Native:"), std::string::npos);
    EXPECT_NE(origin.find(",Origin:["), std::string::npos);
    EXPECT_FALSE(e->m_strError.IsEmpty());
    // Fixes the layout of the full text: state, native code and origin first, then a line break
    // and the driver's own words.
    EXPECT_EQ(e->GetErrorText(), e->m_strStateNativeOrigin + "\n" + e->m_strError);
    EXPECT_EQ(e->GetErrorText().str().find(secret), std::string::npos);
    EXPECT_FALSE(database.IsOpen());
    e->Delete();
    EXPECT_FALSE(std::filesystem::exists("/nonexistent-folder/none.db"));
}

// SQLite by itself creates a missing file on opening, so a mistyped path could pass for an empty
// database. Opening must fail instead, whichever way the file is named.
TEST_F(Connection, OpeningAMissingFileNeverMakesOne) {
    const std::filesystem::path temp = std::filesystem::temp_directory_path();
    const std::string missing = temp / ("kestrovan-missing-" + std::to_string(getpid()) + ".db");
    // Named in the connection string, or in a file data source.
    const std::string fileDsn = temp / ("kestrovan-missing-" + std::to_string(getpid()) + ".dsn");
    // The stream closes at the end of the statement, so the file is complete before Open reads it.
    std::ofstream(fileDsn) << "[ODBC]\nDRIVER=SQLite3\nDatabase=" << missing << "\n";
    for (const std::string& connect : {"DRIVER=SQLite3;Database=" + missing, "FILEDSN=" + fileDsn}) {
        CDatabase database;
        CDBException* e = CatchDB([&] { database.Open(nullptr, FALSE, FALSE, connect.c_str()); });
        ASSERT_NE(e, nullptr) << connect;
        e->Delete();
        EXPECT_FALSE(std::filesystem::exists(missing)) << connect;
    }
    // The .dsn file is the one file this test makes; the database file must not exist.
    std::filesystem::remove(fileDsn);
}

TEST_F(Connection, TheKeptConnectStringHoldsNoPassword) {
    EXPECT_TRUE(theDatabase.IsOpen());
    const std::string kept = theDatabase.GetConnect().str();
    // SQLite's connection string may hold no password. The comparison with its value is then
    // skipped, and the last check alone applies.
    const auto at = ConnectString().find("PWD=");
    if (at != std::string::npos) {
        // For "PWD=ab;X=1" the start is 0 and the semicolon is at 6, so the length is 6-0-4=2,
        // giving "ab". With no semicolon after it, find() returns npos, the length becomes huge
        // and substr stops at the end of the string.
        const std::string password = ConnectString().substr(at + 4, ConnectString().find(';', at) - at - 4);
        EXPECT_EQ(kept.find(password), std::string::npos);
    }
    EXPECT_EQ(kept.find("PWD="), std::string::npos);
}

// The counter follows the chooser through all the cases: it stands at 1 after a refusal, at 2
// after an answer, and stays at 2 when a full connection string makes the question needless.
TEST_F(Connection, ARequestNamingNoDataSourceAsksTheChooser) {
    CDatabase database;
    // With nobody to ask, Open returns FALSE and does not throw, the same result as when the
    // operator cancels.
    EXPECT_FALSE(database.Open("ODBC;DSN=", FALSE, FALSE, "ODBC;", TRUE));  // no chooser installed

    int asked = 0;
    // An empty optional stands for a cancelled choice.
    CDatabase::SetDataSourceChooser([&]() -> std::optional<std::string> { ++asked; return std::nullopt; });
    EXPECT_FALSE(database.Open("ODBC;DSN=", FALSE, FALSE, "ODBC;", TRUE));
    EXPECT_EQ(asked, 1);
    EXPECT_FALSE(database.IsOpen());

    CDatabase::SetDataSourceChooser([&]() -> std::optional<std::string> { ++asked; return ConnectString(); });
    EXPECT_TRUE(database.Open("ODBC;DSN=", FALSE, FALSE, "ODBC;", TRUE));
    EXPECT_TRUE(database.IsOpen());
    EXPECT_EQ(QueryRows(database, "SELECT * FROM Station").size(), 0u);

    // a full connection string opens without asking
    CDatabase direct;
    EXPECT_TRUE(direct.Open(nullptr, FALSE, FALSE, ConnectString().c_str()));
    EXPECT_EQ(asked, 2);
}

TEST_F(Connection, AnUnconnectedDatabaseFailsEveryQuery) {
    theDatabase.Close();
    CDBException* e = CatchDB([] { theDatabase.ExecuteSQL("INSERT INTO Station (name) Values('x')"); });
    ASSERT_NE(e, nullptr);
    e->Delete();
    // The recordset is created by hand and OpenQuery throws, so it still has to be closed and
    // deleted below, even though it never opened.
    theRecordset = new CQueryRecordset;
    e = CatchDB([] { theRecordset->OpenQuery("SELECT * FROM Station", "[station_ID]&,[name]$"); });
    ASSERT_NE(e, nullptr);
    e->Delete();
    theRecordset->Close();
    delete theRecordset;
}

// The types of a and b are unknown, so "+" could mean a sum or a joining of texts. The refusal
// arrives as a CDBException, just like a driver's error, and names the operator.
TEST_F(Connection, AStatementTheAdapterCannotRewriteSaysWhy) {
    CDBException* e = CatchDB([] { theDatabase.ExecuteSQL("SELECT a + b FROM Station"); });
    ASSERT_NE(e, nullptr);
    EXPECT_NE(e->m_strError.str().find("'+'"), std::string::npos) << e->m_strError.str();
    e->Delete();
}

class DroppedConnection : public Connection {
protected:
    void SetUp() override {
        Connection::SetUp();
        // A skip in SetUp keeps the test body from running, so DropTheConnection is not reached on
        // SQLite.
        if (!OnPostgres()) GTEST_SKIP() << "only a server drops connections";
    }
    // Looks at the first two characters of the SQLSTATE, its class. Class 08 covers connection
    // errors; PostgreSQL uses class 57 when the server ends a session, as in 57P01. Either may be
    // reported, depending on who notices the loss first.
    static bool IsConnectionState(CDBException* e) {
        const std::string origin = e->m_strStateNativeOrigin.str();
        return origin.find("State:08") != std::string::npos || origin.find("State:57") != std::string::npos;
    }
};

TEST_F(DroppedConnection, TheNextStatementFails) {
    DropTheConnection();
    CDBException* e = CatchDB([&] { Execute("INSERT INTO Station (name) Values('After')"); });
    ASSERT_NE(e, nullptr);
    EXPECT_TRUE(IsConnectionState(e)) << e->GetErrorText().str();
    e->Delete();
}

// The insert succeeded before the connection went, so the commit is the first chance to learn that
// the work is lost. A commit that returned quietly would let the program believe the row was
// stored.
TEST_F(DroppedConnection, ACommitOfALostTransactionIsAnError) {
    theDatabase.BeginTrans();
    Execute("INSERT INTO Station (name) Values('Lost')");
    DropTheConnection();
    CDBException* e = CatchDB([] { theDatabase.CommitTrans(); });
    ASSERT_NE(e, nullptr) << "the commit reported success";
    EXPECT_TRUE(IsConnectionState(e)) << e->GetErrorText().str();
    e->Delete();
    // The first connection is dead, so a new one looks at the table; no rows means the server
    // undid the open transaction.
    CDatabase other;
    other.Open(nullptr, FALSE, FALSE, ConnectString().c_str());
    EXPECT_EQ(QueryRows(other, "SELECT name FROM Station").size(), 0u);
}

}  // namespace
