#pragma once

#include <SDL.h>

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include "display_geometry.h"
#include "screen.h"
#include "scaling/sharp_scaler.h"
#include "window_options.h"
#include "window_title.h"

namespace nalle {

// The window that shows the 320x200 screen in a 4:3 area with black borders, sharp
// scaled (SharpScaler). It draws only when asked, and is asked only when something changed.
class WindowDisplay {
public:
    // Throws std::runtime_error when no window can be made.
    // The title names the set of places the games ask (empty: every place).
    WindowDisplay(const WindowOptions& options, const std::string& places);
    ~WindowDisplay();
    WindowDisplay(const WindowDisplay&) = delete;
    WindowDisplay& operator=(const WindowDisplay&) = delete;

    // Whether the window shows something other than the screen does now.
    bool needsPresent(const Screen& screen);
    void present(const Screen& screen);
    // The window was uncovered, resized or lost its picture: draw it again.
    void markExposed() { exposed_ = true; }

    // A note after the title (WindowTitle): for a short while, or until the next one.
    void setTitleNote(const std::string& note, bool briefly);
    // Puts up the title as it reads now; returns when it next changes by itself.
    WindowTitle::Clock::time_point refreshTitle();
    void toggleFullscreen();
    bool fullscreen() const;
    void hide() { SDL_HideWindow(window_); }
    std::chrono::nanoseconds framePeriod() const { return framePeriod_; }
    SDL_Window* window() const { return window_; }

private:
    void setFullscreen(bool on);
    void coverDisplay(bool on);
    void prepareDrawing();
    void createRenderer();
    void presentOnSurface();
    void scaleInto(SDL_Surface& surface, PixelRect area);
    void presentWithRenderer();
    bool preparePicture(PixelSize size);

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;  // none when the picture is drawn into the window's surface
    SDL_Texture* picture_ = nullptr;  // the scaled screen, one texel per output pixel
    PixelSize pictureSize_{};
    SharpScaler scaler_;
    std::vector<std::uint32_t> scaled_;

    std::vector<std::uint32_t> shown_;  // what the window shows, 320x200
    std::vector<std::uint32_t> next_;   // what the screen shows now
    std::uint64_t shownVersion_ = ~std::uint64_t{0};
    bool exposed_ = true;
    std::chrono::nanoseconds framePeriod_;
    // Without a window manager the window makes itself as large as the display, and back.
    bool coversDisplay_ = false;
    bool iconSet_ = false;
    SDL_Rect windowedPlace_{};
    WindowTitle title_;
    std::string shownTitle_;
};

}  // namespace nalle
