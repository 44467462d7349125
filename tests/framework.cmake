# The screen driver (tests/support) serves every test through the tests' main.
find_package(Qt6 REQUIRED COMPONENTS Test)
target_sources(kestrovan_test_main PRIVATE support/screen_driver.cpp)
target_include_directories(kestrovan_test_main PUBLIC ${CMAKE_CURRENT_SOURCE_DIR}/support)
target_link_libraries(kestrovan_test_main PUBLIC Qt6::Test)

kestrovan_test(cstring_test SOURCES framework/cstring_test.cpp)
kestrovan_test(resource_test SOURCES framework/resource_test.cpp)
kestrovan_test(controls_test SOURCES framework/controls_test.cpp)
kestrovan_test(dialog_test SOURCES framework/dialog_test.cpp)
kestrovan_test(main_screen_test DATABASE SOURCES framework/main_screen_test.cpp LIBS kestrovan_app kestrovan_test_database)
