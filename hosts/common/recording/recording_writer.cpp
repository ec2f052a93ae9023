/*
 * Turns game events into lines of text and hands each one, whole and with its line break, to the
 * sink. The constructor sends the header at once, so it comes before any key or clock line.
 */
#include "recording/recording_writer.h"

#include <utility>

#include "recording/key_script.h"
#include "text/zero_padded.h"

namespace nalle {

RecordingWriter::RecordingWriter(LineSink sink, std::string_view programVersion, int startHundredths,
                                 const std::optional<RecordedPlaces>& places)
    : sink_(std::move(sink))
{
    std::string header = "{RECORDING " + std::to_string(kRecordingFormat) + " nalle " + std::string(programVersion) +
                         " " + clockText(startHundredths);
    if (places) header += " " + recordedPlacesWord(*places);
    sink_(header + "}\n");
}

void RecordingWriter::key(std::int64_t atMilliseconds, const KeyText& key)
{
    std::string text = keyScriptText(key);
    // A key with no script text leaves no line, not even its time mark.
    if (!text.empty()) sink_(timeMark(atMilliseconds) + text + "\n");
}

void RecordingWriter::clock(int hundredths)
{
    sink_("{CLOCK " + clockText(hundredths) + "}\n");
}

std::string timeMark(std::int64_t milliseconds)
{
    if (milliseconds < 0) milliseconds = 0;
    // Only the fraction is padded, to three digits: 1005 ms gives {@1.005}, not {@1.5}.
    return "{@" + zeroPadded(milliseconds / 1000, 0) + '.' + zeroPadded(milliseconds % 1000, 3) + '}';
}

}  // namespace nalle
