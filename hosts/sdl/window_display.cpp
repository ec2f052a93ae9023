#include "window_display.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <stdexcept>
#include <string>
#include <utility>

#include "screen_frame.h"
#include "window_identity.h"
#include "window_manager_check.h"
#include "text/two_languages.h"

namespace nalle {
namespace {

constexpr int kDefaultRefreshRate = 60;

PixelSize desktopUsableSize()
{
    SDL_Rect bounds{};
    if (SDL_GetDisplayUsableBounds(0, &bounds) != 0) return {1 << 16, 1 << 16};
    return {bounds.w, bounds.h};
}

std::chrono::nanoseconds refreshPeriod(SDL_Window* window)
{
    SDL_DisplayMode mode{};
    int rate = kDefaultRefreshRate;
    int display = SDL_GetWindowDisplayIndex(window);
    if (display >= 0 && SDL_GetCurrentDisplayMode(display, &mode) == 0 && mode.refresh_rate > 0)
        rate = mode.refresh_rate;
    return std::chrono::nanoseconds(1'000'000'000 / rate);
}

SDL_Rect toSdl(PixelRect area) { return {area.x, area.y, area.width, area.height}; }

// Without a window manager nothing holds a window to its maximum size: one resized past it
// from outside is put back before SDL makes its drawing buffer for that size. Runs as an
// event watch added before the renderer's own, so it comes first.
int keepWindowDrawable(void* userdata, SDL_Event* event)
{
    auto* window = static_cast<SDL_Window*>(userdata);
    if (event->type != SDL_WINDOWEVENT || event->window.windowID != SDL_GetWindowID(window)) return 0;
    if (event->window.event != SDL_WINDOWEVENT_SIZE_CHANGED && event->window.event != SDL_WINDOWEVENT_RESIZED)
        return 0;
    int width = event->window.data1;
    int height = event->window.data2;
    if (width > kLargestWindowSide || height > kLargestWindowSide)
        SDL_SetWindowSize(window, std::min(width, kLargestWindowSide), std::min(height, kLargestWindowSide));
    return 0;
}

}  // namespace

WindowDisplay::WindowDisplay(const WindowOptions& options, const std::string& places)
    : title_(!options.replayPath.empty(), places)
{
    PixelSize desktop = desktopUsableSize();
    int scale = fittingScale(options.scale, desktop);
    if (options.scaleGiven && scale < options.scale) {
        // A window larger than the desktop would stand with its title bar off the screen.
        PixelSize wanted = windowSizeForScale(options.scale);
        std::fprintf(stderr,
                     "nalle: --scale %d (%dx%d) ei mahdu työpöydälle (%dx%d), käytetään --scale %d"
                     " / does not fit the desktop, using --scale %d\n",
                     options.scale, wanted.width, wanted.height, desktop.width, desktop.height, scale, scale);
    }
    PixelSize size = windowSizeForScale(scale);
    // Hidden until its drawing is set up: making a renderer may replace the window with one
    // that suits the renderer, which would show as a flash.
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN;
    window_ = SDL_CreateWindow("Nalle", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width,
                               size.height, flags);
    if (!window_) throw PlayerError(TwoLanguages{"ikkunaa ei voi avata: ", "cannot open a window: "} + SDL_GetError());
    SDL_SetWindowMinimumSize(window_, kScreenWidth / 2, kScreenHeight * 3 / 5);
    SDL_SetWindowMaximumSize(window_, kLargestWindowSide, kLargestWindowSide);
    SDL_AddEventWatch(keepWindowDrawable, window_);
    if (options.fullscreen) setFullscreen(true);
    prepareDrawing();
    // Set once drawing is prepared: making a renderer may replace the window, and a title
    // set past SDL (setWindowTitle) would not be carried over to the new one.
    shownTitle_ = "Nalle";
    refreshTitle();
    framePeriod_ = refreshPeriod(window_);
    SDL_ShowWindow(window_);
}

WindowDisplay::~WindowDisplay()
{
    if (picture_) SDL_DestroyTexture(picture_);
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) {
        SDL_DelEventWatch(keepWindowDrawable, window_);
        SDL_DestroyWindow(window_);
    }
}

// SDL's own renderer draws into the window's surface, through a texture as large as the
// window: drawing the picture straight into that surface spares making and filling the
// texture before the first frame, and a copy of it each frame after. Another renderer
// (SDL_RENDER_DRIVER=opengl, say), or a window that has no surface, is drawn through SDL's
// renderer.
void WindowDisplay::prepareDrawing()
{
    const char* driver = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
    if (driver && SDL_strcasecmp(driver, "software") == 0 && SDL_GetWindowSurface(window_)) return;
    createRenderer();
}

void WindowDisplay::createRenderer()
{
    renderer_ = SDL_CreateRenderer(window_, -1, 0);
    if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer_) throw PlayerError(TwoLanguages{"ikkunaan ei voi piirtää: ", "cannot draw into the window: "} + SDL_GetError());
}

bool WindowDisplay::needsPresent(const Screen& screen)
{
    if (exposed_) return true;
    if (screen.version() == shownVersion_) return false;
    // A change that leaves every shown colour as it was (a pixel plotted in the colour it
    // had) is no change to present.
    shownArgb(screen, next_);
    if (next_ != shown_) return true;
    shownVersion_ = screen.version();
    return false;
}

// A texture as large as the picture's area; false when none can be had.
bool WindowDisplay::preparePicture(PixelSize size)
{
    if (picture_ && size == pictureSize_) return true;
    if (picture_) SDL_DestroyTexture(picture_);
    // The frame's 0xFFRRGGBB words read as RGB888 with the top byte unused: the format of
    // the window surfaces SDL makes on an X display, so the copy converts nothing.
    picture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING, size.width,
                                 size.height);
    // Every pixel is opaque: copied as it is, not blended over what was there.
    if (picture_) SDL_SetTextureBlendMode(picture_, SDL_BLENDMODE_NONE);
    pictureSize_ = picture_ ? size : PixelSize{};
    return picture_ != nullptr;
}

void WindowDisplay::present(const Screen& screen)
{
    shownArgb(screen, next_);
    shown_.swap(next_);
    shownVersion_ = screen.version();
    exposed_ = false;
    if (renderer_)
        presentWithRenderer();
    else
        presentOnSurface();
    // The icon is drawn and handed over once the first picture is up: the title screen
    // comes first.
    if (!iconSet_) {
        setWindowIcon(window_);
        iconSet_ = true;
    }
}

void WindowDisplay::presentOnSurface()
{
    // Made again after each change of size: SDL drops the old one then.
    SDL_Surface* surface = SDL_GetWindowSurface(window_);
    if (!surface) return;
    PixelRect area = pictureArea({surface->w, surface->h});
    if (area.width != surface->w || area.height != surface->h)
        SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 0, 0, 0));
    if (area.width > 0 && area.height > 0 && (!SDL_MUSTLOCK(surface) || SDL_LockSurface(surface) == 0)) {
        scaleInto(*surface, area);
        if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
    }
    SDL_UpdateWindowSurface(window_);
}

void WindowDisplay::scaleInto(SDL_Surface& surface, PixelRect area)
{
    scaler_.resize(area.width, area.height);
    auto* corner = static_cast<std::uint8_t*>(surface.pixels) + static_cast<std::ptrdiff_t>(area.y) * surface.pitch +
                   static_cast<std::ptrdiff_t>(area.x) * surface.format->BytesPerPixel;
    Uint32 format = surface.format->format;
    if (format == SDL_PIXELFORMAT_RGB888 || format == SDL_PIXELFORMAT_ARGB8888) {
        // The frame's 0xFFRRGGBB words are these pixels as they are: scaled straight in.
        scaler_.scale(shown_, reinterpret_cast<std::uint32_t*>(corner),
                      static_cast<std::size_t>(surface.pitch) / sizeof(std::uint32_t));
        return;
    }
    // Pixels of another layout (a 16-bit display, say): converted on the way.
    scaler_.scale(shown_, scaled_);
    SDL_ConvertPixels(area.width, area.height, SDL_PIXELFORMAT_RGB888, scaled_.data(),
                      area.width * static_cast<int>(sizeof(std::uint32_t)), format, corner, surface.pitch);
}

void WindowDisplay::presentWithRenderer()
{
    PixelSize output{};
    SDL_GetRendererOutputSize(renderer_, &output.width, &output.height);
    PixelRect area = pictureArea(output);
    // Black bars beside or above the picture; a picture filling the output needs none.
    if (area.width != output.width || area.height != output.height) {
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        SDL_RenderClear(renderer_);
    }
    if (area.width > 0 && area.height > 0 && preparePicture({area.width, area.height})) {
        scaler_.resize(area.width, area.height);
        // Scaled straight into the texture where it can be locked: one copy fewer.
        void* pixels = nullptr;
        int pitch = 0;
        if (SDL_LockTexture(picture_, nullptr, &pixels, &pitch) == 0) {
            scaler_.scale(shown_, static_cast<std::uint32_t*>(pixels), static_cast<std::size_t>(pitch) / sizeof(std::uint32_t));
            SDL_UnlockTexture(picture_);
        } else {
            scaler_.scale(shown_, scaled_);
            SDL_UpdateTexture(picture_, nullptr, scaled_.data(), area.width * static_cast<int>(sizeof(std::uint32_t)));
        }
        SDL_Rect target = toSdl(area);
        SDL_RenderCopy(renderer_, picture_, nullptr, &target);
    }
    SDL_RenderPresent(renderer_);
}

void WindowDisplay::setTitleNote(const std::string& note, bool briefly)
{
    auto now = WindowTitle::Clock::now();
    title_.note(note, briefly ? now + WindowTitle::kShortNote : WindowTitle::Clock::time_point::max());
    refreshTitle();
}

WindowTitle::Clock::time_point WindowDisplay::refreshTitle()
{
    auto now = WindowTitle::Clock::now();
    std::string title = title_.text(now);
    if (title != shownTitle_) {
        setWindowTitle(window_, title);
        shownTitle_ = std::move(title);
    }
    return title_.nextChange(now);
}

bool WindowDisplay::fullscreen() const
{
    return coversDisplay_ || (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0;
}

void WindowDisplay::toggleFullscreen() { setFullscreen(!fullscreen()); }

void WindowDisplay::setFullscreen(bool on)
{
    if (coversDisplay_ || !hasWindowManager(window_))
        coverDisplay(on);
    else
        SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    SDL_ShowCursor(fullscreen() ? SDL_DISABLE : SDL_ENABLE);
    framePeriod_ = refreshPeriod(window_);
    exposed_ = true;
}

// With no window manager to ask, the window takes the whole display itself; the X server
// does as told, and SDL hears of the new size as of any other.
void WindowDisplay::coverDisplay(bool on)
{
    if (on == coversDisplay_) return;
    if (on) {
        SDL_Rect bounds{};
        if (SDL_GetDisplayBounds(std::max(SDL_GetWindowDisplayIndex(window_), 0), &bounds) != 0) return;
        SDL_GetWindowPosition(window_, &windowedPlace_.x, &windowedPlace_.y);
        SDL_GetWindowSize(window_, &windowedPlace_.w, &windowedPlace_.h);
        SDL_SetWindowPosition(window_, bounds.x, bounds.y);
        SDL_SetWindowSize(window_, bounds.w, bounds.h);
    } else {
        SDL_SetWindowSize(window_, windowedPlace_.w, windowedPlace_.h);
        SDL_SetWindowPosition(window_, windowedPlace_.x, windowedPlace_.y);
    }
    coversDisplay_ = on;
}

}  // namespace nalle
