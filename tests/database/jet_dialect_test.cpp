// The Jet rewriting alone, as text: the forms the program writes, literals that
// must pass untouched, and statements that must be refused rather than guessed.
#include <gtest/gtest.h>

#include "jet_dialect.h"

using JetDialect::Engine;
using JetDialect::Refused;
using JetDialect::Rewrite;

namespace {

// One statement as the program writes it and the exact text expected for one engine, down to the
// blanks.
struct Case {
    Engine engine;
    const char* jet;
    const char* expected;
};

// The rows show these rules. DELETE loses its column list and SET targets lose their table name.
// TOP 1 moves to the end as LIMIT 1. For PostgreSQL, names are put in lower case and quoted. Str()
// keeps Jet's leading blank for numbers from zero up, so 5 gives ' 5' and -5 gives '-5'. A joined
// text column without a name is called Expr plus 1000 plus its position counted from 0: the second
// column becomes Expr1001, a sole column Expr1000.
const Case kRewrites[] = {
    {Engine::SQLite, "DELETE Path.* FROM Path WHERE Path.path_ID=3", "DELETE FROM Path WHERE Path.path_ID=3"},
    {Engine::SQLite, "DELETE * FROM Station WHERE station_ID=4", "DELETE FROM Station WHERE station_ID=4"},
    {Engine::SQLite, "DELETE Bus.*, Bus.bus_ID FROM Bus WHERE Bus.bus_ID=5", "DELETE FROM Bus WHERE Bus.bus_ID=5"},
    {Engine::PostgreSQL, "DELETE Time.* FROM [Time] WHERE Time.time_ID=1",
     "DELETE FROM \"time\" WHERE \"time\".\"time_id\"=1"},
    {Engine::SQLite, "UPDATE [Time] SET [Time].bus_ID=1,[Time].[time]=2 WHERE Time.time_ID=3",
     "UPDATE [Time] SET bus_ID=1,[time]=2 WHERE Time.time_ID=3"},
    {Engine::PostgreSQL, "UPDATE Path SET Path.[start/end station_ID]=1, Path.[time]=2 WHERE Path.path_ID=3",
     "UPDATE \"path\" SET \"start/end station_id\"=1, \"time\"=2 WHERE \"path\".\"path_id\"=3"},
    {Engine::SQLite, "SELECT TOP 1 Bus.bus_ID FROM Bus ORDER BY Bus.bus_ID DESC;",
     "SELECT Bus.bus_ID FROM Bus ORDER BY Bus.bus_ID DESC LIMIT 1"},
    {Engine::SQLite, "SELECT Race.race_ID, Str(Race.race_ID)+') '+Race.description FROM Race",
     "SELECT Race.race_ID, (CASE WHEN (Race.race_ID) >= 0 THEN ' ' ELSE '' END || (Race.race_ID))||') '||"
     "Race.description AS Expr1001 FROM Race"},
    {Engine::PostgreSQL, "SELECT Trim(Str(Bus.bus_ID))+') ' FROM Bus",
     "SELECT Trim((CASE WHEN (\"bus\".\"bus_id\") >= 0 THEN ' ' ELSE '' END || CAST((\"bus\".\"bus_id\") AS text)))"
     "||') ' AS Expr1000 FROM \"bus\""},
    // numbers keep their +
    {Engine::SQLite, "UPDATE Path SET time = Path.time + 5 WHERE path_ID=1",
     "UPDATE Path SET time = Path.time + 5 WHERE path_ID=1"},
    // mixed-case keywords and a two-blank LEFT  JOIN pass as they are
    {Engine::SQLite, "select a.name from Station AS a LEFT  JOIN Path ON a.station_ID = Path.path_ID Where x Is Null",
     "select a.name from Station AS a LEFT  JOIN Path ON a.station_ID = Path.path_ID Where x Is Null"},
    // literals are never touched, on either engine
    {Engine::SQLite, "INSERT INTO Station (name) Values('a[b]+c -- d; $$2 \\ \"q\" ''x')",
     "INSERT INTO Station (name) Values('a[b]+c -- d; $$2 \\ \"q\" ''x')"},
    {Engine::PostgreSQL, "INSERT INTO Station (name) Values('a[b]+c -- d; $$2 \\ \"q\" ''x')",
     "INSERT INTO \"station\" (\"name\") Values('a[b]+c -- d; $$2 \\ \"q\" ''x')"},
    {Engine::PostgreSQL, "SELECT name FROM Station WHERE name='[Time].time' ORDER BY name",
     "SELECT \"name\" FROM \"station\" WHERE \"name\"='[Time].time' ORDER BY \"name\""},
    // an Access driver takes the Jet text as it is
    {Engine::PassThrough, "DELETE * FROM T; whatever \"x\" + $$1", "DELETE * FROM T; whatever \"x\" + $$1"},
};

TEST(JetDialect, RewritesEachFormForItsEngine) {
    // The Jet text is printed on failure, since the loop would not otherwise tell which row went
    // wrong.
    for (const Case& c : kRewrites) EXPECT_EQ(Rewrite(c.jet, c.engine), c.expected) << c.jet;
}

// Refusing is the rule wherever a rewrite would need a guess. The rows without a note cover a
// comment, a name in double quotes, a DELETE or SET that names a table other than the statement's
// own, a TOP that is not a whole number, and brackets left open. "Path.time + 5" is accepted in
// the table above because both sides are known to be numbers; "a + b" gives no such knowledge.
TEST(JetDialect, RefusesWhatItCannotRewrite) {
    const char* const refused[] = {
        "SELECT name FROM Station; DELETE * FROM Station",  // a second statement
        "SELECT name FROM Station WHERE name='abc",          // an open literal
        "SELECT a + b FROM Station",                         // + of unknown operands
        "SELECT name + time FROM Path",                      // + of a text and a number
        "SELECT name FROM Station -- a comment",
        "SELECT \"name\" FROM Station",
        "SELECT name FROM Station WHERE station_ID=$$1",     // a placeholder left unfilled
        "DELETE Bus.* FROM Path WHERE path_ID=1",
        "UPDATE Path SET Bus.time=1",
        "SELECT TOP 1.5 name FROM Station",
        "SELECT [name FROM Station",
        "SELECT (name FROM Station",
    };
    // PassThrough is left out because it refuses nothing of this kind: the last row of kRewrites
    // sends it a semicolon, double quotes and an unfilled placeholder, and all come back
    // unchanged.
    for (Engine engine : {Engine::SQLite, Engine::PostgreSQL})
        for (const char* jet : refused) EXPECT_THROW(Rewrite(jet, engine), Refused) << jet;
}

// The name reported by the database system decides the dialect. Access speaks Jet itself, so its
// statements need no rewriting.
TEST(JetDialect, EngineComesFromTheDbmsName) {
    EXPECT_EQ(JetDialect::EngineFromDbmsName("SQLite"), Engine::SQLite);
    EXPECT_EQ(JetDialect::EngineFromDbmsName("PostgreSQL"), Engine::PostgreSQL);
    EXPECT_EQ(JetDialect::EngineFromDbmsName("ACCESS"), Engine::PassThrough);
}

}  // namespace
