/*
 * Turns the way a play ends into an exit code; exceptions of other types pass through to the
 * caller.
 */
#include "play_outcome.h"

#include <cstdio>

#include "exit_codes.h"
#include "host.h"
#include "illegal_function_call.h"

namespace nalle {

int playOutcome(const std::function<void()>& play)
{
    try {
        play();
    } catch (const ProgramStop& stop) {
        return stop.exitCode;
    } catch (const IllegalFunctionCall& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return kExitFailure;
    }
    return kExitDone;
}

}  // namespace nalle
