/*
 * Gives each test a new database of its own and removes it afterwards. SetUp chooses PostgreSQL or
 * SQLite by an environment variable, creates the database with its schema and opens theDatabase on
 * it; TearDown closes that connection before deleting the database or its folder. The connection
 * string is kept so that a test can open further connections to the same data.
 */
#include "test_database.h"

#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <random>

#include "schema.h"

CDatabase theDatabase;

namespace {

// An unset variable and an empty one look the same to callers.
std::string Environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

// Runs one statement on the server's maintenance database.
void OnServer(const std::string& sql) {
    // Uses its own short connection, because PostgreSQL cannot drop the database that a session is
    // connected to.
    CDatabase server;
    server.Open(nullptr, FALSE, FALSE, (Environment("KESTROVAN_TEST_PG") + ";Database=postgres").c_str());
    server.ExecuteNativeSQL(sql.c_str());
}

std::string Describe(CDBException* e) {
    std::string text = e->GetErrorText().str();
    // The exception is caught by pointer and must be released with Delete, so its text is copied
    // first.
    e->Delete();
    return text;
}

}  // namespace

bool DatabaseTest::OnPostgres() { return Environment("KESTROVAN_TEST_ENGINE") == "postgresql"; }

void DatabaseTest::SetUp() {
    try {
        if (OnPostgres()) {
            const std::string server = Environment("KESTROVAN_TEST_PG");
            ASSERT_FALSE(server.empty()) << "KESTROVAN_TEST_PG names no PostgreSQL server";
            std::random_device random;
            // The process ID and a random number keep test runs that share a server from choosing
            // the same name.
            m_database = "kestrovan_test_" + std::to_string(getpid()) + "_" + std::to_string(random() % 1000000);
            OnServer("CREATE DATABASE " + m_database);
            m_connect = server + ";Database=" + m_database;
            theDatabase.Open(nullptr, FALSE, FALSE, m_connect.c_str());
            CreateSchema(theDatabase, false);
        } else {
            char folder[] = "/tmp/kestrovan-test-db.XXXXXX";
            // mkdtemp writes the real name over the X's, so the array must be writable. m_folder
            // is set only on success, and TearDown removes nothing otherwise.
            ASSERT_NE(mkdtemp(folder), nullptr);
            m_folder = folder;
            const std::string file = m_folder + "/test.db";
            m_connect = "DRIVER=SQLite3;Database=" + file;
            CreateSqliteDatabase(theDatabase, file);
        }
    } catch (CDBException* e) {
        FAIL() << "cannot make the test database: " << Describe(e);
    }
}

void DatabaseTest::TearDown() {
    theDatabase.Close();
    if (!m_database.empty()) {
        try {
            // IF EXISTS covers a SetUp that failed before the database was made; FORCE ends
            // sessions that are still connected.
            OnServer("DROP DATABASE IF EXISTS " + m_database + " WITH (FORCE)");
        } catch (CDBException* e) {
            ADD_FAILURE() << Describe(e);
        }
    }
    if (!m_folder.empty()) std::filesystem::remove_all(m_folder);
}

std::string DatabaseTest::Value(const std::string& jetSql) {
    const TextRows rows = Rows(jetSql);
    if (rows.empty() || rows[0].empty()) return {};
    return rows[0][0];
}

void DatabaseTest::DropTheConnection() {
    // A backend can report only its own ID, so this must be asked on the connection that is to be
    // dropped.
    const std::string pid = Value("SELECT pg_backend_pid()");
    CDatabase other;
    other.Open(nullptr, FALSE, FALSE, m_connect.c_str());
    QueryRows(other, ("SELECT pg_terminate_backend(" + pid + ")").c_str());
}
