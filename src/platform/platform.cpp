#include "platform.h"

#include <cmath>

#include "illegal_function_call.h"
#include "music.h"

namespace nalle {

KeyText Platform::readKey()
{
    if (keys_.empty()) host_.waitForInput();
    KeyText key = keys_.pop();
    if (!key.empty()) host_.keyTaken(key);
    return key;
}

void Platform::delay(int count)
{
    if (count > 0) host_.delay(count);
}

void Platform::tone(int frequency, double duration)
{
    // The PC's range: 37 Hz to 32767 Hz, durations up to 65535 ticks.
    if (frequency < 37 || frequency > 32767 || !(duration >= 0.0) || duration > 65535.0)
        throw IllegalFunctionCall();
    host_.tone(frequency, duration);
}

void Platform::playTune(std::string_view music)
{
    // Read here, so a tune the speaker cannot play fails the same way in every host.
    host_.playTune(music, parseMusic(music));
}

float Platform::clockSeconds()
{
    return static_cast<float>(host_.clockSeconds());
}

GameObserver& GameObserver::none()
{
    static GameObserver nobody;
    return nobody;
}

void Platform::resetBuffers()
{
    markerPatch.clear();
    bearSprite.clear();
}

}  // namespace nalle
