/*
 * Makes mono 16-bit WAV data, either whole in memory or as a stream while the play runs. The
 * header holds the data size, which a stream knows only at its end. A replaced file therefore
 * starts with a header for zero samples that finish() overwrites, while an output written straight
 * into gets its header in finish(), followed by the samples gathered in a temporary file. finish()
 * comes once, after the last add().
 */
#include "wav_output.h"

#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <string_view>

#include "text/shown_value.h"

namespace nalle {

namespace {

constexpr int kBytesPerSample = 2;
// 4 bytes of "WAVE", 24 of the format chunk with its name and size, and 8 of the data chunk's name
// and size.
constexpr std::uint32_t kHeaderBytesAfterSize = 36;  // the RIFF size counts from "WAVE"

// WAV numbers are little-endian whatever the machine.
void appendLittleEndian(std::string& out, std::uint32_t value, int bytes)
{
    // The lowest byte goes first: 0x1234 in two bytes becomes 34 12.
    for (int i = 0; i < bytes; ++i) out += static_cast<char>((value >> (8 * i)) & 0xFF);
}

void appendSamples(std::string& out, std::span<const std::int16_t> samples)
{
    // The cast keeps the bit pattern of negative samples: -2 becomes 0xFFFE, written FE FF.
    for (std::int16_t sample : samples) appendLittleEndian(out, static_cast<std::uint16_t>(sample), 2);
}

}  // namespace

bool wavHolds(std::uint64_t samples, std::uint64_t mostDataBytes)
{
    // Dividing the limit avoids the overflow that doubling a huge sample count could cause. An odd
    // limit rounds down: 5 bytes hold 2 samples.
    return samples <= mostDataBytes / kBytesPerSample;
}

TwoLanguages wavTooLongReason(int sampleRate, std::uint64_t mostDataBytes)
{
    char hours[32];
    // 7200000 bytes at 1000 samples a second are 3600000 samples, or 3600 seconds, shown as 1.0.
    std::snprintf(hours, sizeof hours, "%.1f", static_cast<double>(mostDataBytes / kBytesPerSample) / sampleRate / 3600.0);
    std::string finnish = std::string("ääni on pidempi kuin WAV-tiedostoon mahtuu (") + hours + " tuntia)";
    // This replaces every period in the sentence, so the Finnish text must hold no other.
    for (char& c : finnish)
        if (c == '.') c = ',';  // the decimal comma, as Finnish writes it
    return TwoLanguages{finnish, std::string("the sound is longer than a WAV file holds (") + hours + " hours)"};
}

std::string wavHeader(std::uint64_t samples, int sampleRate)
{
    // The size fields have 32 bits and a larger count would be cut, so wavFile and WavStream check
    // the length with wavHolds() first.
    const auto dataBytes = static_cast<std::uint32_t>(samples * kBytesPerSample);
    const auto rate = static_cast<std::uint32_t>(sampleRate);
    std::string wav;
    wav += "RIFF";
    appendLittleEndian(wav, kHeaderBytesAfterSize + dataBytes, 4);
    wav += "WAVEfmt ";
    appendLittleEndian(wav, 16, 4);  // size of the format chunk
    appendLittleEndian(wav, 1, 2);   // PCM
    appendLittleEndian(wav, 1, 2);   // mono
    appendLittleEndian(wav, rate, 4);
    appendLittleEndian(wav, rate * kBytesPerSample, 4);  // bytes a second
    appendLittleEndian(wav, kBytesPerSample, 2);         // bytes a frame
    appendLittleEndian(wav, 16, 2);                      // bits a sample
    wav += "data";
    appendLittleEndian(wav, dataBytes, 4);
    return wav;
}

std::string wavFile(const std::vector<std::int16_t>& samples, int sampleRate, std::uint64_t mostDataBytes)
{
    if (!wavHolds(samples.size(), mostDataBytes)) throw std::length_error(wavTooLongReason(sampleRate, mostDataBytes).line());
    std::string wav = wavHeader(samples.size(), sampleRate);
    wav.reserve(wav.size() + samples.size() * kBytesPerSample);
    appendSamples(wav, samples);
    return wav;
}

WavStream::WavStream(OutputFile& file, int sampleRate, std::uint64_t mostDataBytes)
    : file_(file), sampleRate_(sampleRate), mostDataBytes_(mostDataBytes)
{
    // Nothing goes to a direct output yet, because its header must come first and cannot be
    // corrected afterwards.
    if (file_.direct()) {
        aside_ = unnamedTemporaryFile();
        if (!aside_) fail(TwoLanguages{"äänelle ei ole väliaikaista tiedostoa: ", "no temporary file for the sound: "} +
                             systemError(errno));
    } else {
        file_.append(wavHeader(0, sampleRate_));  // its sizes are written at the end
    }
}

WavStream::~WavStream()
{
    if (aside_) std::fclose(aside_);
}

// Takes the total the sound will reach, not the number of samples to be added.
void WavStream::willReach(std::uint64_t samples)
{
    if (!wavHolds(samples, mostDataBytes_)) fail(wavTooLongReason(sampleRate_, mostDataBytes_));
}

void WavStream::add(std::span<const std::int16_t> samples)
{
    // Checked before anything is written, so samples_ never passes the limit.
    willReach(samples_ + samples.size());
    bytes_.clear();
    appendSamples(bytes_, samples);
    if (!aside_) {
        file_.append(bytes_);
    } else if (std::fwrite(bytes_.data(), 1, bytes_.size(), aside_) != bytes_.size()) {
        fail(TwoLanguages{"äänen väliaikainen tiedosto: ", "the sound's temporary file: "} + systemError(errno));
    }
    // Counted only after the write succeeded, since finish() takes the header's sizes from this
    // number.
    samples_ += samples.size();
}

void WavStream::finish()
{
    if (!aside_) {
        // The header is 44 bytes whatever its numbers, so it covers exactly the first one and no
        // samples. For 1000 samples its sizes are 2000 for the data and 2036 for RIFF.
        file_.overwrite(0, wavHeader(samples_, sampleRate_));
        file_.finish();
        return;
    }
    // The header must be appended before the gathered samples, as this output is written in order.
    file_.append(wavHeader(samples_, sampleRate_));
    if (!appendAsideFile(aside_, file_)) fail(TwoLanguages{"äänen väliaikainen tiedosto: ", "the sound's temporary file: "} + systemError(errno));
    file_.finish();
}

void WavStream::fail(const TwoLanguages& what) const
{
    throw OutputError(TwoLanguages{"ei voi kirjoittaa tiedostoon ", "cannot write "} + shownValue(file_.path()) + ": " + what);
}

}  // namespace nalle
