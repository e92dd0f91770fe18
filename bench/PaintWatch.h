#pragma once

#include <chrono>
#include <memory>
#include <optional>

namespace pim_bench {

// Watches the X display that DISPLAY names, from outside a program, for the first top-level
// window mapped after the watch began, and tells when that window shows a drawn picture: its
// pixels, read back with XGetImage, are a given share saturated colour (a board of coloured tiles,
// not a blank or grey window).
class PaintWatch {
public:
    PaintWatch();
    ~PaintWatch();
    PaintWatch(const PaintWatch&) = delete;
    PaintWatch& operator=(const PaintWatch&) = delete;

    bool Valid() const;
    // Seconds from start until the window shows its picture; nothing when none does within limit.
    std::optional<double> SecondsUntilPainted(std::chrono::steady_clock::time_point start,
                                              std::chrono::milliseconds limit, double saturatedShare);

private:
    // The connection to the display, kept out of this header with Xlib's macros.
    struct Connection;
    std::unique_ptr<Connection> connection;
};

}  // namespace pim_bench
