// The program: the application object, then the framework's entry.
#include "afxwin.h"
#include "app/main_app.h"

CMainApp theApp;

int main(int argc, char** argv) { return AfxWinMain(argc, argv); }
