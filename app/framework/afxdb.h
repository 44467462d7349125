// The database classes over the ODBC C API: one connection (CDatabase), a
// scrollable snapshot of a query (CRecordset) whose columns are read through
// DoFieldExchange, and CDBException for every failure. All calls are the narrow
// ones with UTF-8 text: the driver manager's wide-call conversion breaks characters
// outside the Basic Multilingual Plane.
#pragma once

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "afxexcept.h"
#include "afxodbc.h"
#include "afxstr.h"
#include "jet_dialect.h"

// The return code of a move that finds no row (MFC's AFX_SQL_ERROR_NO_DATA_FOUND);
// every other failure carries the ODBC return code of the failing call.
constexpr RETCODE AFX_SQL_ERROR_NO_DATA_FOUND = 1013;
constexpr UINT AFX_DB_USE_DEFAULT_TYPE = 0xFFFFFFFF;

class CDBException : public CException {
public:
    CDBException(RETCODE retCode, CString error, CString stateNativeOrigin)
        : m_nRetCode(retCode), m_strError(std::move(error)),
          m_strStateNativeOrigin(std::move(stateNativeOrigin)) {}

    // Every diagnostic record of the handle that failed, in order; a record whose
    // text names no component takes the driver's name as its origin.
    static CDBException* FromHandle(SQLSMALLINT handleType, SQLHANDLE handle, RETCODE retCode,
                                    const std::string& driver = {});

    // True when the failure is only the end of the result.
    bool IsNoData() const { return m_nRetCode == AFX_SQL_ERROR_NO_DATA_FOUND; }
    CString GetErrorText() const override;

    RETCODE m_nRetCode;
    CString m_strError;             // the drivers' texts, one line per record
    CString m_strStateNativeOrigin; // "State:S,Native:N,Origin:[..][..]", one line per record
};

// A data source the driver manager knows (user and system DSNs).
struct AfxDataSource {
    std::string name;
    std::string driver;  // the driver's description, as the driver manager gives it
};
std::vector<AfxDataSource> AfxGetDataSources();

// The connection string of an SQLite database file; nullopt when the path cannot be
// named in one (the SQLite driver takes no braces, so a ';' would end the name).
std::optional<std::string> AfxSqliteFileConnect(const std::string& path);

class CDatabase {
public:
    CDatabase() = default;
    CDatabase(const CDatabase&) = delete;
    CDatabase& operator=(const CDatabase&) = delete;
    virtual ~CDatabase();

    // Connects. A connect string that names no data source asks the chooser
    // installed with SetDataSourceChooser; without one, or when it is cancelled,
    // returns FALSE. A driver's refusal raises CDBException.
    BOOL Open(LPCTSTR lpszDSN, BOOL bExclusive = FALSE, BOOL bReadOnly = FALSE,
              LPCTSTR lpszConnect = "ODBC;", BOOL bUseCursorLib = TRUE);
    // Connects to a full connection string like Open, but lets SQLite make the
    // database file when it does not exist yet; Open never makes one.
    void OpenCreating(const std::string& connect);
    void Close();
    BOOL IsOpen() const { return m_hdbc != SQL_NULL_HDBC; }
    // The connect string in use, without its password.
    const CString& GetConnect() const { return m_strConnect; }
    // The names of the database's tables, as the driver reports them.
    std::vector<std::string> GetTableNames();

    // Runs one Jet statement.
    void ExecuteSQL(LPCTSTR lpszSQL);
    // Runs SQL text as it is, without the Jet rewriting (schema creation).
    void ExecuteNativeSQL(LPCTSTR lpszSQL);

    BOOL BeginTrans();
    BOOL CommitTrans();
    BOOL Rollback();

    using DataSourceChooser = std::function<std::optional<std::string>()>;
    // Answers a connection request that names no data source: a full connection
    // string, or nullopt when the operator cancels.
    static void SetDataSourceChooser(DataSourceChooser chooser);

    JetDialect::Engine GetEngine() const { return m_engine; }
    const std::string& GetDriverName() const { return m_strDriver; }
    // The text sent to the driver for a Jet statement.
    std::string Rewrite(const std::string& jetSql) const;

    SQLHDBC m_hdbc = SQL_NULL_HDBC;

private:
    void Connect(const std::string& connect, const std::string& driver);
    void EndTransaction(SQLSMALLINT completion);
    void Execute(const std::string& sql);

    BOOL m_bUseCursorLib = TRUE;
    std::string m_strDriver;
    // Recordsets with a statement on this connection, closed with it.
    std::set<class CRecordset*> m_recordsets;
    friend class CRecordset;

    JetDialect::Engine m_engine = JetDialect::Engine::PassThrough;
    CString m_strConnect;
};

class CRecordset;

// Carries one call of DoFieldExchange: each RFX_ call with output columns reads
// the next result column of the current row.
class CFieldExchange {
public:
    enum FieldType { noFieldType = -1, outputColumn = 0 };
    void SetFieldType(UINT nFieldType) { m_nFieldType = static_cast<int>(nFieldType); }

    CRecordset* m_prs = nullptr;
    int m_nFieldType = noFieldType;
    SQLUSMALLINT m_nColumn = 0;  // the result column the last RFX_ call read
};

class CDBVariant {
public:
    CDBVariant() = default;
    virtual ~CDBVariant() = default;
    DWORD m_dwType = 0;  // DBVT_NULL: the program never sets a type
    long m_lVal = 0;
};

// A query's result as a snapshot: a scrollable static cursor.
class CRecordset {
public:
    enum OpenType { dynaset, snapshot, forwardOnly, dynamic };
    enum OpenOptions { none = 0 };

    explicit CRecordset(CDatabase* pDatabase = nullptr) : m_pDatabase(pDatabase) {}
    CRecordset(const CRecordset&) = delete;
    CRecordset& operator=(const CRecordset&) = delete;
    virtual ~CRecordset();

    // Runs the Jet query and fetches its first row, if there is one.
    virtual void Open(UINT nOpenType = AFX_DB_USE_DEFAULT_TYPE, LPCTSTR lpszSQL = nullptr,
                      DWORD dwOptions = none);
    virtual void Close();
    BOOL IsOpen() const { return m_hstmt != SQL_NULL_HSTMT; }

    // Moves and reads the row there; a move with no row to go to raises
    // CDBException with AFX_SQL_ERROR_NO_DATA_FOUND.
    void Move(long nRows, WORD wFetchType = SQL_FETCH_RELATIVE);
    void MoveFirst() { Move(1, SQL_FETCH_FIRST); }
    void MoveNext() { Move(1, SQL_FETCH_NEXT); }
    void MovePrev() { Move(-1, SQL_FETCH_PRIOR); }
    void MoveLast() { Move(-1, SQL_FETCH_LAST); }
    BOOL IsBOF() const { return m_bBOF; }
    BOOL IsEOF() const { return m_bEOF; }

    // The number of columns of the result.
    short GetODBCFieldCount() const { return m_nResultColumns; }

    virtual void DoFieldExchange(CFieldExchange* pFX);

    BOOL m_bBOF = TRUE;
    BOOL m_bEOF = TRUE;
    UINT m_nFields = 0;
    CDatabase* m_pDatabase;
    SQLHSTMT m_hstmt = SQL_NULL_HSTMT;

private:
    friend class CDatabase;
    void Fetch(WORD wFetchType, long nRows);
    void FreeStatement();

    short m_nResultColumns = 0;
};

void RFX_Long(CFieldExchange* pFX, LPCTSTR szName, long& value);
// Reads the whole text and keeps at most nMaxLength characters, never cutting a
// character in two.
void RFX_Text(CFieldExchange* pFX, LPCTSTR szName, CString& value, int nMaxLength = 255,
              int nColumnType = SQL_VARCHAR, short nScale = 0);
void RFX_Date(CFieldExchange* pFX, LPCTSTR szName, CTime& value);
