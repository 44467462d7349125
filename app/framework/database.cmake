# The database side of the framework: the ODBC classes and the Jet dialect adapter.
list(APPEND KESTROVAN_FRAMEWORK_SOURCES afxdb.cpp jet_dialect.cpp)
