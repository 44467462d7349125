// The two command-line tools, run as an operator runs them.
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <filesystem>

#include "test_database.h"

namespace {

struct ToolRun {
    // The exit code, or -1 when the process did not exit normally.
    int status;
    std::string out;  // standard output, then standard error
};

// Runs the tool with the arguments, each passed as one word.
ToolRun RunTool(const std::string& tool, const std::vector<std::string>& arguments) {
    std::string command = tool;
    for (const std::string& argument : arguments) {
        std::string quoted = "'";
        // Inside single quotes the shell takes everything literally except the quote itself, so
        // each one closes the word, adds an escaped quote and opens it again: it's becomes
        // 'it'\''s'. The SQL texts below depend on this.
        for (char c : argument) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
        command += " " + quoted + "'";
    }
    FILE* pipe = popen((command + " 2>&1").c_str(), "r");
    ToolRun run{-1, {}};
    std::array<char, 4096> buffer;
    // Reads up to the end of the output before pclose, so that a long output is kept whole.
    for (std::size_t n; (n = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0;) run.out.append(buffer.data(), n);
    const int status = pclose(pipe);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

class Tools : public DatabaseTest {};

TEST_F(Tools, InitdbMakesTheTablesOnceAndSqlPrintsRowsAsTabSeparatedLines) {
    std::string connect = ConnectString();
    if (!OnPostgres()) {
        // The tools are separate processes, so they need a database file they can share; the
        // process id keeps parallel runs apart.
        connect = "DRIVER=SQLite3;Database=" +
                  (std::filesystem::temp_directory_path() / ("kestrovan-tools-" + std::to_string(getpid()) + ".db")).string();
        EXPECT_EQ(RunTool(KESTROVAN_INITDB, {connect, "--sample"}).status, 0);
    }
    // The tables exist now: a second run refuses.
    const ToolRun again = RunTool(KESTROVAN_INITDB, {connect});
    EXPECT_EQ(again.status, 1);
    EXPECT_FALSE(again.out.empty());

    EXPECT_EQ(RunTool(KESTROVAN_SQL, {connect, "INSERT INTO Type (name) Values('Zz ''Tab''')"}).out, "");
    if (!OnPostgres()) {
        const ToolRun sample = RunTool(KESTROVAN_SQL, {connect, "SELECT Count(*) FROM Station"});
        EXPECT_GE(std::atoi(sample.out.c_str()), 12) << "the sample network: " << sample.out;
    }
    // The doubled quotes stand for the stored name Zz 'Tab', inserted once above, so the count
    // gives "1 types", a tab and "x".
    const ToolRun listed = RunTool(KESTROVAN_SQL, {connect, "SELECT Trim(Str(Count(*)))+' types', 'x' FROM Type WHERE name='Zz ''Tab'''"});
    EXPECT_EQ(listed.status, 0) << listed.out;
    EXPECT_EQ(listed.out, "1 types\tx\n");

    const ToolRun failed = RunTool(KESTROVAN_SQL, {connect, "SELECT nothing FROM Nowhere"});
    EXPECT_EQ(failed.status, 1);
    EXPECT_NE(failed.out.find("State:"), std::string::npos) << failed.out;
    // 9 is the length of "Database=", and the path is the last part of the connect string, so the
    // rest is the file name.
    if (!OnPostgres()) std::filesystem::remove(connect.substr(connect.find("Database=") + 9));
}

}  // namespace
