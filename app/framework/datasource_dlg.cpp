/*
 * Offers a list of connection strings and returns the one the user settles on. OnInitDialog fills
 * the list from the driver manager and the current folder, while Browse and New add one entry each
 * and select it. Selecting an entry copies its string into an edit field, and OnOK reads that
 * field, not the list, so text changed by hand wins. The list box and m_connects must stay in
 * step, because a list position is used directly as an index into the vector.
 */
#include "datasource_dlg.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "afxdb.h"

namespace {

constexpr int IDD_DATASOURCE = 30000;
constexpr int IDC_SOURCES = 30001;
constexpr int IDC_CONNECT = 30002;
constexpr int IDC_BROWSE = 30003;
constexpr int IDC_NEW = 30004;
constexpr int IDC_USER = 30005;
constexpr int IDC_PASSWORD = 30006;

const char* const kDatabaseFilter = "SQLite database files (*.db *.sqlite *.sqlite3);;All files (*)";

// The static is built on first call, so a maker can be set from any initializer without depending
// on the order in which globals are constructed.
CDataSourceDlg::DatabaseFileMaker& FileMaker() {
    static CDataSourceDlg::DatabaseFileMaker maker;
    return maker;
}

// The 16 bytes compared include the closing zero. A file that cannot be opened or is shorter than
// 16 bytes fails the read and counts as no database, and so does an empty file.
bool IsSqliteFile(const std::filesystem::path& path) {
    static const char header[16] = {'S', 'Q', 'L', 'i', 't', 'e', ' ', 'f', 'o', 'r', 'm', 'a', 't', ' ', '3', '\0'};
    char start[16] = {};
    std::ifstream file(path, std::ios::binary);
    return file.read(start, sizeof start) && std::equal(start, start + 16, header);
}

// A value of a connection string, in braces when it holds what would end it.
std::string ConnectValue(const std::string& value) {
    // The value must not be empty, since front() and back() are read. As an example, a;b}c comes
    // out as {a;b}}c}, with the inner closing brace doubled so that it does not end the value.
    if (value.find_first_of(";{}=") == std::string::npos && value.front() != ' ' && value.back() != ' ') return value;
    std::string braced = "{";
    for (char c : value) braced += c == '}' ? std::string("}}") : std::string(1, c);
    return braced + "}";
}

CString TextOf(CWnd* control) {
    CString text;
    control->GetWindowText(text);
    return text;
}

}  // namespace

BEGIN_MESSAGE_MAP(CDataSourceDlg, CDialog)
    ON_LBN_SELCHANGE(IDC_SOURCES, OnSelchangeSources)
    ON_BN_CLICKED(IDC_BROWSE, OnBrowse)
    ON_BN_CLICKED(IDC_NEW, OnNew)
END_MESSAGE_MAP()

CDataSourceDlg::CDataSourceDlg() : CDialog(IDD_DATASOURCE, nullptr) {}

// The maker must be set before New is used, because calling an empty std::function throws
// std::bad_function_call.
void CDataSourceDlg::SetDatabaseFileMaker(DatabaseFileMaker maker) { FileMaker() = std::move(maker); }

std::optional<std::string> CDataSourceDlg::Choose() {
    CDataSourceDlg dialog;
    if (dialog.DoModal() != IDOK) return std::nullopt;
    return dialog.m_chosen;
}

BOOL CDataSourceDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    for (const AfxDataSource& source : AfxGetDataSources())
        AddSource(source.name + " (" + source.driver + ")", "DSN=" + ConnectValue(source.name));

    namespace fs = std::filesystem;
    std::vector<fs::path> files;
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(fs::current_path(), error)) {
        if (entry.is_regular_file(error)) files.push_back(entry.path());
    }
    // Directory iteration has no specified order, so sorting keeps the list the same from run to
    // run.
    std::sort(files.begin(), files.end());
    for (const fs::path& file : files) {
        if (file.extension() == ".dsn")
            AddSource(file.filename().string() + " (file data source)", "FILEDSN=" + ConnectValue(file.string()));
        else if (const auto connect = AfxSqliteFileConnect(file.string()); connect && IsSqliteFile(file))
            AddSource(file.filename().string() + " (database file)", *connect);
    }
    return TRUE;
}

void CDataSourceDlg::AddSource(const std::string& label, const std::string& connect) {
    // Inserting at m_connects.size() puts the label at the index its string gets on the next line.
    // LB_ADDSTRING could place it elsewhere in a sorted list box.
    GetDlgItem(IDC_SOURCES)->SendMessage(LB_INSERTSTRING, m_connects.size(), reinterpret_cast<LPARAM>(label.c_str()));
    m_connects.push_back(connect);
}

void CDataSourceDlg::OnSelchangeSources() {
    const LRESULT position = GetDlgItem(IDC_SOURCES)->SendMessage(LB_GETCURSEL);
    // LB_GETCURSEL gives a negative value when nothing is selected, which must not index the
    // vector.
    if (position >= 0) GetDlgItem(IDC_CONNECT)->SetWindowText(m_connects[position].c_str());
}

// Shows the file in the list, chosen, with its connection string.
void CDataSourceDlg::ChooseDatabaseFile(const std::string& path, const std::string& connect) {
    AddSource(std::filesystem::path(path).filename().string() + " (database file)", connect);
    GetDlgItem(IDC_SOURCES)->SendMessage(LB_SETCURSEL, m_connects.size() - 1);
    // In Win32, LB_SETCURSEL sends no LBN_SELCHANGE, so the field is filled here and not through
    // OnSelchangeSources.
    GetDlgItem(IDC_CONNECT)->SetWindowText(connect.c_str());
}

void CDataSourceDlg::OnBrowse() {
    const std::optional<std::string> path = AfxChooseFile(false, "Open a database file", kDatabaseFilter);
    if (!path) return;
    const std::optional<std::string> connect = AfxSqliteFileConnect(*path);
    if (!connect) {
        AfxMessageBox("A database file whose path holds a semicolon cannot be opened.");
        return;
    }
    if (!IsSqliteFile(*path)) {
        AfxMessageBox("This file is not an SQLite database file.");
        return;
    }
    ChooseDatabaseFile(*path, *connect);
}

void CDataSourceDlg::OnNew() {
    const std::optional<std::string> path = AfxChooseFile(true, "Make a new database file", kDatabaseFilter);
    if (!path) return;
    if (std::filesystem::exists(*path)) {
        AfxMessageBox("That file exists already: choose a new name for the new database file.");
        return;
    }
    // The maker runs before the list changes, so if it throws, no entry is added.
    FileMaker()(*path);
    ChooseDatabaseFile(*path, *AfxSqliteFileConnect(*path));
}

void CDataSourceDlg::OnOK() {
    std::string connect = TextOf(GetDlgItem(IDC_CONNECT)).str();
    if (connect.find_first_not_of(' ') == std::string::npos) {
        AfxMessageBox("Choose a data source, or type a connection string.");
        return;
    }
    const std::string user = TextOf(GetDlgItem(IDC_USER)).str();
    const std::string password = TextOf(GetDlgItem(IDC_PASSWORD)).str();
    // The field text DSN=Lines with user ann and password a;b gives DSN=Lines;UID=ann;PWD={a;b}.
    // Empty fields add nothing.
    if (!user.empty()) connect += ";UID=" + ConnectValue(user);
    if (!password.empty()) connect += ";PWD=" + ConnectValue(password);
    m_chosen = connect;
    // The base call ends the dialog, so m_chosen is set first. The early return above leaves the
    // dialog open for another try.
    CDialog::OnOK();
}
