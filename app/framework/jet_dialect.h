// The Jet dialect adapter: the program's statements are Jet SQL texts; before one
// reaches an SQLite or PostgreSQL driver it is tokenized and rewritten for that
// engine. Text inside literals is never touched, and a form the rewriter cannot
// give the same meaning is refused rather than guessed.
#pragma once

#include <stdexcept>
#include <string>

namespace JetDialect {

enum class Engine { PassThrough, SQLite, PostgreSQL };

// The engine to rewrite for, from the driver's SQL_DBMS_NAME. An Access driver (and
// any engine not known here) takes the Jet text as it is.
Engine EngineFromDbmsName(const std::string& dbmsName);

// Why a statement cannot be rewritten.
class Refused : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The statement for the engine; throws Refused.
std::string Rewrite(const std::string& jetSql, Engine engine);

}  // namespace JetDialect
