#pragma once

namespace nalle {

// While alive, whatever is written to the standard error goes nowhere. Audio libraries
// print their own lines when there is no sound card; the game says it once, in its words.
class QuietStderr {
public:
    QuietStderr();
    ~QuietStderr();
    QuietStderr(const QuietStderr&) = delete;
    QuietStderr& operator=(const QuietStderr&) = delete;

private:
    int saved_ = -1;
};

}  // namespace nalle
