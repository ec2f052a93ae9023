#include "window_display.h"

#include <stdexcept>
#include <string>

#include "screen_frame.h"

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

}  // namespace

WindowDisplay::WindowDisplay(const WindowOptions& options)
{
    int scale = options.scaleGiven ? options.scale : fittingScale(options.scale, desktopUsableSize());
    PixelSize size = windowSizeForScale(scale);
    // Hidden until the renderer is made: making it may replace the window with one that
    // suits the renderer, which would show as a flash.
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN;
    if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    window_ = SDL_CreateWindow("nalle", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width,
                               size.height, flags);
    if (!window_) throw std::runtime_error(std::string("cannot open a window: ") + SDL_GetError());
    SDL_SetWindowMinimumSize(window_, kScreenWidth / 2, kScreenHeight * 3 / 5);
    if (options.fullscreen) SDL_ShowCursor(SDL_DISABLE);
    createRenderer();
    framePeriod_ = refreshPeriod(window_);
    SDL_ShowWindow(window_);
    clearToBlack();
}

WindowDisplay::~WindowDisplay()
{
    freeTextures();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
}

void WindowDisplay::createRenderer()
{
    renderer_ = SDL_CreateRenderer(window_, -1, 0);
    if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer_) throw std::runtime_error(std::string("cannot draw into the window: ") + SDL_GetError());
    screenTexture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                                       kScreenWidth, kScreenHeight);
    if (!screenTexture_) throw std::runtime_error(std::string("cannot make the screen texture: ") + SDL_GetError());
    SDL_SetTextureScaleMode(screenTexture_, SDL_ScaleModeNearest);
    prescaleWorks_ = SDL_RenderTargetSupported(renderer_) == SDL_TRUE;
}

// The window shows black at once, before the game has drawn anything.
void WindowDisplay::clearToBlack()
{
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    SDL_RenderPresent(renderer_);
}

void WindowDisplay::freeTextures()
{
    if (prescaled_) SDL_DestroyTexture(prescaled_);
    if (screenTexture_) SDL_DestroyTexture(screenTexture_);
    prescaled_ = nullptr;
    screenTexture_ = nullptr;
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

// The screen with each pixel repeated as often as the area needs; false when the
// renderer cannot draw into textures, and the screen is then scaled in one step.
bool WindowDisplay::preparePrescaled(PixelRect area)
{
    if (!prescaleWorks_) return false;
    PixelSize factors = prescaleFactors(area);
    PixelSize size{kScreenWidth * factors.width, kScreenHeight * factors.height};
    if (prescaled_ && size == prescaledSize_) return true;
    if (prescaled_) SDL_DestroyTexture(prescaled_);
    prescaled_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                   size.width, size.height);
    if (!prescaled_) {
        prescaleWorks_ = false;
        return false;
    }
    SDL_SetTextureScaleMode(prescaled_, SDL_ScaleModeLinear);
    prescaledSize_ = size;
    return true;
}

void WindowDisplay::present(const Screen& screen)
{
    shownArgb(screen, next_);
    shown_.swap(next_);
    shownVersion_ = screen.version();
    exposed_ = false;
    SDL_UpdateTexture(screenTexture_, nullptr, shown_.data(), kScreenWidth * sizeof(std::uint32_t));

    PixelSize output{};
    SDL_GetRendererOutputSize(renderer_, &output.width, &output.height);
    SDL_Rect target = toSdl(pictureArea(output));
    SDL_Texture* picture = screenTexture_;
    if (preparePrescaled(pictureArea(output))) {
        SDL_SetRenderTarget(renderer_, prescaled_);
        SDL_RenderCopy(renderer_, screenTexture_, nullptr, nullptr);
        SDL_SetRenderTarget(renderer_, nullptr);
        picture = prescaled_;
    }
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    SDL_RenderCopy(renderer_, picture, nullptr, &target);
    SDL_RenderPresent(renderer_);
}

void WindowDisplay::toggleFullscreen()
{
    bool fullscreen = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0;
    SDL_SetWindowFullscreen(window_, fullscreen ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
    SDL_ShowCursor(fullscreen ? SDL_ENABLE : SDL_DISABLE);
    framePeriod_ = refreshPeriod(window_);
    exposed_ = true;
}

}  // namespace nalle
