/*
 * Measures from outside when another program's window first shows a colourful picture. The
 * constructor subscribes to window events on the root window, so it must run before the program
 * starts; SecondsUntilPainted then picks the first window mapped and samples its pixels until
 * enough are saturated. Both share one display connection, closed by the destructor.
 */
#include "bench/PaintWatch.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <algorithm>
#include <thread>

namespace pim_bench {
namespace {

// Every this many pixels across and down is looked at.
constexpr int SAMPLE_STEP = 4;
// A pixel whose channels lie this far apart is a colour, not a grey.
constexpr int SATURATED_SPREAD = 80;

// The share of the window's sampled pixels that are saturated colour; nothing when it cannot be read.
std::optional<double> SaturatedShare(Display* display, Window window) {
    XWindowAttributes attributes{};
    // XGetImage fails on a window that is not viewable, so an unmapped one counts as unreadable
    // for now.
    if (!XGetWindowAttributes(display, window, &attributes) || attributes.map_state != IsViewable)
        return std::nullopt;
    XImage* image = XGetImage(display, window, 0, 0, static_cast<unsigned>(attributes.width),
                              static_cast<unsigned>(attributes.height), AllPlanes, ZPixmap);
    if (!image) return std::nullopt;
    int sampled = 0;
    int saturated = 0;
    // A 720 by 1280 window gives 180 by 320 samples, 57,600 in all.
    for (int y = 0; y < attributes.height; y += SAMPLE_STEP) {
        for (int x = 0; x < attributes.width; x += SAMPLE_STEP) {
            const unsigned long pixel = XGetPixel(image, x, y);
            // Reads the pixel as 8-bit channels with red highest, so the display must use that
            // layout.
            const int r = static_cast<int>((pixel >> 16) & 0xff);
            const int g = static_cast<int>((pixel >> 8) & 0xff);
            const int b = static_cast<int>(pixel & 0xff);
            ++sampled;
            // (200, 60, 50) has a spread of 150 and counts; (128, 128, 140) has 12 and does not.
            if (std::max({r, g, b}) - std::min({r, g, b}) > SATURATED_SPREAD) ++saturated;
        }
    }
    XDestroyImage(image);
    if (sampled == 0) return std::nullopt;
    return static_cast<double>(saturated) / sampled;
}

// Ignores the errors of a window that goes away while it is read.
int IgnoreErrors(Display*, XErrorEvent*) { return 0; }

}  // namespace

struct PaintWatch::Connection {
    Display* display = nullptr;
};

PaintWatch::PaintWatch() : connection(std::make_unique<Connection>()) {
    connection->display = XOpenDisplay(nullptr);
    Display* display = connection->display;
    if (!display) return;
    // Xlib's default handler ends the process on a protocol error. This one is set for the whole
    // process and stays set after the watch is gone.
    XSetErrorHandler(IgnoreErrors);
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    // Waits until the server has handled the subscription, so a window mapped after the
    // constructor returns is not missed.
    XSync(display, False);
}

PaintWatch::~PaintWatch() {
    if (connection->display) XCloseDisplay(connection->display);
}

bool PaintWatch::Valid() const { return connection->display != nullptr; }

std::optional<double> PaintWatch::SecondsUntilPainted(std::chrono::steady_clock::time_point start,
                                                      std::chrono::milliseconds limit,
                                                      double saturatedShare) {
    Display* display = connection->display;
    if (!display) return std::nullopt;
    // Counted from start, not from this call, so time spent before the call uses up part of the
    // limit.
    const auto deadline = start + limit;
    Window window = 0;
    while (std::chrono::steady_clock::now() < deadline) {
        while (XPending(display)) {
            XEvent event;
            XNextEvent(display, &event);
            // Later windows are ignored, but their events are still drained from the queue.
            if (event.type == MapNotify && !window) window = event.xmap.window;
        }
        if (window) {
            const std::optional<double> share = SaturatedShare(display, window);
            // An unreadable window is simply tried again on the next round, until the deadline.
            if (share && *share >= saturatedShare)
                return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        }
        // Bounds the polling rate; the result can be late by this pause plus the time of one read.
        std::this_thread::sleep_for(std::chrono::microseconds(500));
    }
    return std::nullopt;
}

}  // namespace pim_bench
