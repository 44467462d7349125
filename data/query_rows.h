// Runs one Jet statement and gives back its rows as texts, for the command-line
// tool and for tests that look at what the database holds.
#pragma once

#include <string>
#include <vector>

#include "afxdb.h"

using TextRows = std::vector<std::vector<std::string>>;

// Every row of the result in order, each column as its text (NULL as an empty
// text); no rows for a statement that gives none.
TextRows QueryRows(CDatabase& database, const CString& jetSql);
