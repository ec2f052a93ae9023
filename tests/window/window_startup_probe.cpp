// window_startup_probe COMMAND [ARGS...]
//
// Starts the game and watches the X display for it: prints the milliseconds from the
// start until its window is on the screen, and until the window shows the title screen (the brown
// frame one pixel inside the screen's edge), then ends the game. Exit 1 if neither comes
// within 20 seconds.

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;

double millisecondsSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

Window findWindowNamed(Display* display, Window parent, const char* name)
{
    Window root = 0, parentOut = 0;
    Window* children = nullptr;
    unsigned count = 0;
    if (!XQueryTree(display, parent, &root, &parentOut, &children, &count)) return 0;
    Window found = 0;
    for (unsigned i = 0; i < count && !found; ++i) {
        char* windowName = nullptr;
        if (XFetchName(display, children[i], &windowName) && windowName) {
            if (std::strcmp(windowName, name) == 0) found = children[i];
            XFree(windowName);
        }
        if (!found) found = findWindowNamed(display, children[i], name);
    }
    if (children) XFree(children);
    return found;
}

bool isViewable(Display* display, Window window)
{
    XWindowAttributes attributes{};
    return XGetWindowAttributes(display, window, &attributes) && attributes.map_state == IsViewable;
}

// The title's frame runs along screen row 1; in the 4:3 area that is this window pixel.
bool showsTitleFrame(Display* display, Window window)
{
    XWindowAttributes attributes{};
    if (!XGetWindowAttributes(display, window, &attributes) || attributes.map_state != IsViewable) return false;
    int width = attributes.width, height = attributes.height;
    int areaWidth = width * 3 > height * 4 ? (height * 4 + 1) / 3 : width;
    int areaHeight = width * 3 > height * 4 ? height : (width * 3 + 2) / 4;
    int x = (width - areaWidth) / 2 + areaWidth / 2;
    int y = (height - areaHeight) / 2 + static_cast<int>(1.5 * areaHeight / 200);
    XImage* image = XGetImage(display, window, x, y, 1, 1, AllPlanes, ZPixmap);
    if (!image) return false;
    unsigned long pixel = XGetPixel(image, 0, 0);
    XDestroyImage(image);
    return (pixel & 0xFFFFFF) == 0xAA5500;
}

int ignoreErrors(Display*, XErrorEvent*) { return 0; }

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: window_startup_probe COMMAND [ARGS...]\n");
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "window_startup_probe: cannot open the display\n");
        return 2;
    }
    XSetErrorHandler(ignoreErrors);  // the window may vanish between two looks

    Clock::time_point start = Clock::now();
    pid_t game = fork();
    if (game == 0) {
        execvp(argv[1], argv + 1);
        _exit(127);
    }
    double windowAt = -1, titleAt = -1;
    while (millisecondsSince(start) < 20000 && titleAt < 0) {
        if (waitpid(game, nullptr, WNOHANG) == game) break;
        // Looked up every time: a window may be replaced by another of the same name.
        Window window = findWindowNamed(display, DefaultRootWindow(display), "Nalle");
        if (window && windowAt < 0 && isViewable(display, window)) windowAt = millisecondsSince(start);
        if (window && windowAt >= 0 && showsTitleFrame(display, window)) titleAt = millisecondsSince(start);
        std::this_thread::sleep_for(std::chrono::microseconds(500));
    }
    kill(game, SIGTERM);
    waitpid(game, nullptr, 0);
    XCloseDisplay(display);
    if (titleAt < 0) {
        std::printf("window after %.0f ms, no title screen within 20 s\n", windowAt);
        return 1;
    }
    std::printf("window after %.1f ms, title screen after %.1f ms\n", windowAt, titleAt);
    return 0;
}
