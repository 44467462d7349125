# The database side: the adapter alone, then everything that runs on a database
# (run on SQLite and again on PostgreSQL).
add_library(kestrovan_test_database STATIC support/test_database.cpp)
target_include_directories(kestrovan_test_database PUBLIC ${CMAKE_CURRENT_SOURCE_DIR}/support)
target_link_libraries(kestrovan_test_database PUBLIC kestrovan_data kestrovan_test_main)

kestrovan_test(jet_dialect_test SOURCES database/jet_dialect_test.cpp)
kestrovan_test(database_test DATABASE
    SOURCES database/statements_test.cpp database/recordset_test.cpp database/connection_test.cpp
    LIBS kestrovan_test_database)
kestrovan_test(list_routines_test DATABASE SOURCES database/list_routines_test.cpp LIBS kestrovan_test_database)

kestrovan_test(tools_test DATABASE SOURCES database/tools_test.cpp LIBS kestrovan_test_database)
target_compile_definitions(tools_test PRIVATE KESTROVAN_INITDB="$<TARGET_FILE:kestrovan-initdb>"
    KESTROVAN_SQL="$<TARGET_FILE:kestrovan-sql>")
add_dependencies(tools_test kestrovan-initdb kestrovan-sql)
