kestrovan_test(cstring_test SOURCES framework/cstring_test.cpp)
