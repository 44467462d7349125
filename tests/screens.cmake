kestrovan_test(screens_test DATABASE SOURCES screens/named_table_screens_test.cpp
    LIBS kestrovan_screens kestrovan_test_database)
