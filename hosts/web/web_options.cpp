#include "web_options.h"

#include <string>

#include "clock_setting.h"

namespace nalle {

WebOptions parseWebOptions(const std::vector<std::string_view>& arguments)
{
    WebOptions options;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        std::string_view argument = arguments[i];
        if (argument != "--clock") throw WebOptionsError("unknown setting '" + std::string(argument) + "'");
        if (i + 1 == arguments.size()) throw WebOptionsError("clock: a time HH:MM:SS.hh is missing");
        std::string_view value = arguments[++i];
        options.clockStart = parseClockSetting(value);
        if (!options.clockStart)
            throw WebOptionsError("clock: '" + std::string(value) + "' is not a time HH:MM:SS.hh");
    }
    return options;
}

}  // namespace nalle
