/*
 * Checks the command line in this process and, when it asks for play, replaces the process with
 * the window program through execv. So startWindow returns only with an exit code: the one the
 * option reader gave, or failure when the window program is not found or does not start. Those
 * failures are told in one line on stderr.
 */
#include "window_start.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <variant>
#include <vector>

#include "exit_codes.h"
#include "text/shown_value.h"
#include "text/two_languages.h"
#include "window_options.h"

#ifndef NALLE_WINDOW_FROM_BINDIR
#define NALLE_WINDOW_FROM_BINDIR "../libexec/nalle/nalle-window"
#endif

namespace nalle {
namespace {

constexpr const char* kWindowProgram = "nalle-window";

void sayProblem(const std::string& line)
{
    std::fprintf(stderr, "nalle: %s\n", line.c_str());
}

#ifndef NALLE_NO_WINDOW
// Where the window program is: beside this program (the build folder), else where the
// install puts it relative to this program's folder, so a moved install still finds it.
std::string windowProgramPath()
{
    std::error_code error;
    // The kernel's link names the running file itself, so the search does not depend on argv[0] or
    // the current folder.
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) return "";
    const std::filesystem::path folder = self.parent_path();
    for (const std::filesystem::path& candidate :
         {folder / kWindowProgram, folder / NALLE_WINDOW_FROM_BINDIR}) {
        // The first candidate this user may execute wins. Normalising takes out the "..": from
        // /opt/bin the default gives /opt/libexec/nalle/nalle-window.
        if (::access(candidate.c_str(), X_OK) == 0) return candidate.lexically_normal().string();
    }
    return "";
}
#endif

int execWindow(int argc, char** argv)
{
#ifdef NALLE_NO_WINDOW
    (void)argc;
    (void)argv;
    sayProblem("tässä käännöksessä ei ole ikkunaa; käytä valitsinta --headless / this build has no window; use --headless");
    return kExitFailure;
#else
    const std::string path = windowProgramPath();
    if (path.empty()) {
        sayProblem(std::string("ikkunaohjelmaa ") + kWindowProgram + " ei löydy; käytä valitsinta --headless / cannot find the window program " +
                   kWindowProgram + "; use --headless");
        return kExitFailure;
    }
    std::vector<char*> arguments(argv, argv + argc);
    // execv reads the arguments up to a null pointer, so one must end the list.
    arguments.push_back(nullptr);
    ::execv(path.c_str(), arguments.data());
    // Reached only when execv failed: on success it does not return.
    sayProblem((TwoLanguages{"ohjelmaa ", "cannot start "} + shownValue(path) + TwoLanguages{" ei voi käynnistää: ", ": "} +
                systemError(errno))
                   .line());
    return kExitFailure;
#endif
}

}  // namespace

int startWindow(int argc, char** argv)
{
    auto read = readWindowCommandLine(argc, argv);
    if (auto* exitCode = std::get_if<int>(&read)) return *exitCode;
    return execWindow(argc, argv);
}

}  // namespace nalle
