/*
 * Carries out Add, Edit and Delete on the statements, controls and routines of the screen it is
 * given. Each step runs its tests first, writes to the database, refills the list from it and then
 * sets the selection again.
 */
#include "named_table.h"

#include "query_recordset.h"
#include "screen_patterns.h"

namespace {

// The name typed into the edit box, escaped, once it is not empty and not taken.
bool ReadNewName(const NamedTableScreen& screen, CString& name) {
    name = ReadEditText(screen.edit);
    if (name.IsEmpty()) return false;
    // Escaped before the uniqueness test, so the test compares the same text that is stored later.
    EscapeQuotes(name);
    return CheckUnique(FillTemplate(screen.sql.uniqueTest, {name}), screen.sql.uniqueSpec);
}

}  // namespace

void AddNamedRow(const NamedTableScreen& screen) {
    CString name;
    if (!ReadNewName(screen, name)) return;
    theDatabase.ExecuteSQL(FillTemplate(screen.sql.add, {name}));
    screen.fillList();
    screen.edit->SetWindowText("");
    // The insert gives back no ID, so the new row is looked up by its name.
    screen.selectById(FindRecordId(FillTemplate(screen.sql.findAdded, {name}), screen.sql.findSpec));
}

void EditNamedRow(const NamedTableScreen& screen) {
    if (!screen.checkSelected()) return;
    // Read before the refill, which clears the selection and replaces the ID table.
    const int id = SelectedRecordId(screen.list, screen.ids);
    CString name;
    if (!ReadNewName(screen, name)) return;
    theDatabase.ExecuteSQL(FillTemplate(screen.sql.edit, {name, IntToText(id, 10)}));
    screen.fillList();
    screen.edit->SetWindowText("");
    screen.selectById(id);
}

void DeleteNamedRow(const NamedTableScreen& screen) {
    if (!screen.checkSelected()) return;
    const int id = SelectedRecordId(screen.list, screen.ids);
    if (IsReferenced(FillTemplate(screen.sql.referenceTest, {IntToText(id, 10)}), screen.sql.referenceSpec)) return;
    theDatabase.ExecuteSQL(CString(screen.sql.deleteStatement) + IntToText(id, 10));
    KeepPositionAfterDelete(screen.list, screen.fillList);
}
