// The program: the application object and then the connection, constructed in that
// order and destroyed in the reverse one, then the framework's entry.
#include "afxdb.h"
#include "afxwin.h"
#include "app/connect.h"
#include "app/main_app.h"

CMainApp theApp;
CDatabase theDatabase;

int main(int argc, char** argv) {
    InstallDataSourceDialog();
    return AfxWinMain(argc, argv);
}
