#pragma once

#include <cstdint>

// The page's side of the browser host, written in JavaScript (page_library.js, the one
// bridge into the page, and page.js).
extern "C" {

// Copies width x height RGBA pixels (the screen scaled to the canvas's size) to the canvas.
void nalle_page_present(const std::uint8_t* rgba, int width, int height);
// The readable text on the screen as it waits for a key, one phrase a line:
// "ROW COLUMN TEXT" (text row and column where the phrase starts), UTF-8.
void nalle_page_screen_text(const char* phrases);
// Gives the browser control for this long, or with wakeOnKey until the next display
// frame or a key press, whichever comes first. The game's stack sleeps meanwhile.
void nalle_page_sleep(double milliseconds, int wakeOnKey);
// A square wave of this frequency (0: silence) for this long, after the sounds before it.
void nalle_page_sound(double frequency, double seconds);
// The local time of day in seconds since midnight, in hundredths.
double nalle_page_local_clock();
// The game waits for a key with the screen as it is now shown.
void nalle_page_waiting();
// A replay has played every key of its recording, and the game waits for another.
void nalle_page_replay_ended();
// The program has ended; a non-empty message is shown on the page as the reason.
void nalle_page_stop(const char* message);
// A line of this game's recording as it is written (UTF-8), for the page to keep.
void nalle_page_recording_line(const char* line);
// Takes the recording the player chose to play from the page: its length in bytes
// (UTF-8), -1 for none; then nalle_page_replay_copy copies it into buffer (size bytes, the
// closing zero included).
int nalle_page_replay_length();
void nalle_page_replay_copy(char* buffer, int size);
// A line for the player about the recording played (where it is damaged).
void nalle_page_recording_say(const char* message);
}
