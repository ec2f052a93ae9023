/*
 * Runs the nalle program through the shell, each argument quoted, with stderr sent to a scratch
 * file that is read back once the program has ended.
 */
#include "run_nalle.h"

#include <sys/wait.h>

#include <cstdlib>

#include "temp_folder.h"

namespace nalle::testing {

namespace {

std::string shellQuoted(const std::string& text)
{
    std::string quoted = "'";
    // A quote mark closes the string, adds an escaped quote and opens it again: a'b becomes
    // 'a'\''b'.
    for (char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

}  // namespace

NalleRun runNalleHeadless(const std::vector<std::string>& arguments)
{
    TempFolder scratch;
    std::string command = shellQuoted(NALLE_BINARY) + " --headless";
    for (const std::string& argument : arguments) (command += ' ') += shellQuoted(argument);
    command += " </dev/null >/dev/null 2>" + shellQuoted(scratch.file("stderr"));
    int status = std::system(command.c_str());
    NalleRun run;
    // Stays -1 when the command did not exit normally.
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.errors = readFile(scratch.file("stderr"));
    return run;
}

}  // namespace nalle::testing
