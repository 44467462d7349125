// The seven tables of the program's database, made with each engine's own SQL,
// and a small sample network.
#pragma once

#include <string>

#include "afxdb.h"

// True when the database holds any of the seven tables.
bool HasSchema(CDatabase& database);
// Creates the seven tables on the open database, and the sample data if asked.
void CreateSchema(CDatabase& database, bool withSample);
// Makes a new SQLite database file with the seven tables, empty, and leaves the
// database open on it; refuses a file that exists.
void CreateSqliteDatabase(CDatabase& database, const std::string& path);
