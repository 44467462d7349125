// The editing steps shared by the screens that keep one table of named rows
// (stations, bus types): a list of the names, an edit box for a new name, Add, Edit
// and Delete guarded by a uniqueness test and a reference test.
#pragma once

#include "afxwin.h"
#include "list_routines.h"

struct NamedTableSql {
    const char* list;              // record ID and name, in list order
    const char* listSpec;
    const char* uniqueTest;        // "$$$": the escaped name
    const char* uniqueSpec;
    const char* add;               // "$$$": the escaped name
    const char* findAdded;         // "$$$": the escaped name
    const char* findSpec;
    const char* edit;              // "$$1": the escaped name, "$$2": the record ID
    const char* referenceTest;     // "$$$": the record ID
    const char* referenceSpec;
    const char* deleteStatement;   // the record ID is appended
};

// One such screen: its statements, its module-level state and its own routines.
struct NamedTableScreen {
    const NamedTableSql& sql;
    CWnd*& list;
    CWnd*& edit;
    IdTable& ids;
    void (*fillList)();
    bool (*checkSelected)();
    void (*selectById)(long id);
};

void AddNamedRow(const NamedTableScreen& screen);
void EditNamedRow(const NamedTableScreen& screen);
void DeleteNamedRow(const NamedTableScreen& screen);
