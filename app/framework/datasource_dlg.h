// The data-source dialog, in place of the driver manager's own: the driver manager's
// data sources, the database files and file data sources of the current folder,
// Browse... for another database file, New... for a new one, or a connection
// string typed by hand, with a user and a password for drivers that need them.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "afxwin.h"

class CDataSourceDlg : public CDialog {
public:
    CDataSourceDlg();

    // Makes a new database file with the program's tables (New...); the program
    // sets it, since only it knows the schema.
    using DatabaseFileMaker = std::function<void(const std::string& path)>;
    static void SetDatabaseFileMaker(DatabaseFileMaker maker);

    // Runs the dialog: the chosen connection string, or nullopt for Cancel.
    static std::optional<std::string> Choose();

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnSelchangeSources();
    void OnBrowse();
    void OnNew();
    DECLARE_MESSAGE_MAP()

private:
    void AddSource(const std::string& label, const std::string& connect);
    void ChooseDatabaseFile(const std::string& path, const std::string& connect);

    std::vector<std::string> m_connects;  // the connection string of each list position
    std::string m_chosen;
};
