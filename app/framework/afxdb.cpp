/*
 * Implements the MFC database classes over ODBC handles. CDatabase::Open and OpenCreating split a
 * connection string into attributes, adjust them for the driver and hand them to Connect, which
 * also finds the engine that Rewrite translates SQL for. CRecordset::Open runs the translated
 * query on a scrollable cursor; Fetch moves it and lets DoFieldExchange copy the row through the
 * RFX functions. A database keeps the set of its recordsets with open statements, because Close
 * must free those before it disconnects. ODBC errors are thrown as CDBException pointers, built
 * from the handle's diagnostics while the handle still exists.
 */
#include "afxdb.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <utility>
#include <vector>

namespace {

CDatabase::DataSourceChooser& Chooser() {
    static CDatabase::DataSourceChooser chooser;
    return chooser;
}

// The process's one ODBC environment, made at the first connection.
class Environment {
public:
    Environment() {
        if (!SQL_SUCCEEDED(SQLAllocHandle(SQL_HANDLE_ENV, SQL_NULL_HANDLE, &m_henv))) return;
        // The version must be set before a connection handle is allocated from the environment;
        // the driver manager refuses that allocation otherwise.
        SQLSetEnvAttr(m_henv, SQL_ATTR_ODBC_VERSION, reinterpret_cast<SQLPOINTER>(SQL_OV_ODBC3), 0);
    }
    ~Environment() {
        if (m_henv != SQL_NULL_HENV) SQLFreeHandle(SQL_HANDLE_ENV, m_henv);
    }
    static SQLHENV Get() {
        // Built once, even when the allocation fails: the constructor doesn't throw, so the null
        // handle stays and every later call throws again.
        static Environment environment;
        if (environment.m_henv == SQL_NULL_HENV)
            throw new CDBException(SQL_ERROR, "The ODBC driver manager cannot be started.",
                                   "State:HY001,Native:0,Origin:[Kestrovan]");
        return environment.m_henv;
    }

private:
    SQLHENV m_henv = SQL_NULL_HENV;
};

std::string Lower(std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

bool StartsWithNoCase(const std::string& text, const std::string& prefix) {
    return Lower(text.substr(0, prefix.size())) == Lower(prefix);
}

// One keyword=value pair of a connection string; a value in braces keeps them.
struct Attribute {
    std::string key;
    std::string value;
};

// Keeps the order, the spelling and any duplicates. "DSN=a;;PWD={x;y}" gives DSN with a and PWD
// with {x;y}: the empty part between the semicolons is skipped, and the semicolon within the
// braces doesn't end the value. A last part without '=' is dropped.
std::vector<Attribute> ParseConnect(const std::string& text) {
    std::vector<Attribute> attributes;
    std::size_t i = 0;
    while (i < text.size()) {
        std::size_t eq = text.find('=', i);
        std::size_t semicolon = text.find(';', i);
        if (eq == std::string::npos || (semicolon != std::string::npos && semicolon < eq)) {
            if (semicolon == std::string::npos) break;
            i = semicolon + 1;  // a part without '=' carries nothing
            continue;
        }
        Attribute attribute{text.substr(i, eq - i), {}};
        std::size_t end = eq + 1;
        if (end < text.size() && text[end] == '{') {
            std::size_t close = text.find('}', end);
            end = close == std::string::npos ? text.size() : close + 1;
        }
        end = std::min(text.find(';', end), text.size());
        attribute.value = text.substr(eq + 1, end - eq - 1);
        attributes.push_back(std::move(attribute));
        i = end + 1;
    }
    return attributes;
}

std::string Unbraced(const std::string& value) {
    if (value.size() >= 2 && value.front() == '{' && value.back() == '}') return value.substr(1, value.size() - 2);
    return value;
}

// The first match wins when a key is repeated. The result points into the vector, so it must not
// be kept across a push_back or Erase.
const Attribute* Find(const std::vector<Attribute>& attributes, const char* key) {
    for (const Attribute& attribute : attributes)
        if (Lower(attribute.key) == Lower(key)) return &attribute;
    return nullptr;
}

void Erase(std::vector<Attribute>& attributes, std::initializer_list<const char*> keys) {
    std::erase_if(attributes, [&](const Attribute& a) {
        return std::any_of(keys.begin(), keys.end(), [&](const char* key) { return Lower(a.key) == Lower(key); });
    });
}

std::string Join(const std::vector<Attribute>& attributes) {
    std::string text;
    // Values still have their braces from ParseConnect, so a semicolon inside one survives the
    // trip there and back.
    for (const Attribute& a : attributes) text += a.key + "=" + a.value + ";";
    return text;
}

// Removes every "PWD=..." (and "Password=...") from a text a driver reports.
std::string WithoutPassword(std::string text) {
    for (const char* key : {"pwd=", "password="}) {
        // The search runs on a lowered copy, whose positions fit the original because Lower
        // changes no length. Each round erases the key it found, so the loop ends.
        for (std::size_t at; (at = Lower(text).find(key)) != std::string::npos;) {
            std::size_t end = at + std::string(key).size();
            if (end < text.size() && text[end] == '{') end = text.find('}', end);
            end = std::min(text.find_first_of(";} \n", end), text.size());
            if (end < text.size() && text[end] == ';') ++end;
            text.erase(at, end - at);
        }
    }
    return text;
}

bool NamesDataSource(const std::vector<Attribute>& attributes) {
    for (const char* key : {"DSN", "DRIVER", "FILEDSN"}) {
        const Attribute* a = Find(attributes, key);
        // An empty value doesn't count: "DSN=" names nothing and makes CDatabase::Open ask its
        // chooser.
        if (a && !Unbraced(a->value).empty()) return true;
    }
    return false;
}

// The DRIVER line of a file data source.
std::string DriverOfFileDsn(const std::string& path) {
    std::ifstream file(path);
    for (std::string line; std::getline(file, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const std::size_t eq = line.find('=');
        if (eq == std::string::npos) continue;
        std::string key = line.substr(0, eq);
        std::erase(key, ' ');
        if (Lower(key) == "driver") return Unbraced(line.substr(line.find_first_not_of(' ', eq + 1)));
    }
    return {};
}

// The driver a connection string uses: its DRIVER, or the driver of its DSN or
// file data source.
std::string DriverOf(const std::vector<Attribute>& attributes) {
    // An explicit DRIVER outranks a file data source, which outranks a DSN. A name that isn't
    // among the configured sources yields an empty driver, for which AddDriverSettings changes
    // nothing.
    if (const Attribute* driver = Find(attributes, "DRIVER")) return Unbraced(driver->value);
    if (const Attribute* file = Find(attributes, "FILEDSN")) return DriverOfFileDsn(Unbraced(file->value));
    const Attribute* dsn = Find(attributes, "DSN");
    if (!dsn) return {};
    for (const AfxDataSource& source : AfxGetDataSources())
        if (Lower(source.name) == Lower(Unbraced(dsn->value))) return source.driver;
    return {};
}

// What the drivers need whatever the caller asked: SQLite never makes a file unless
// asked to and waits a few seconds for a busy database (its wait is about twice
// the setting); PostgreSQL speaks UTF-8 with standard strings and keeps no logs,
// which could hold the connection string. Gives back the driver's name.
std::string AddDriverSettings(std::vector<Attribute>& attributes, bool createFile) {
    const std::string driver = DriverOf(attributes);
    if (Lower(driver).find("sqlite") != std::string::npos) {
        // The caller's NoCreat is replaced, whatever it said, so that creating a file is left to
        // OpenCreating; a Timeout the caller gave is kept.
        Erase(attributes, {"NoCreat"});
        attributes.push_back({"NoCreat", createFile ? "0" : "1"});
        if (!Find(attributes, "Timeout")) attributes.push_back({"Timeout", "2500"});
    } else if (Lower(driver).find("postgres") != std::string::npos) {
        Erase(attributes, {"ConnSettings", "CommLog", "Debug", "A6", "CX"});
        // Braced because the value holds a semicolon, which would otherwise end it.
        attributes.push_back({"ConnSettings", "{SET client_encoding TO 'UTF8';SET standard_conforming_strings TO on}"});
        attributes.push_back({"CommLog", "0"});
        attributes.push_back({"Debug", "0"});
    }
    return driver;
}

std::string StripOdbcPrefix(const char* text) {
    std::string s = text ? text : "";
    if (StartsWithNoCase(s, "ODBC;")) s.erase(0, 5);
    return s;
}

CDBException* NotOpen() {
    return new CDBException(SQL_ERROR, "The database is not open.", "State:08003,Native:0,Origin:[Kestrovan]");
}

CDBException* NoData() {
    return new CDBException(AFX_SQL_ERROR_NO_DATA_FOUND, "Attempt to scroll past end or before beginning of data.", "");
}

// A statement handle that is freed on every path.
class Statement {
public:
    explicit Statement(const CDatabase& database) : m_driver(database.GetDriverName()) {
        if (!SQL_SUCCEEDED(SQLAllocHandle(SQL_HANDLE_STMT, database.m_hdbc, &m_hstmt)))
            throw CDBException::FromHandle(SQL_HANDLE_DBC, database.m_hdbc, SQL_ERROR, m_driver);
    }
    ~Statement() {
        if (m_hstmt != SQL_NULL_HSTMT) SQLFreeHandle(SQL_HANDLE_STMT, m_hstmt);
    }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    SQLHSTMT Get() const { return m_hstmt; }
    // Passes the handle to the caller, who must free it; the null left behind makes the destructor
    // do nothing.
    SQLHSTMT Release() { return std::exchange(m_hstmt, SQLHSTMT{}); }

    void Run(const std::string& sql) {
        SQLRETURN rc = SQLExecDirect(m_hstmt, reinterpret_cast<SQLCHAR*>(const_cast<char*>(sql.c_str())), SQL_NTS);
        // SQL_NO_DATA is the answer to an UPDATE or DELETE that touched no row, which isn't an
        // error.
        if (!SQL_SUCCEEDED(rc) && rc != SQL_NO_DATA) Fail(rc);
    }
    // The exception is complete before the stack unwinds; the diagnostics would be lost once the
    // destructor frees the handle.
    [[noreturn]] void Fail(SQLRETURN rc) { throw CDBException::FromHandle(SQL_HANDLE_STMT, m_hstmt, rc, m_driver); }

private:
    SQLHSTMT m_hstmt = SQL_NULL_HSTMT;
    std::string m_driver;
};

SQLHSTMT StatementOf(CFieldExchange* pFX) { return pFX->m_prs->m_hstmt; }

void CheckGetData(CFieldExchange* pFX, SQLRETURN rc) {
    if (!SQL_SUCCEEDED(rc))
        throw CDBException::FromHandle(SQL_HANDLE_STMT, StatementOf(pFX), rc, pFX->m_prs->m_pDatabase->GetDriverName());
}

}  // namespace

// Joins the diagnostic records of the handle into one exception, which the catcher must Delete. It
// must run before another ODBC call uses the handle, since such a call discards the records.
CDBException* CDBException::FromHandle(SQLSMALLINT handleType, SQLHANDLE handle, RETCODE retCode,
                                       const std::string& driver) {
    std::string error, stateNativeOrigin;
    for (SQLSMALLINT record = 1;; ++record) {
        SQLCHAR state[6] = {};
        SQLINTEGER native = 0;
        SQLSMALLINT length = 0;
        std::string message(1024, '\0');
        SQLRETURN rc = SQLGetDiagRec(handleType, handle, record, state, &native,
                                     reinterpret_cast<SQLCHAR*>(message.data()),
                                     static_cast<SQLSMALLINT>(message.size()), &length);
        // length is the full length without the terminator, so a message of 1500 bytes reports
        // 1500 against the 1024 provided and is read again into 1501.
        if (rc == SQL_SUCCESS_WITH_INFO && length >= static_cast<SQLSMALLINT>(message.size())) {
            message.assign(length + 1, '\0');
            rc = SQLGetDiagRec(handleType, handle, record, state, &native,
                               reinterpret_cast<SQLCHAR*>(message.data()),
                               static_cast<SQLSMALLINT>(message.size()), &length);
        }
        if (!SQL_SUCCEEDED(rc)) break;
        message.resize(std::min<std::size_t>(length, message.size()));
        // The origin is the run of bracketed component names that opens the text.
        std::size_t text = 0;
        // For "[A][B]no such table" this ends with text at 6: the origin becomes "[A][B]" and the
        // error "no such table". A message without brackets leaves 0, and the driver's name, if
        // known, stands in as the origin.
        while (text < message.size() && message[text] == '[') {
            std::size_t close = message.find(']', text);
            if (close == std::string::npos) break;
            text = close + 1;
        }
        if (!error.empty()) { error += "\n"; stateNativeOrigin += "\n"; }
        error += WithoutPassword(message.substr(text));
        stateNativeOrigin += "State:" + std::string(reinterpret_cast<char*>(state)) +
                             ",Native:" + std::to_string(native) + ",Origin:" +
                             (text == 0 && !driver.empty() ? "[" + driver + "]" : message.substr(0, text));
    }
    if (error.empty()) error = "The ODBC call failed with return code " + std::to_string(retCode) + ".";
    return new CDBException(retCode, CString(error), CString(stateNativeOrigin));
}

std::optional<std::string> AfxSqliteFileConnect(const std::string& path) {
    // A semicolon would end the Database value early and an empty path names no file, so neither
    // gives a connection string.
    if (path.empty() || path.find(';') != std::string::npos) return std::nullopt;
    return "DRIVER=SQLite3;Database=" + path;
}

std::vector<AfxDataSource> AfxGetDataSources() {
    std::vector<AfxDataSource> sources;
    SQLCHAR name[SQL_MAX_DSN_LENGTH + 1];
    SQLCHAR driver[512];
    SQLSMALLINT nameLength = 0, driverLength = 0;
    SQLUSMALLINT direction = SQL_FETCH_FIRST;
    // A failure ends the enumeration just as the normal end does, so the caller gets the sources
    // read so far; only a missing environment throws.
    while (SQL_SUCCEEDED(SQLDataSources(Environment::Get(), direction, name, sizeof name, &nameLength, driver,
                                        sizeof driver, &driverLength))) {
        direction = SQL_FETCH_NEXT;
        sources.push_back({reinterpret_cast<char*>(name), reinterpret_cast<char*>(driver)});
    }
    return sources;
}

CString CDBException::GetErrorText() const {
    if (m_strStateNativeOrigin.IsEmpty()) return m_strError;
    return m_strStateNativeOrigin + "\n" + m_strError;
}

// ---------------------------------------------------------------- CDatabase

void CDatabase::SetDataSourceChooser(DataSourceChooser chooser) { Chooser() = std::move(chooser); }

CDatabase::~CDatabase() { Close(); }

// FALSE means that no source was chosen; a connection that fails throws instead. ConnectDatabase
// passes "ODBC;DSN=" and "ODBC;", which lose their prefixes and leave "DSN=", so the chooser is
// asked.
BOOL CDatabase::Open(LPCTSTR lpszDSN, BOOL, BOOL, LPCTSTR lpszConnect, BOOL bUseCursorLib) {
    std::string dsn = StripOdbcPrefix(lpszDSN);
    if (!dsn.empty() && dsn.find('=') == std::string::npos) dsn = "DSN=" + dsn;
    std::string connect = dsn;
    const std::string rest = StripOdbcPrefix(lpszConnect);
    if (!rest.empty()) connect += (connect.empty() || connect.back() == ';' ? "" : ";") + rest;
    if (!NamesDataSource(ParseConnect(connect))) {
        if (!Chooser()) return FALSE;
        std::optional<std::string> chosen = Chooser()();
        if (!chosen) return FALSE;
        // The choice replaces the whole string, including what lpszConnect contributed.
        connect = StripOdbcPrefix(chosen->c_str());
    }
    std::vector<Attribute> attributes = ParseConnect(connect);
    const std::string driver = AddDriverSettings(attributes, false);
    m_bUseCursorLib = bUseCursorLib;
    Connect(Join(attributes), driver);
    return TRUE;
}

void CDatabase::OpenCreating(const std::string& connect) {
    std::vector<Attribute> attributes = ParseConnect(StripOdbcPrefix(connect.c_str()));
    const std::string driver = AddDriverSettings(attributes, true);
    Connect(Join(attributes), driver);
}

std::vector<std::string> CDatabase::GetTableNames() {
    if (!IsOpen()) throw NotOpen();
    Statement statement(*this);
    SQLRETURN rc = SQLTables(statement.Get(), nullptr, 0, nullptr, 0, nullptr, 0,
                             reinterpret_cast<SQLCHAR*>(const_cast<char*>("TABLE")), SQL_NTS);
    if (!SQL_SUCCEEDED(rc)) statement.Fail(rc);
    std::vector<std::string> names;
    while (SQL_SUCCEEDED(rc = SQLFetch(statement.Get()))) {
        SQLCHAR name[256] = {};
        SQLLEN indicator = 0;
        // Column 3 of the SQLTables result is the table name. A row whose name is null or cannot
        // be read is left out.
        if (SQL_SUCCEEDED(SQLGetData(statement.Get(), 3, SQL_C_CHAR, name, sizeof name, &indicator)) &&
            indicator != SQL_NULL_DATA)
            names.emplace_back(reinterpret_cast<char*>(name));
    }
    // The loop ends on errors too; only SQL_NO_DATA means that the list is complete.
    if (rc != SQL_NO_DATA) statement.Fail(rc);
    return names;
}

void CDatabase::Connect(const std::string& connect, const std::string& driver) {
    // Drops the present connection first, so after a failure the object is closed, not back on its
    // old database.
    Close();
    SQLHDBC hdbc = SQL_NULL_HDBC;
    if (!SQL_SUCCEEDED(SQLAllocHandle(SQL_HANDLE_DBC, Environment::Get(), &hdbc)))
        throw CDBException::FromHandle(SQL_HANDLE_ENV, Environment::Get(), SQL_ERROR);
    // This attribute and the login timeout act while connecting, so both must be set before
    // SQLDriverConnect.
    if (m_bUseCursorLib)
        SQLSetConnectAttr(hdbc, SQL_ATTR_ODBC_CURSORS, reinterpret_cast<SQLPOINTER>(SQL_CUR_USE_IF_NEEDED), 0);
    SQLSetConnectAttr(hdbc, SQL_ATTR_LOGIN_TIMEOUT, reinterpret_cast<SQLPOINTER>(15), 0);
    SQLCHAR completed[1024];
    SQLSMALLINT completedLength = 0;
    SQLRETURN rc = SQLDriverConnect(hdbc, nullptr, reinterpret_cast<SQLCHAR*>(const_cast<char*>(connect.c_str())),
                                    SQL_NTS, completed, sizeof completed, &completedLength, SQL_DRIVER_NOPROMPT);
    if (!SQL_SUCCEEDED(rc)) {
        CDBException* e = CDBException::FromHandle(SQL_HANDLE_DBC, hdbc, rc, driver);
        SQLFreeHandle(SQL_HANDLE_DBC, hdbc);
        throw e;
    }
    m_hdbc = hdbc;
    m_strDriver = driver;
    SQLCHAR dbms[128] = {};
    SQLSMALLINT dbmsLength = 0;
    SQLGetInfo(m_hdbc, SQL_DBMS_NAME, dbms, sizeof dbms, &dbmsLength);
    m_engine = JetDialect::EngineFromDbmsName(reinterpret_cast<char*>(dbms));
    m_strConnect = CString("ODBC;" + WithoutPassword(connect));
}

void CDatabase::Close() {
    if (m_hdbc == SQL_NULL_HDBC) return;
    // a driver refuses to disconnect while statements are open
    while (!m_recordsets.empty()) (*m_recordsets.begin())->FreeStatement();
    // Ends a transaction that is still open, since SQLDisconnect fails while one is; uncommitted
    // work is lost here.
    SQLEndTran(SQL_HANDLE_DBC, m_hdbc, SQL_ROLLBACK);
    SQLDisconnect(m_hdbc);
    SQLFreeHandle(SQL_HANDLE_DBC, m_hdbc);
    m_hdbc = SQL_NULL_HDBC;
    m_strConnect.Empty();
    m_engine = JetDialect::Engine::PassThrough;
}

std::string CDatabase::Rewrite(const std::string& jetSql) const {
    try {
        return JetDialect::Rewrite(jetSql, m_engine);
    } catch (const JetDialect::Refused& refused) {
        // Turns the dialect's own exception into a CDBException, so callers have one type to
        // catch, and shows the statement as the caller wrote it, before translation.
        throw new CDBException(SQL_ERROR, CString(std::string("The statement cannot be run: ") + refused.what() +
                                                  ".\n" + jetSql),
                               "State:42000,Native:0,Origin:[Kestrovan][Jet dialect]");
    }
}

void CDatabase::ExecuteSQL(LPCTSTR lpszSQL) {
    if (!IsOpen()) throw NotOpen();
    Execute(Rewrite(lpszSQL ? lpszSQL : ""));
}

void CDatabase::ExecuteNativeSQL(LPCTSTR lpszSQL) {
    if (!IsOpen()) throw NotOpen();
    Execute(lpszSQL ? lpszSQL : "");
}

void CDatabase::Execute(const std::string& sql) {
    Statement statement(*this);
    statement.Run(sql);
}

BOOL CDatabase::BeginTrans() {
    if (!IsOpen()) throw NotOpen();
    // ODBC has no call that begins a transaction: with autocommit off the next statement starts
    // one, and the mode lasts until EndTransaction.
    SQLRETURN rc = SQLSetConnectAttr(m_hdbc, SQL_ATTR_AUTOCOMMIT, reinterpret_cast<SQLPOINTER>(SQL_AUTOCOMMIT_OFF), 0);
    if (!SQL_SUCCEEDED(rc)) throw CDBException::FromHandle(SQL_HANDLE_DBC, m_hdbc, rc, m_strDriver);
    return TRUE;
}

BOOL CDatabase::CommitTrans() {
    EndTransaction(SQL_COMMIT);
    return TRUE;
}

BOOL CDatabase::Rollback() {
    EndTransaction(SQL_ROLLBACK);
    return TRUE;
}

void CDatabase::EndTransaction(SQLSMALLINT completion) {
    if (!IsOpen()) throw NotOpen();
    SQLRETURN rc = SQLEndTran(SQL_HANDLE_DBC, m_hdbc, completion);
    // Read now, because the call that turns autocommit back on would replace the diagnostics. The
    // failure is thrown only after that call, so the connection doesn't stay in manual commit
    // mode.
    CDBException* failure = SQL_SUCCEEDED(rc) ? nullptr : CDBException::FromHandle(SQL_HANDLE_DBC, m_hdbc, rc, m_strDriver);
    SQLSetConnectAttr(m_hdbc, SQL_ATTR_AUTOCOMMIT, reinterpret_cast<SQLPOINTER>(SQL_AUTOCOMMIT_ON), 0);
    if (failure) throw failure;
    // A driver can answer a commit with success on a connection the server has
    // already dropped; the transaction is then lost.
    SQLUINTEGER dead = SQL_CD_FALSE;
    // This also runs after a rollback. A driver that doesn't support the attribute fails the call,
    // and the outcome then stands as reported.
    if (SQL_SUCCEEDED(SQLGetConnectAttr(m_hdbc, SQL_ATTR_CONNECTION_DEAD, &dead, 0, nullptr)) && dead == SQL_CD_TRUE)
        throw new CDBException(SQL_ERROR, "The connection to the database was lost; the transaction was not kept.",
                               "State:08S01,Native:0,Origin:[Kestrovan]");
}

// ---------------------------------------------------------------- CRecordset

CRecordset::~CRecordset() { FreeStatement(); }

void CRecordset::FreeStatement() {
    if (m_hstmt == SQL_NULL_HSTMT) return;
    SQLFreeHandle(SQL_HANDLE_STMT, m_hstmt);
    m_hstmt = SQL_NULL_HSTMT;
    // CDatabase::Close takes the first recordset again and again until the set is empty, so a
    // statement freed without this erase would keep it looping.
    m_pDatabase->m_recordsets.erase(this);
}

void CRecordset::Open(UINT, LPCTSTR lpszSQL, DWORD) {
    if (!m_pDatabase || !m_pDatabase->IsOpen()) throw NotOpen();
    // Reopening drops the earlier result before the new statement is translated, so a refused
    // statement leaves the recordset closed.
    FreeStatement();
    const std::string sql = m_pDatabase->Rewrite(lpszSQL ? lpszSQL : "");
    Statement statement(*m_pDatabase);
    // Moving backwards and to absolute rows needs a scrollable cursor, which ODBC's forward-only
    // default isn't; it must be asked for before execution.
    SQLSetStmtAttr(statement.Get(), SQL_ATTR_CURSOR_TYPE, reinterpret_cast<SQLPOINTER>(SQL_CURSOR_STATIC), 0);
    SQLSetStmtAttr(statement.Get(), SQL_ATTR_CONCURRENCY, reinterpret_cast<SQLPOINTER>(SQL_CONCUR_READ_ONLY), 0);
    statement.Run(sql);
    SQLSMALLINT columns = 0;
    SQLRETURN rc = SQLNumResultCols(statement.Get(), &columns);
    if (!SQL_SUCCEEDED(rc)) statement.Fail(rc);
    // Until here a failure frees the statement through its destructor; from here on FreeStatement
    // is responsible, and the insert lets CDatabase::Close find it.
    m_hstmt = statement.Release();
    m_pDatabase->m_recordsets.insert(this);
    m_nResultColumns = columns;
    // Both flags set mean no rows. A statement without result columns, such as an UPDATE, stops in
    // this state, and Move then throws.
    m_bBOF = m_bEOF = TRUE;
    if (columns == 0) return;
    m_bBOF = m_bEOF = FALSE;
    Fetch(SQL_FETCH_FIRST, 0);
}

void CRecordset::Close() { FreeStatement(); }

void CRecordset::Move(long nRows, WORD wFetchType) {
    if (m_hstmt == SQL_NULL_HSTMT) throw NotOpen();
    // Moving past an end is an error only when already there: NEXT from the last row sets m_bEOF,
    // and another NEXT throws.
    if ((m_bBOF && m_bEOF) || (wFetchType == SQL_FETCH_NEXT && m_bEOF) ||
        (wFetchType == SQL_FETCH_PRIOR && m_bBOF))
        throw NoData();
    Fetch(wFetchType, nRows);
}

void CRecordset::Fetch(WORD wFetchType, long nRows) {
    const SQLLEN offset = (wFetchType == SQL_FETCH_ABSOLUTE || wFetchType == SQL_FETCH_RELATIVE) ? nRows : 0;
    SQLRETURN rc = SQLFetchScroll(m_hstmt, wFetchType, offset);
    // With no row, NEXT sets m_bEOF and clears m_bBOF, and PRIOR does the reverse. The exchange is
    // skipped, so the recordset's fields keep the values of the row read before.
    if (rc == SQL_NO_DATA) {
        const bool backwards = wFetchType == SQL_FETCH_PRIOR || (wFetchType == SQL_FETCH_RELATIVE && nRows < 0);
        const bool forwards = wFetchType == SQL_FETCH_NEXT || (wFetchType == SQL_FETCH_RELATIVE && nRows > 0);
        m_bBOF = !forwards;  // FIRST or LAST with no row: the result is empty
        m_bEOF = !backwards;
        return;
    }
    if (!SQL_SUCCEEDED(rc)) throw CDBException::FromHandle(SQL_HANDLE_STMT, m_hstmt, rc, m_pDatabase->GetDriverName());
    m_bBOF = m_bEOF = FALSE;
    // A new exchange for each row restarts the column count that the RFX functions advance.
    CFieldExchange fx;
    fx.m_prs = this;
    DoFieldExchange(&fx);
}

void CRecordset::DoFieldExchange(CFieldExchange*) {}

// ---------------------------------------------------------------- RFX

void RFX_Long(CFieldExchange* pFX, LPCTSTR, long& value) {
    if (pFX->m_nFieldType != CFieldExchange::outputColumn) return;
    SQLINTEGER data = 0;
    SQLLEN indicator = 0;
    // Columns are taken by position, not by the name argument, so the RFX calls must follow the
    // order of the SELECT list. The buffer length of 0 is ignored for a type of fixed size.
    CheckGetData(pFX, SQLGetData(StatementOf(pFX), ++pFX->m_nColumn, SQL_C_SLONG, &data, 0, &indicator));
    value = indicator == SQL_NULL_DATA ? 0 : data;
}

void RFX_Text(CFieldExchange* pFX, LPCTSTR, CString& value, int nMaxLength, int, short) {
    if (pFX->m_nFieldType != CFieldExchange::outputColumn) return;
    // Numbered once, as each SQLGetData call in the loop must ask for the same column to get its
    // next piece.
    const SQLUSMALLINT column = ++pFX->m_nColumn;
    // Drivers give sizes in bytes, and a longer text comes back cut (01004): read
    // it in pieces until the driver has given all of it.
    std::string text;
    char piece[1024];
    for (;;) {
        SQLLEN indicator = 0;
        SQLRETURN rc = SQLGetData(StatementOf(pFX), column, SQL_C_CHAR, piece, sizeof piece, &indicator);
        if (rc == SQL_NO_DATA) break;
        CheckGetData(pFX, rc);
        if (indicator == SQL_NULL_DATA) { text.clear(); break; }
        // A buffer of 1024 holds 1023 bytes and a terminator. A text of 2000 bytes first reports
        // 2000, so 1023 are taken; the next call reports the remaining 977, which fit, and the
        // loop ends.
        const bool cut = indicator == SQL_NO_TOTAL || indicator >= static_cast<SQLLEN>(sizeof piece);
        text.append(piece, cut ? sizeof piece - 1 : static_cast<std::size_t>(indicator));
        if (!cut) break;
    }
    value = CString(std::move(text));
    if (value.GetLength() > nMaxLength) value = value.Left(nMaxLength);
}

void RFX_Date(CFieldExchange* pFX, LPCTSTR, CTime& value) {
    if (pFX->m_nFieldType != CFieldExchange::outputColumn) return;
    SQL_TIMESTAMP_STRUCT data{};
    SQLLEN indicator = 0;
    CheckGetData(pFX, SQLGetData(StatementOf(pFX), ++pFX->m_nColumn, SQL_C_TYPE_TIMESTAMP, &data, sizeof data, &indicator));
    // A null column becomes a default CTime, not one made from the zeroed fields.
    value = indicator == SQL_NULL_DATA ? CTime() : CTime(data.year, data.month, data.day, data.hour, data.minute, data.second);
}
