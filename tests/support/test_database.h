// Each test on its own fresh database, on the engine KESTROVAN_TEST_ENGINE names:
// "sqlite" (the default: a file in a temporary folder) or "postgresql" (a new
// database on the server of KESTROVAN_TEST_PG). theDatabase is open on it, with
// the seven tables, empty.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "query_recordset.h"
#include "query_rows.h"

class DatabaseTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    static bool OnPostgres();
    // The full connection string of this test's database, password included.
    const std::string& ConnectString() const { return m_connect; }

    // A Jet statement or query on theDatabase.
    void Execute(const std::string& jetSql) { theDatabase.ExecuteSQL(jetSql.c_str()); }
    TextRows Rows(const std::string& jetSql) { return QueryRows(theDatabase, jetSql.c_str()); }
    // The first column of the query's first row.
    std::string Value(const std::string& jetSql);
    // PostgreSQL only: ends theDatabase's session on the server, from a second
    // connection.
    void DropTheConnection();

private:
    std::string m_connect;
    std::string m_folder;    // SQLite
    std::string m_database;  // PostgreSQL
};

// Runs fn and gives back the CDBException it raised (the caller deletes it), or
// nullptr when it raised none.
template <typename Fn>
CDBException* CatchDB(Fn fn) {
    try {
        fn();
    } catch (CDBException* e) {
        return e;
    }
    return nullptr;
}
