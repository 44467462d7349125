// Every query and statement text of the screens, filled as the screens fill them,
// run over one small network, with the rows it must give or the change it must make.
#include <algorithm>

#include "test_database.h"

namespace {

// Stations 1 North, 2 South, 3 East; paths 1 North-South 15 min, 2 South-East
// 20 min; races 1 Ring line (with path 1), 2 Airport; types 1 Standard, 2 Mini;
// buses 1 (Standard, Ring line), 2 (Mini, Airport), 3 (Standard, Airport); times
// 1 (bus 1, 05:30), 2 (bus 1, 01:15).
const char* const kFixture[] = {
    "INSERT INTO Station (name) Values('North')",
    "INSERT INTO Station (name) Values('South')",
    "INSERT INTO Station (name) Values('East')",
    "INSERT INTO Path ([start/end station_ID],[end/start station_ID],[time]) Values(1,2,15)",
    "INSERT INTO Path ([start/end station_ID],[end/start station_ID],[time]) Values(2,3,20)",
    "INSERT INTO Race (description) Values('Ring line')",
    "INSERT INTO Race (description) Values('Airport')",
    "INSERT INTO [Race items] (race_ID,path_ID) Values(1,1)",
    "INSERT INTO Type (name) Values('Standard')",
    "INSERT INTO Type (name) Values('Mini')",
    "INSERT INTO Bus (busType_ID,race_ID) Values(1,1)",
    "INSERT INTO Bus (busType_ID,race_ID) Values(2,2)",
    "INSERT INTO Bus (busType_ID,race_ID) Values(1,2)",
    "INSERT INTO [Time] (bus_ID,[time]) Values(1,330)",
    "INSERT INTO [Time] (bus_ID,[time]) Values(1,75)",
};

// One screen text and what it must do. A case with a statement checks the change it makes through
// the query after it; a case without one checks the query's own rows.
struct Case {
    // Becomes part of the test's name, so it must be unique and hold only letters, digits and
    // underscores, as GoogleTest demands of parameter names.
    const char* name;
    // Null for a case that only reads. It runs on the filled network, so a new row takes the next
    // id: TypeAdd finds its type under 3, because the fixture made 1 and 2.
    const char* statement;  // run first when set
    const char* query;      // then this query's rows are compared
    // Cells are compared as text, numbers too: the departure 01:15 is stored as 60 + 15 minutes
    // and expected as "75". An empty list means that the query must give no rows, as after
    // RaceUnlinkPath.
    TextRows rows;
    // Stays the last member, so that the cases can leave it out. A query without ORDER BY may keep
    // the default when it expects one row or none, since there is no order to get wrong.
    bool ordered = true;    // false: the query has no ORDER BY
};

// Shared by PathList and PathEdit. Station is joined twice, once for each end of a path, and the
// rows sort by the first end's name. When PathEdit turns path 2 into stations 3 and 1, its text
// becomes "East <-> North - (30 min)" and it moves ahead of path 1.
const char* const kPathList =
    "SELECT Path.path_ID, Station_1.name+' <-> '+Station_2.name+' - ('+Trim(Str(Path.time))+' min)' FROM Station AS "
    "Station_2 INNER JOIN (Station AS Station_1 INNER JOIN Path ON Station_1.station_ID = Path.[start/end station_ID]) "
    "ON Station_2.station_ID = Path.[end/start station_ID] ORDER BY Station_1.name,Station_2.name,Path.time";
// Gives the highest bus number of one type and race, which is how a bus just added is found again.
// Type 1 on race 1 matches only bus 1 in the fixture; after BusAdd inserts the same pair, the
// answer is 4. This holds only while new ids grow.
const char* const kTopBus =
    "SELECT TOP 1 Bus.bus_ID FROM Bus WHERE Bus.busType_ID=1 AND Bus.race_ID=1 ORDER BY Bus.bus_ID DESC";

// The expected rows fix rules that are easy to break. Name searches ignore case: 'standard' finds
// Standard. The duplicate path queries accept both directions: stations 2 and 1 find path 1,
// stored as 1 and 2. RaceFreePaths drops path 1, linked to race 1, and keeps path 2, whose left
// join gives Null. Times sort as numbers, 75 before 330, where text would reverse them. Str puts a
// blank before a number, so RaceList expects " 2) Airport", while the queries using Trim do not.
// In TrickyLiteral each doubled quote comes back as one.
const Case kCases[] = {
    // bus types
    {"TypeList", nullptr, "SELECT * FROM Type ORDER BY name", {{"2", "Mini"}, {"1", "Standard"}}},
    {"TypeUnique", nullptr, "SELECT name From Type WHERE name='standard'", {{"Standard"}}},
    {"TypeFind", nullptr, "SELECT busType_ID From Type WHERE name='Mini'", {{"2"}}},
    {"TypeReferenced", nullptr, "SELECT bus_ID FROM Bus WHERE busType_ID=2", {{"2"}}},
    {"TypeAdd", "INSERT INTO Type (name) Values('Double decker')", "SELECT name FROM Type WHERE busType_ID=3",
     {{"Double decker"}}},
    {"TypeEdit", "UPDATE Type SET Type.name = 'Maxi' WHERE busType_ID=2", "SELECT * FROM Type ORDER BY name",
     {{"2", "Maxi"}, {"1", "Standard"}}},
    {"TypeDelete", "DELETE * FROM Type WHERE busType_ID=2", "SELECT busType_ID FROM Type", {{"1"}}},
    // stations
    {"StationList", nullptr, "SELECT * FROM Station ORDER BY name", {{"3", "East"}, {"1", "North"}, {"2", "South"}}},
    {"StationUnique", nullptr, "SELECT name From Station WHERE name='NORTH'", {{"North"}}},
    {"StationFind", nullptr, "SELECT station_ID From Station WHERE name='South'", {{"2"}}},
    {"StationReferenced", nullptr,
     "SELECT path_ID FROM path WHERE [start/end station_ID]=2 OR [end/start station_ID]=2", {{"1"}, {"2"}}, false},
    {"StationAdd", "INSERT INTO Station (name) Values('West')", "SELECT station_ID From Station WHERE name='West'",
     {{"4"}}},
    {"StationEdit", "UPDATE Station SET Station.name = 'Nord' WHERE station_ID=1",
     "SELECT name FROM Station WHERE station_ID=1", {{"Nord"}}},
    {"StationDelete", "DELETE * FROM Station WHERE station_ID=3", "SELECT Station.* FROM Station",
     {{"1", "North"}, {"2", "South"}}, false},
    // paths
    {"PathList", nullptr, kPathList, {{"1", "North <-> South - (15 min)"}, {"2", "South <-> East - (20 min)"}}},
    {"PathStationCombo", nullptr, "SELECT Station.* FROM Station", {{"1", "North"}, {"2", "South"}, {"3", "East"}},
     false},
    {"PathDuplicateAdd", nullptr,
     "SELECT Path.path_ID FROM Path WHERE (Path.[start/end station_ID]=2 OR Path.[start/end station_ID]=1) AND "
     "(Path.[end/start station_ID]=2 OR Path.[end/start station_ID]=1) AND (Path.time=15)", {{"1"}}},
    {"PathDuplicateEdit", nullptr,
     "SELECT Path.path_ID FROM Path WHERE (Path.[start/end station_ID]=3 OR Path.[start/end station_ID]=2) AND "
     "(Path.[end/start station_ID]=3 OR Path.[end/start station_ID]=2) AND (Path.time=20);", {{"2"}}},
    {"PathAdd", "INSERT INTO Path ([start/end station_ID],[end/start station_ID],[time]) Values(3,1,25)",
     "SELECT Path.path_ID FROM Path WHERE Path.[start/end station_ID]=3 AND Path.[end/start station_ID]=1 AND "
     "Path.time=25", {{"3"}}},
    {"PathEdit",
     "UPDATE Path SET Path.[start/end station_ID]=3, Path.[end/start station_ID]=1, Path.[time]=30 WHERE "
     "Path.path_ID=2", kPathList, {{"2", "East <-> North - (30 min)"}, {"1", "North <-> South - (15 min)"}}},
    {"PathReferenced", nullptr, "SELECT [Race items].race_ID FROM [Race items] WHERE [Race items].path_ID=1", {{"1"}}},
    {"PathDelete", "DELETE Path.* FROM Path WHERE Path.path_ID=2", "SELECT path_ID FROM Path", {{"1"}}},
    // races
    {"RaceList", nullptr,
     "SELECT Race.race_ID, Str(Race.race_ID)+') '+Race.description FROM Race ORDER BY Race.description",
     {{"2", " 2) Airport"}, {"1", " 1) Ring line"}}},
    {"RaceAcceptedPaths", nullptr,
     "SELECT Path.path_ID, Station_1.name+' < - > '+Station_2.name FROM Station AS Station_2 INNER JOIN ((Station AS "
     "Station_1 INNER JOIN PAth ON Station_1.station_ID = PAth.[start/end station_ID]) INNER JOIN [Race items] ON "
     "Path.path_ID = [Race items].path_ID) ON Station_2.station_ID = Path.[end/start station_ID] WHERE [Race "
     "items].race_ID = 1 ORDER BY Station_1.name+' < - > '+Station_2.name", {{"1", "North < - > South"}}},
    {"RaceFreePaths", nullptr,
     "SELECT PAth.path_ID, Station_1.name+' < - > '+Station_2.name FROM Station AS Station_2 INNER JOIN ((Station AS "
     "Station_1 INNER JOIN PAth ON Station_1.station_ID = PAth.[start/end station_ID]) LEFT  JOIN [Race items] ON "
     "PAth.path_ID = [Race items].path_ID) ON Station_2.station_ID = PAth.[end/start station_ID] WHERE [Race "
     "items].race_ID <> 1 Or [Race items].race_ID Is Null ORDER BY Station_1.name+' < - > '+Station_2.name",
     {{"2", "South < - > East"}}},
    {"RaceUnique", nullptr, "SELECT Race.race_ID FROM Race WHERE Race.description='airport'", {{"2"}}},
    {"RaceAdd", "INSERT INTO Race (description) Values('Night')",
     "SELECT Race.race_ID FROM Race WHERE Race.description='Night'", {{"3"}}},
    {"RaceEdit", "UPDATE Race SET Race.description='Ring road' WHERE Race.race_ID=1",
     "SELECT Race.race_ID,Trim(Str(Race.race_ID))+') '+Race.description FROM Race",
     {{"1", "1) Ring road"}, {"2", "2) Airport"}}, false},
    {"RaceReferenced", nullptr, "SELECT Bus.bus_ID FROM Bus WHERE Bus.race_ID=2", {{"2"}, {"3"}}, false},
    {"RaceDelete", "DELETE Race.* FROM Race WHERE Race.race_ID=2", "SELECT race_ID FROM Race", {{"1"}}},
    {"RaceLinkPath", "INSERT INTO [Race items] (race_ID,path_ID) Values(2,2)",
     "SELECT race_ID, path_ID FROM [Race items] ORDER BY race_ID", {{"1", "1"}, {"2", "2"}}},
    {"RaceUnlinkPath", "DELETE [Race items].* FROM [Race items] WHERE [Race items].path_ID=1",
     "SELECT race_ID FROM [Race items]", {}},
    // buses
    {"BusList", nullptr,
     "SELECT Bus.bus_ID,Trim(Str(Bus.bus_ID))+') '+Race.description+' - '+Type.name FROM Type INNER JOIN (Race INNER "
     "JOIN Bus ON Race.race_ID = Bus.race_ID) ON Type.busType_ID = Bus.busType_ID ORDER BY "
     "Trim(Str(Bus.bus_ID))+') '+Race.description+' - '+Type.name",
     {{"1", "1) Ring line - Standard"}, {"2", "2) Airport - Mini"}, {"3", "3) Airport - Standard"}}},
    {"BusTypeCombo", nullptr, "SELECT Type.* FROM Type", {{"1", "Standard"}, {"2", "Mini"}}, false},
    {"BusAdd", "INSERT INTO Bus (busType_ID,race_ID) Values(1,1)", kTopBus, {{"4"}}},
    {"BusFindAdded", nullptr, kTopBus, {{"1"}}},
    {"BusEdit", "UPDATE Bus SET Bus.busType_ID=2,Bus.race_ID=1 WHERE Bus.bus_ID=3",
     "SELECT busType_ID, race_ID FROM Bus WHERE bus_ID=3", {{"2", "1"}}},
    {"BusDelete", "DELETE Bus.*, Bus.bus_ID FROM Bus WHERE Bus.bus_ID=1", "SELECT bus_ID FROM Bus ORDER BY bus_ID",
     {{"2"}, {"3"}}},
    // departure times
    {"TimeBusCombo", nullptr,
     "SELECT Bus.bus_ID,Type.name,Race.description FROM Race INNER JOIN (Type INNER JOIN Bus ON Type.busType_ID = "
     "Bus.busType_ID) ON Race.race_ID = Bus.race_ID ORDER BY Type.name,Race.description",
     {{"2", "Mini", "Airport"}, {"3", "Standard", "Airport"}, {"1", "Standard", "Ring line"}}},
    {"TimeList", nullptr, "SELECT Time.time_ID,Time.time FROM [Time] WHERE Time.bus_ID=1 ORDER BY Time.time;",
     {{"2", "75"}, {"1", "330"}}},
    {"TimeDuplicate", nullptr, "SELECT Time.time FROM [Time] WHERE Time.bus_ID=1 AND Time.time=330", {{"330"}}},
    {"TimeAdd", "INSERT INTO [Time] (bus_ID,[time]) Values(2,600)",
     "SELECT Time.time_ID FROM [Time] WHERE Time.bus_ID=2 AND Time.time=600", {{"3"}}},
    {"TimeEdit", "UPDATE [Time] SET [Time].bus_ID=2,[Time].[time]=61 WHERE Time.time_ID=1",
     "SELECT bus_ID, time FROM [Time] WHERE time_ID=1", {{"2", "61"}}},
    {"TimeDelete", "DELETE Time.* FROM [Time] WHERE Time.time_ID=1", "SELECT time_ID FROM [Time]", {{"2"}}},
    // typed text with every character the adapter must leave alone
    {"TrickyLiteral", "INSERT INTO Station (name) Values('a[b]+c -- d; $$2 \\ \"q\" ''x'' + (e')",
     "SELECT station_ID, name FROM Station WHERE name='a[b]+c -- d; $$2 \\ \"q\" ''x'' + (e'",
     {{"4", "a[b]+c -- d; $$2 \\ \"q\" 'x' + (e"}}},
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Case.
// Without it a failure would show the parameter as raw bytes instead of its name.
void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

// Takes WithParamInterface rather than TestWithParam, because DatabaseTest already brings the
// ::testing::Test base and a second one would make the class ambiguous.
class JetStatements : public DatabaseTest, public ::testing::WithParamInterface<Case> {};

// Fills the network, runs the case's statement if it has one, then compares the rows of its query.
// The deleting cases also show that rows still referred to can go: station 3 is an end of path 2
// and race 2 still has buses 2 and 3, so a table rule refusing such a delete would fail them.
TEST_P(JetStatements, GiveTheRowsOfTheirMeaning) {
    const Case& c = GetParam();
    // Database errors arrive as exception pointers, whose text GoogleTest could not print by
    // itself; catching them here puts the message into the failure.
    try {
        // The order matters twice: ids come from the order of insertion, starting at 1 in empty
        // tables, and later rows name the ids of earlier ones. A row put in the middle would shift
        // the numbers that the cases expect.
        for (const char* sql : kFixture) Execute(sql);
        if (c.statement) Execute(c.statement);
        TextRows rows = Rows(c.query);
        // A copy, because the parameter is const and the sort below needs a list it can change.
        TextRows expected = c.rows;
        // Without ORDER BY the database may return the rows in any sequence, so both sides are
        // sorted the same way. Duplicates still count, since sorting removes nothing.
        if (!c.ordered) {
            std::sort(rows.begin(), rows.end());
            std::sort(expected.begin(), expected.end());
        }
        // Compares whole results, so a surplus row fails as surely as a missing or wrong one.
        EXPECT_EQ(rows, expected);
    } catch (CDBException* e) {
        // Records the failure without leaving the function, so the exception below is still
        // released.
        ADD_FAILURE() << e->GetErrorText().str();
        // An exception thrown by pointer belongs to whoever catches it and would leak without this
        // call.
        e->Delete();
    }
}

// The generator puts the case name at the end of the test name, as in
// EveryScreen/JetStatements.GiveTheRowsOfTheirMeaning/TypeList, so that one case can be picked
// with a filter.
INSTANTIATE_TEST_SUITE_P(EveryScreen, JetStatements, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

}  // namespace
