#pragma once

#include <array>
#include <cmath>
#include <string>

namespace nalle {

inline constexpr int kPlaceSlots = 63;  // indices 0..62; 0 is never used

// Screen coordinates and indices are taken from the game's numbers by rounding.
inline int pixelOf(float v)
{
    return static_cast<int>(std::lround(v));
}

// The game's global variables. Numbers are single precision holding whole numbers,
// texts are byte strings of code page 437. resetAll brings everything back to this state.
struct GameState {
    float level = 0;
    float errors = 0;
    float placeCount = 0;
    float roundNo = 0;
    float pick = 0;
    float answerLen = 0;
    float questionLen = 0;
    float bearX = 0;
    float bearY = 0;

    std::array<std::string, kPlaceSlots> answers;
    std::array<std::string, kPlaceSlots> questions;
    std::array<float, kPlaceSlots> mapX{};
    std::array<float, kPlaceSlots> mapY{};
    int readPosition = 1;  // next record loadPlaces reads

    std::string key;
    std::string mode;
    std::string firstFlag;
    std::string letter;
    std::string found;
    std::string tried;
    std::string wrongShown;
    std::string hits;
};

}  // namespace nalle
