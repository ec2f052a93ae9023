/*
 * Reads the settings in one pass, each name taking the argument after it as its value. A setting
 * given twice keeps its last value, and the first bad one ends the parse with an exception.
 */
#include "web_options.h"

#include <string>

#include "clock_setting.h"
#include "text/shown_value.h"

namespace nalle {

WebOptions parseWebOptions(const std::vector<std::string_view>& arguments)
{
    WebOptions options;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        std::string_view argument = arguments[i];
        if (argument == "--places") {
            // Checked before ++i below, so the value is never read past the end of the arguments.
            if (i + 1 == arguments.size())
                throw WebOptionsError(
                    TwoLanguages{"places: paikkojen nimet puuttuvat", "places: the names of the places are missing"});
            const PlacesRequest request = readPlacesRequest(arguments[++i]);
            // Practice is made from the games kept in the browser, once the program runs.
            options.practice = request.kind == PlacesRequest::Kind::Practice;
            // For practice this is only a default PlaceChoice, which main replaces with the places
            // made from the kept games.
            options.places = request.kind == PlacesRequest::Kind::Regions ? regionChoice(request.regions) : PlaceChoice{};
            continue;
        }
        // A --places pair has already gone on to the next argument, so only --clock may pass here.
        if (argument != "--clock")
            throw WebOptionsError(TwoLanguages{"tuntematon asetus '", "unknown setting '"} + shownValue(argument) + "'");
        if (i + 1 == arguments.size())
            throw WebOptionsError(TwoLanguages{"clock: aika HH:MM:SS.hh puuttuu", "clock: a time HH:MM:SS.hh is missing"});
        std::string_view value = arguments[++i];
        options.clockStart = parseClockSetting(value);
        if (!options.clockStart)
            throw WebOptionsError("clock: '" + shownValue(value) +
                                  TwoLanguages{"' ei ole aika HH:MM:SS.hh", "' is not a time HH:MM:SS.hh"});
    }
    return options;
}

}  // namespace nalle
