/*
 * Keeps a played reference run in a folder and compares later runs with it. The keys and the
 * starting clock are read from the folder and played into a record, which is either written back
 * as events, screen text and one picture per step, or checked against the files already there.
 * Steps count from 0 in memory but from 001 in file names and messages. Pictures must be numbered
 * without gaps, because reading stops at the first number that is absent.
 */
#include "reference_files.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "headless_options.h"
#include "step_png.h"

namespace nalle {
namespace {

namespace fs = std::filesystem;

constexpr int kStepsReported = 3;  // differing steps written out in full

// Binary mode keeps line ends as they are on disk, so a comparison sees the same bytes on each
// platform.
std::string readFile(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + path.string());
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void writeFile(const fs::path& path, const std::string& text)
{
    std::ofstream out(path, std::ios::binary);
    out << text;
    // Checking once after the write also covers a failed open, since output to a stream that did
    // not open leaves it failed.
    if (!out) throw std::runtime_error("cannot write " + path.string());
}

std::string joinedLines(const std::vector<std::string>& lines)
{
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    return text;
}

// A final newline adds no empty line: "a\nb\n" gives two lines. Text from joinedLines therefore
// splits back into the same list, provided no line holds a newline itself.
std::vector<std::string> splitLines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// Index 0 becomes "001". The padding keeps file names in step order up to 999.
std::string stepName(std::size_t index)
{
    char name[16];
    std::snprintf(name, sizeof name, "%03zu", index + 1);
    return name;
}

std::string stepHeader(std::size_t index, const ReferenceStep& step)
{
    return "step " + stepName(index) + ": " + step.where + "\n";
}

// text.txt: each step's header line and its 25 rows of screen text.
std::string stepsText(const ReferenceRecord& record)
{
    std::string text;
    for (std::size_t i = 0; i < record.steps.size(); ++i) text += stepHeader(i, record.steps[i]) + record.steps[i].text;
    return text;
}

fs::path screenPath(const fs::path& folder, std::size_t index)
{
    return folder / "screens" / (stepName(index) + ".png");
}

// The first line where two texts differ, 1-based, or 0.
std::size_t firstDifferingLine(const std::vector<std::string>& expected, const std::vector<std::string>& actual)
{
    // Runs to the end of the longer text, so a missing or extra line counts as a difference: three
    // lines against the same three plus one more gives 4.
    for (std::size_t i = 0; i < std::max(expected.size(), actual.size()); ++i) {
        if (i >= expected.size() || i >= actual.size() || expected[i] != actual[i]) return i + 1;
    }
    return 0;
}

// The number counts from 1. Past the end it gives "(none)", which is how a message shows that one
// text stopped early.
std::string lineOr(const std::vector<std::string>& lines, std::size_t number)
{
    return number <= lines.size() ? "'" + lines[number - 1] + "'" : "(none)";
}

// text.txt gives each step a header line and then its rows.
std::string textPlace(std::size_t line)
{
    const std::size_t linesPerStep = kTextRows + 1;
    const std::size_t row = (line - 1) % linesPerStep;
    const std::string step = "step " + stepName((line - 1) / linesPerStep);
    return row == 0 ? step + " header" : step + " row " + std::to_string(row);
}

}  // namespace

std::string ReferenceFolder::keyScript() const
{
    return readFile(fs::path(path) / "keys.txt");
}

int ReferenceFolder::startHundredths() const
{
    std::string text = readFile(fs::path(path) / "clock.txt");
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
    // The line ends are stripped first, so parseClock gets the bare clock text even from a file
    // with CRLF ends.
    std::optional<int> hundredths = parseClock(text);
    if (!hundredths) throw std::runtime_error("bad clock in " + path + "/clock.txt: " + text);
    return *hundredths;
}

ReferenceRecord ReferenceFolder::play() const
{
    return playReference(keyScript(), startHundredths());
}

void ReferenceFolder::write(const ReferenceRecord& record) const
{
    const fs::path folder(path);
    writeFile(folder / "events.log", joinedLines(record.events));
    writeFile(folder / "text.txt", stepsText(record));
    // Old pictures go first. If the new run is shorter, those left over would be counted by check
    // as expected steps.
    fs::remove_all(folder / "screens");
    fs::create_directories(folder / "screens");
    for (std::size_t i = 0; i < record.steps.size(); ++i)
        writeStepPng(screenPath(folder, i).string(), {record.steps[i].pixels, record.steps[i].colours});
}

// Returns true only when nothing was reported. It goes on after a difference so that one run shows
// events, text and pictures together, but an events.log or text.txt that cannot be opened throws.
bool ReferenceFolder::check(const ReferenceRecord& record, const std::string& outFolder) const
{
    const fs::path folder(path);
    const std::string name = folder.filename().string();
    bool same = true;
    auto complain = [&](const std::string& what) {
        std::fprintf(stderr, "%s: %s\n", name.c_str(), what.c_str());
        same = false;
    };

    const std::vector<std::string> expectedEvents = splitLines(readFile(folder / "events.log"));
    if (std::size_t line = firstDifferingLine(expectedEvents, record.events))
        complain("events.log line " + std::to_string(line) + ": expected " + lineOr(expectedEvents, line) +
                 ", got " + lineOr(record.events, line));

    const std::vector<std::string> expectedText = splitLines(readFile(folder / "text.txt"));
    const std::vector<std::string> actualText = splitLines(stepsText(record));
    if (std::size_t line = firstDifferingLine(expectedText, actualText))
        complain("text.txt line " + std::to_string(line) + " (" + textPlace(line) + "): expected " +
                 lineOr(expectedText, line) + ", got " + lineOr(actualText, line));

    // The number of expected steps is not stored anywhere; it is the length of the unbroken series
    // of pictures from 001.
    std::size_t expectedSteps = 0;
    while (fs::exists(screenPath(folder, expectedSteps))) ++expectedSteps;
    if (expectedSteps != record.steps.size())
        complain(std::to_string(expectedSteps) + " steps expected, " + std::to_string(record.steps.size()) + " shown");

    int reported = 0;
    fs::create_directories(outFolder);
    // Compares only the steps both sides have, as the count was reported above, and stops after
    // kStepsReported differing ones.
    for (std::size_t i = 0; i < std::min(expectedSteps, record.steps.size()) && reported < kStepsReported; ++i) {
        const StepPicture expected = readStepPng(screenPath(folder, i).string());
        const StepPicture actual{record.steps[i].pixels, record.steps[i].colours};
        if (expected.pixels == actual.pixels && expected.colours == actual.colours) continue;
        std::size_t differing = 0, first = 0;
        // Goes backwards so that the last value left in first is the lowest differing index, the
        // topmost and then leftmost pixel.
        for (std::size_t p = expected.pixels.size(); p-- > 0;) {
            // A pixel differs when its colour number changed, or when the same number is now shown
            // in another colour.
            if (expected.pixels[p] != actual.pixels[p] ||
                !(expected.colours[expected.pixels[p]] == actual.colours[actual.pixels[p]])) {
                ++differing;
                first = p;
            }
        }
        const fs::path stem = fs::path(outFolder) / (name + "-step-" + stepName(i));
        writeStepPng(stem.string() + "-actual.png", actual);
        writeDiffPng(stem.string() + "-diff.png", expected, actual);
        // Pixels are stored row by row: with a width of 320, index 650 is the point (10,2).
        complain("step " + stepName(i) + " (" + record.steps[i].where + "): " + std::to_string(differing) +
                 " pixels differ, the first at (" + std::to_string(first % kScreenWidth) + "," +
                 std::to_string(first / kScreenWidth) + "); wrote " + stem.string() + "-actual.png and -diff.png");
        ++reported;
    }
    return same;
}

void ReferenceFolder::writeSheets(const std::string& outFolder) const
{
    constexpr std::size_t kPerSheet = 12;
    // A folder given with a trailing slash still names its sheets after the run.
    const fs::path folder = fs::path(path).lexically_normal();
    // After a trailing slash the path has no file name part, so the name comes from the parent:
    // "runs/a/" gives "a".
    const std::string name = (folder.has_filename() ? folder : folder.parent_path()).filename().string();
    fs::create_directories(outFolder);
    std::vector<StepPicture> sheet;
    std::size_t sheets = 0;
    for (std::size_t i = 0; fs::exists(screenPath(folder, i)); ++i) {
        sheet.push_back(readStepPng(screenPath(folder, i).string()));
        // A sheet is written when it is full or when no further picture exists, so 30 steps give
        // sheets of 12, 12 and 6, and a folder without pictures gives none.
        if (sheet.size() == kPerSheet || !fs::exists(screenPath(folder, i + 1))) {
            char file[64];
            std::snprintf(file, sizeof file, "-sheet-%02zu.png", ++sheets);
            writeSheetPng((fs::path(outFolder) / (name + file)).string(), sheet, 4);
            sheet.clear();
        }
    }
}

}  // namespace nalle
