/*
 * Opens theDatabase on a source the operator picks. InstallDataSourceDialog must run first: the
 * open below names no source, and CDatabase::Open returns FALSE when no chooser is installed.
 */
#include "app/connect.h"

#include "afxdb.h"
#include "datasource_dlg.h"
#include "query_recordset.h"
#include "schema.h"

void InstallDataSourceDialog() {
    CDatabase::SetDataSourceChooser(CDataSourceDlg::Choose);
    CDataSourceDlg::SetDatabaseFileMaker([](const std::string& path) {
        CDatabase database;
        CreateSqliteDatabase(database, path);
    });
}

void ConnectDatabase() {
    try {
        // No data source named: the operator chooses one in the data-source dialog.
        theDatabase.Open("ODBC;DSN=", FALSE, FALSE, "ODBC;", TRUE);
    } catch (CDBException* e) {
        // A failed connection throws, while a cancelled choice only returns FALSE and shows
        // nothing.
        AfxMessageBox(e->m_strStateNativeOrigin + "\n" + e->m_strError, MB_OK);
        e->Delete();
    }
}
