#pragma once

#include <cstdint>

// The page's side of the browser host, written in JavaScript (page_library.js, page.js).
extern "C" {

// Copies 320x200 RGBA pixels to the canvas.
void nalle_page_present(const std::uint8_t* rgba);
// Gives the browser control for this long, or with wakeOnKey until the next display
// frame or a key press, whichever comes first. The game's stack sleeps meanwhile.
void nalle_page_sleep(double milliseconds, int wakeOnKey);
// A square wave of this frequency (0: silence) for this long, after the sounds before it.
void nalle_page_sound(double frequency, double seconds);
// The local time of day in seconds since midnight, in hundredths.
double nalle_page_local_clock();
// The game waits for a key with the screen as it is now shown.
void nalle_page_waiting();
// The program has ended; a non-empty message is shown on the page as the reason.
void nalle_page_stop(const char* message);
}
