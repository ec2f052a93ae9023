#pragma once

namespace nalle {

// The games the page keeps in the browser for the places most often missed (results.js):
// past either cap the oldest go. A game's summary is about a kilobyte of text, so the games
// are the cap that counts; the text's cap only bounds what odd games could pile up.
inline constexpr int kPageGamesKept = 200;
inline constexpr int kPageTextKept = 1024 * 1024;  // in JavaScript's string length

}  // namespace nalle
