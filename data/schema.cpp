/*
 * Creates the program's tables with statements in the engine's own SQL, chosen by the engine of
 * the open connection, and can add a sample network written as Jet statements. HasSchema tells a
 * caller beforehand whether tables of these names exist; CreateSchema does not ask.
 * CreateSqliteDatabase goes from a path to an open database and takes the file away again if the
 * tables cannot be made. The links between tables are plain integer columns without foreign keys,
 * so the database itself does not refuse an ID that has no row.
 */
#include "schema.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

namespace {

// Kept in lower case because HasSchema compares them with lowered names. A table added to one of
// the schema lists needs its entry here and in the other list too.
const char* const kTables[] = {"type", "station", "path", "race", "race items", "bus", "time"};

// IDs never come back after a delete (AUTOINCREMENT); text takes at most 255
// characters and compares without regard to letter case; a long takes 32 bits.
const char* const kSqliteSchema[] = {
    "CREATE TABLE Type (busType_ID INTEGER PRIMARY KEY AUTOINCREMENT,"
    " name TEXT COLLATE NOCASE CHECK (length(name) <= 255))",
    "CREATE TABLE Station (station_ID INTEGER PRIMARY KEY AUTOINCREMENT,"
    " name TEXT COLLATE NOCASE CHECK (length(name) <= 255))",
    "CREATE TABLE Path (path_ID INTEGER PRIMARY KEY AUTOINCREMENT,"
    " [start/end station_ID] INTEGER CHECK ([start/end station_ID] BETWEEN -2147483648 AND 2147483647),"
    " [end/start station_ID] INTEGER CHECK ([end/start station_ID] BETWEEN -2147483648 AND 2147483647),"
    " time INTEGER CHECK (time BETWEEN -2147483648 AND 2147483647))",
    "CREATE TABLE Race (race_ID INTEGER PRIMARY KEY AUTOINCREMENT,"
    " description TEXT COLLATE NOCASE CHECK (length(description) <= 255))",
    "CREATE TABLE [Race items] (race_ID INTEGER CHECK (race_ID BETWEEN -2147483648 AND 2147483647),"
    " path_ID INTEGER CHECK (path_ID BETWEEN -2147483648 AND 2147483647))",
    "CREATE TABLE Bus (bus_ID INTEGER PRIMARY KEY AUTOINCREMENT,"
    " busType_ID INTEGER CHECK (busType_ID BETWEEN -2147483648 AND 2147483647),"
    " race_ID INTEGER CHECK (race_ID BETWEEN -2147483648 AND 2147483647))",
    "CREATE TABLE [Time] (time_ID INTEGER PRIMARY KEY AUTOINCREMENT,"
    " bus_ID INTEGER CHECK (bus_ID BETWEEN -2147483648 AND 2147483647),"
    " time INTEGER CHECK (time BETWEEN -2147483648 AND 2147483647))",
};

// Names in lower case, as the adapter writes them; a nondeterministic ICU
// collation at the second strength ignores letter case.
const char* const kPostgresSchema[] = {
    "CREATE COLLATION IF NOT EXISTS kestrovan_nocase"
    " (provider = icu, locale = 'und-u-ks-level2', deterministic = false)",
    "CREATE TABLE type (bustype_id integer GENERATED ALWAYS AS IDENTITY PRIMARY KEY,"
    " name varchar(255) COLLATE kestrovan_nocase)",
    "CREATE TABLE station (station_id integer GENERATED ALWAYS AS IDENTITY PRIMARY KEY,"
    " name varchar(255) COLLATE kestrovan_nocase)",
    "CREATE TABLE path (path_id integer GENERATED ALWAYS AS IDENTITY PRIMARY KEY,"
    " \"start/end station_id\" integer, \"end/start station_id\" integer, time integer)",
    "CREATE TABLE race (race_id integer GENERATED ALWAYS AS IDENTITY PRIMARY KEY,"
    " description varchar(255) COLLATE kestrovan_nocase)",
    "CREATE TABLE \"race items\" (race_id integer, path_id integer)",
    "CREATE TABLE bus (bus_id integer GENERATED ALWAYS AS IDENTITY PRIMARY KEY,"
    " bustype_id integer, race_id integer)",
    "CREATE TABLE \"time\" (time_id integer GENERATED ALWAYS AS IDENTITY PRIMARY KEY,"
    " bus_id integer, time integer)",
};

// Jet statements, as the program writes them; IDs count from 1 in a new database.
const char* const kSample[] = {
    "INSERT INTO Station (name) Values('Київ')",          // 1
    "INSERT INTO Station (name) Values('Zürich')",        // 2
    "INSERT INTO Station (name) Values('Αθήνα')",         // 3
    "INSERT INTO Station (name) Values('North Gate')",    // 4
    "INSERT INTO Station (name) Values('Harbour')",       // 5
    "INSERT INTO Station (name) Values('Old Town')",      // 6
    "INSERT INTO Station (name) Values('Łódź Fabryczna')",  // 7
    "INSERT INTO Station (name) Values('Central Square')",  // 8
    "INSERT INTO Station (name) Values('Airport')",       // 9
    "INSERT INTO Station (name) Values('Riverside')",     // 10
    "INSERT INTO Station (name) Values('São Bento')",     // 11
    "INSERT INTO Station (name) Values('University')",    // 12
    "INSERT INTO Path ([start/end station_ID],[end/start station_ID],[time]) Values(8,4,12)",   // 1
    "INSERT INTO Path ([start/end station_ID],[end/start station_ID],[time]) Values(8,6,7)",    // 2
    "INSERT INTO Path ([start/end station_ID],[end/start station_ID],[time]) Values(6,5,9)",    // 3
    "INSERT INTO Path ([start/end station_ID],[end/start station_ID],[time]) Values(8,9,35)",   // 4
    "INSERT INTO Path ([start/end station_ID],[end/start station_ID],[time]) Values(4,12,10)",  // 5
    "INSERT INTO Path ([start/end station_ID],[end/start station_ID],[time]) Values(12,10,8)",  // 6
    "INSERT INTO Path ([start/end station_ID],[end/start station_ID],[time]) Values(10,5,14)",  // 7
    "INSERT INTO Path ([start/end station_ID],[end/start station_ID],[time]) Values(1,7,240)",  // 8
    "INSERT INTO Path ([start/end station_ID],[end/start station_ID],[time]) Values(2,11,300)", // 9
    "INSERT INTO Path ([start/end station_ID],[end/start station_ID],[time]) Values(3,1,180)",  // 10
    "INSERT INTO Race (description) Values('Airport express')",  // 1
    "INSERT INTO Race (description) Values('Harbour ring')",     // 2
    "INSERT INTO Race (description) Values('Night line')",       // 3
    "INSERT INTO [Race items] (race_ID,path_ID) Values(1,4)",
    "INSERT INTO [Race items] (race_ID,path_ID) Values(2,2)",
    "INSERT INTO [Race items] (race_ID,path_ID) Values(2,3)",
    "INSERT INTO [Race items] (race_ID,path_ID) Values(2,7)",
    "INSERT INTO [Race items] (race_ID,path_ID) Values(2,6)",
    "INSERT INTO [Race items] (race_ID,path_ID) Values(2,5)",
    "INSERT INTO [Race items] (race_ID,path_ID) Values(2,1)",
    "INSERT INTO [Race items] (race_ID,path_ID) Values(3,1)",
    "INSERT INTO [Race items] (race_ID,path_ID) Values(3,5)",
    "INSERT INTO Type (name) Values('Articulated 18 m')",  // 1
    "INSERT INTO Type (name) Values('Standard 12 m')",     // 2
    "INSERT INTO Type (name) Values('Midibus')",           // 3
    "INSERT INTO Bus (busType_ID,race_ID) Values(1,1)",    // 1
    "INSERT INTO Bus (busType_ID,race_ID) Values(2,2)",    // 2
    "INSERT INTO Bus (busType_ID,race_ID) Values(2,2)",    // 3
    "INSERT INTO Bus (busType_ID,race_ID) Values(3,3)",    // 4
    "INSERT INTO [Time] (bus_ID,[time]) Values(1,330)",    // 05:30
    "INSERT INTO [Time] (bus_ID,[time]) Values(1,390)",
    "INSERT INTO [Time] (bus_ID,[time]) Values(1,1080)",
    "INSERT INTO [Time] (bus_ID,[time]) Values(2,420)",
    "INSERT INTO [Time] (bus_ID,[time]) Values(2,450)",
    "INSERT INTO [Time] (bus_ID,[time]) Values(3,435)",
    "INSERT INTO [Time] (bus_ID,[time]) Values(4,1410)",   // 23:30
    "INSERT INTO [Time] (bus_ID,[time]) Values(4,75)",     // 01:15
};

std::string Lower(std::string text) {
    // The cast to unsigned char is needed because tolower is undefined for negative values, which
    // the bytes of non-ASCII names can be where char is signed.
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

}  // namespace

// One matching name is enough, so a database that holds only some of the tables also gives true.
// Letter case does not matter: "Race items" and "race items" both match. Tables with other names
// are ignored.
bool HasSchema(CDatabase& database) {
    const std::vector<std::string> names = database.GetTableNames();
    return std::any_of(names.begin(), names.end(), [](const std::string& name) {
        return std::find(std::begin(kTables), std::end(kTables), Lower(name)) != std::end(kTables);
    });
}

// Runs everything in one transaction. SQLite and PostgreSQL both roll back table creation too, so
// a failure halfway, even in the sample rows, leaves no part of the schema behind. The database
// must be open, and the caller must not have begun a transaction of its own.
void CreateSchema(CDatabase& database, bool withSample) {
    database.BeginTrans();
    try {
        // The statements run in array order, which matters for PostgreSQL: the collation comes
        // first because the tables after it name it. They are in the engine's own SQL already and
        // so go through ExecuteNativeSQL.
        if (database.GetEngine() == JetDialect::Engine::PostgreSQL)
            for (const char* sql : kPostgresSchema) database.ExecuteNativeSQL(sql);
        else
            for (const char* sql : kSqliteSchema) database.ExecuteNativeSQL(sql);
        // These are Jet statements and so go through ExecuteSQL, as the screens' own do. They
        // refer to earlier rows by number, so their order must not change: Path (8,4,12) joins the
        // eighth station inserted, Central Square, to the fourth, North Gate. A row put in the
        // middle would shift the IDs that later statements rely on.
        if (withSample)
            for (const char* sql : kSample) database.ExecuteSQL(sql);
    } catch (CDBException*) {
        // A rollback that fails as well must not hide the first error, so its exception ends here.
        try {
            database.Rollback();
        } catch (CDBException* e) {
            // These exceptions are thrown as pointers, so the handler that ends one has to free
            // it.
            e->Delete();
        }
        // Passes on the exception that stopped the creation; the caller then has to free it with
        // Delete.
        throw;
    }
    // Outside the try block, so a failed commit goes to the caller without a rollback.
    database.CommitTrans();
}

void CreateSqliteDatabase(CDatabase& database, const std::string& path) {
    std::error_code error;
    // Empty when the path cannot be turned into a connection text.
    const std::optional<std::string> connect = AfxSqliteFileConnect(path);
    // Tested before the opening because the failure path below deletes the file: only a path where
    // no file was found may get that far. With the error_code form, a failed check does not throw
    // but counts as no file found.
    if (!connect || std::filesystem::exists(path, error))
        throw new CDBException(SQL_ERROR, CString("A new database cannot be made as \"" + path + "\": the file exists"
                                                  " or the name is not usable."),
                               "State:HY000,Native:0,Origin:[Kestrovan]");
    // From here on the connection is open, and it stays open for the caller when the tables are
    // made.
    database.OpenCreating(*connect);
    try {
        CreateSchema(database, false);
    } catch (CDBException*) {
        // Closed before the removal, because an open file cannot be deleted on every platform, and
        // so that the connection does not outlive its file.
        database.Close();
        // The error_code form does not throw when the removal fails, so the rethrow below still
        // carries the reason for the failure.
        std::filesystem::remove(path, error);
        throw;
    }
}
