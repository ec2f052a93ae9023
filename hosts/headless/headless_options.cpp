/*
 * Turns the argument list into a filled HeadlessOptions or an OptionError. The parser walks the
 * list as names and values, looks each name up in a table that maps it to a member of the struct,
 * and stores the value there; --clock takes a path of its own because its value becomes a number.
 * Rules that involve two options are checked after the walk, so they hold in whichever order the
 * options came.
 */
#include "headless_options.h"

#include <array>
#include <utility>

#include "files/output_file.h"
#include "text/shown_value.h"

namespace nalle {

namespace {

// Two decimal digits no larger than the limit.
std::optional<int> twoDigits(std::string_view text, int limit)
{
    // The length is tested first so that both indexes exist. Each character must itself be a
    // digit, so "+5" and " 5" give nothing.
    if (text.size() != 2 || text[0] < '0' || text[0] > '9' || text[1] < '0' || text[1] > '9') return std::nullopt;
    int value = (text[0] - '0') * 10 + (text[1] - '0');
    if (value > limit) return std::nullopt;
    return value;
}

// An option whose value is kept as the text given; the member pointer says which field receives
// it.
struct ValueOption {
    std::string_view name;
    std::optional<std::string> HeadlessOptions::*field;
};

// --clock is missing on purpose: its field is an int, so parseHeadlessOptions handles it by name.
constexpr std::array kValueOptions{
    ValueOption{"--keys", &HeadlessOptions::keys},          ValueOption{"--keys-file", &HeadlessOptions::keysFile},
    ValueOption{"--pixels", &HeadlessOptions::pixelsPath},  ValueOption{"--screen", &HeadlessOptions::screenPath},
    ValueOption{"--text", &HeadlessOptions::textPath},      ValueOption{"--events", &HeadlessOptions::eventsPath},
    ValueOption{"--sound", &HeadlessOptions::soundPath},    ValueOption{"--summary", &HeadlessOptions::summaryPath},
    ValueOption{"--places", &HeadlessOptions::places},      ValueOption{"--history", &HeadlessOptions::historyPath},
};

// The pointer leads into the constant table and stays valid for the whole run. Null also comes
// back for --clock, which the caller must tell apart from an unknown name.
const ValueOption* findValueOption(std::string_view name)
{
    for (const ValueOption& option : kValueOptions)
        if (option.name == name) return &option;
    return nullptr;
}

struct OutputOption {
    std::string_view name;
    std::optional<std::string> HeadlessOptions::*field;
};

// The options that name files the run writes; --keys-file and --history are only read. An output
// left out of this table would escape checkDistinctOutputs.
constexpr std::array kOutputOptions{
    OutputOption{"--pixels", &HeadlessOptions::pixelsPath}, OutputOption{"--screen", &HeadlessOptions::screenPath},
    OutputOption{"--text", &HeadlessOptions::textPath},     OutputOption{"--events", &HeadlessOptions::eventsPath},
    OutputOption{"--sound", &HeadlessOptions::soundPath},   OutputOption{"--summary", &HeadlessOptions::summaryPath},
};

// Two outputs written to one file would overwrite each other; the null device takes any
// number of them.
void checkDistinctOutputs(const HeadlessOptions& options)
{
    for (std::size_t i = 0; i < kOutputOptions.size(); ++i)
        for (std::size_t j = i + 1; j < kOutputOptions.size(); ++j) {
            const std::optional<std::string>& a = options.*(kOutputOptions[i].field);
            const std::optional<std::string>& b = options.*(kOutputOptions[j].field);
            // Only the spelling is compared here, so "a.txt" and "./a.txt" pass; HeadlessOutputs
            // compares the opened files later.
            if (a && b && *a == *b && !isNullDevice(*a))
                throw OptionError(std::string(kOutputOptions[i].name) +
                                  TwoLanguages{" ja ", " and "} + kOutputOptions[j].name +
                                  TwoLanguages{" nimeävät saman tiedoston: ", " name the same file: "} + shownValue(*a));
        }
}

}  // namespace

std::optional<int> parseClock(std::string_view text)
{
    // 8 characters are "HH:MM:SS" and 11 add ".hh". Fixing the length first keeps every position
    // used below inside the text.
    if (text.size() != 8 && text.size() != 11) return std::nullopt;
    if (text[2] != ':' || text[5] != ':' || (text.size() == 11 && text[8] != '.')) return std::nullopt;
    std::optional<int> hours = twoDigits(text.substr(0, 2), 23);
    std::optional<int> minutes = twoDigits(text.substr(3, 2), 59);
    std::optional<int> seconds = twoDigits(text.substr(6, 2), 59);
    std::optional<int> hundredths = text.size() == 11 ? twoDigits(text.substr(9, 2), 99) : 0;
    if (!hours || !minutes || !seconds || !hundredths) return std::nullopt;
    // "12:34:56.78" gives 754 minutes, then 45296 seconds, then 4529678 hundredths. The largest
    // result, for 23:59:59.99, is 8639999.
    return ((*hours * 60 + *minutes) * 60 + *seconds) * 100 + *hundredths;
}

HeadlessOptions parseHeadlessOptions(std::span<const char* const> arguments)
{
    HeadlessOptions options;
    bool clockGiven = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        std::string_view name = arguments[i];
        if (name == "--headless") continue;
        const ValueOption* valueOption = findValueOption(name);
        if (!valueOption && name != "--clock") throw OptionError(TwoLanguages{"tuntematon valitsin ", "unknown option "} + shownValue(name));
        // The next argument is the value whatever it looks like: "--keys --text" makes "--text"
        // the script.
        if (i + 1 >= arguments.size()) throw OptionError(name + TwoLanguages{" tarvitsee arvon", " needs a value"});
        std::string value = arguments[++i];
        if (name == "--clock") {
            if (clockGiven) throw OptionError({"--clock annettu kahdesti", "--clock given twice"});
            std::optional<int> clock = parseClock(value);
            if (!clock) throw OptionError(TwoLanguages{"--clock on muotoa HH:MM:SS.hh, ei ", "--clock wants HH:MM:SS.hh, not "} +
                                              shownValue(value));
            options.startHundredths = *clock;
            clockGiven = true;
            // Kept apart from startHundredths because 0 is a real time too: --clock 00:00:00 must
            // still win over a recording's own start.
            options.clockGiven = true;
            continue;
        }
        std::optional<std::string>& field = options.*(valueOption->field);
        // An empty value also counts as given, since the test is whether the optional holds
        // something.
        if (field) throw OptionError(name + TwoLanguages{" annettu kahdesti", " given twice"});
        field = std::move(value);
    }
    if (options.keys && options.keysFile) throw OptionError({"--keys ja --keys-file sulkevat toisensa pois", "--keys and --keys-file exclude each other"});
    checkDistinctOutputs(options);
    return options;
}

}  // namespace nalle
