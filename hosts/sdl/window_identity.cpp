/*
 * Tells the desktop how to name and picture a window. The class names go out through environment
 * variables and a hint, while the icon and the title are set on a window that already exists. On
 * X11 a title takes two steps: a plain ASCII form through SDL, then the full text written straight
 * into the window's properties.
 */
#include "window_identity.h"

#include <SDL_syswm.h>

#include <cstdlib>

#if defined(SDL_VIDEO_DRIVER_X11)
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#endif

#include "bear_icon.h"
#include "text/utf8.h"

#ifndef NALLE_APP_ID
#define NALLE_APP_ID "nalle"
#endif

namespace nalle {
namespace {

constexpr int kWindowIconSize = 64;  // what title bars and task switchers scale from

}  // namespace

void nameTheWindow()
{
    // The last argument, 0, keeps a value that is already in the environment.
    SDL_setenv("SDL_VIDEO_X11_WMCLASS", "nalle", 0);
    SDL_setenv("SDL_VIDEO_WAYLAND_WMCLASS", NALLE_APP_ID, 0);
    SDL_SetHint(SDL_HINT_APP_NAME, "nalle");
}

void setWindowIcon(SDL_Window* window)
{
    IconImage icon = bearIcon(kWindowIconSize);
    // The surface borrows the pixels of icon, so icon must outlive it. A row is size * 4 bytes,
    // one byte each for red, green, blue and alpha.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(icon.rgba.data(), icon.size, icon.size, 32,
                                                              icon.size * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface) return;  // a window without its icon still plays
    // SDL keeps its own copy of the picture, so the surface can go right after.
    SDL_SetWindowIcon(window, surface);
    SDL_FreeSurface(surface);
}

std::string latin1Title(const std::string& title)
{
    std::string latin1;
    for (char32_t code : decodeUtf8(title)) {
        // Each code point gives exactly one byte: U+00E4 becomes the byte E4, and a code from
        // U+0100 up becomes "?", except for these two dashes.
        if (code == U'\u2013' || code == U'\u2014')
            latin1 += '-';
        else
            latin1 += code < 0x100 ? static_cast<char>(code) : '?';
    }
    return latin1;
}

void setWindowTitle(SDL_Window* window, const std::string& title)
{
#if defined(SDL_VIDEO_DRIVER_X11)
    SDL_SysWMinfo info;
    // SDL_GetWindowWMInfo reads the version from the struct, so it must be filled in first.
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) {
        SDL_SetWindowTitle(window, title.c_str());
        return;
    }
    // SDL gets the title in ASCII, which it converts right (and without losing memory, as
    // a failed conversion does); the properties below then say it all.
    std::string ascii = latin1Title(title);
    for (char& c : ascii)
        if (static_cast<unsigned char>(c) >= 0x80) c = '?';
    // This comes before the property writes because SDL sets the same title properties itself and
    // would overwrite them.
    SDL_SetWindowTitle(window, ascii.c_str());
    Display* display = info.info.x11.display;
    Window xwindow = info.info.x11.window;
    auto bytes = [](const std::string& text) { return reinterpret_cast<const unsigned char*>(text.data()); };
    std::string latin1 = latin1Title(title);
    XChangeProperty(display, xwindow, XA_WM_NAME, XA_STRING, 8, PropModeReplace, bytes(latin1),
                    static_cast<int>(latin1.size()));
    XChangeProperty(display, xwindow, XInternAtom(display, "_NET_WM_NAME", False),
                    XInternAtom(display, "UTF8_STRING", False), 8, PropModeReplace, bytes(title),
                    static_cast<int>(title.size()));
    // Xlib holds requests back in a buffer; the flush sends the title now.
    XFlush(display);
#else
    SDL_SetWindowTitle(window, title.c_str());
#endif
}

}  // namespace nalle
