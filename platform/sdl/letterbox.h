// Where the 1600 x 900 screen region lands in a window of any size and pixel density: scaled
// to fit whole, centred, with bars on the two free sides. Pure arithmetic, no SDL, so input
// mapping and drawing agree and can be checked without a window.
#pragma once

#include <algorithm>
#include <optional>

#include "platform/layout.h"

namespace sdl {

struct PixelRect {
    float x = 0, y = 0, w = 0, h = 0;
};

struct Letterbox {
    float scale = 1;       // output pixels per screen unit
    float left = 0, top = 0;  // the region's top-left corner, in output pixels
    float pixels_per_point_x = 1, pixels_per_point_y = 1;  // high-density displays: > 1

    // out_w x out_h: the renderer's output in pixels; win_w x win_h: the window in the points
    // that mouse events use.
    static Letterbox fit(int out_w, int out_h, int win_w, int win_h) {
        Letterbox b;
        if (out_w <= 0 || out_h <= 0) return b;
        b.scale = std::min(static_cast<float>(out_w) / platform::kScreenWidth,
                           static_cast<float>(out_h) / platform::kScreenHeight);
        b.left = (out_w - platform::kScreenWidth * b.scale) / 2;
        b.top = (out_h - platform::kScreenHeight * b.scale) / 2;
        if (win_w > 0 && win_h > 0) {
            b.pixels_per_point_x = static_cast<float>(out_w) / win_w;
            b.pixels_per_point_y = static_cast<float>(out_h) / win_h;
        }
        return b;
    }

    PixelRect to_pixels(const platform::Rect& r) const {
        return {left + r.x * scale, top + r.y * scale, r.w * scale, r.h * scale};
    }
    PixelRect region() const { return to_pixels({0, 0, platform::kScreenWidth, platform::kScreenHeight}); }

    // A point in window points to screen units; nothing when it falls on a bar.
    std::optional<std::pair<float, float>> from_window(float wx, float wy) const {
        return from_pixels(wx * pixels_per_point_x, wy * pixels_per_point_y);
    }
    std::optional<std::pair<float, float>> from_pixels(float px, float py) const {
        const float ux = (px - left) / scale, uy = (py - top) / scale;
        if (ux < 0 || uy < 0 || ux >= platform::kScreenWidth || uy >= platform::kScreenHeight) return std::nullopt;
        return std::pair{ux, uy};
    }
    // A point in screen units to window points, where a click would land.
    std::pair<float, float> to_window(float ux, float uy) const {
        return {(left + ux * scale) / pixels_per_point_x, (top + uy * scale) / pixels_per_point_y};
    }
};

}  // namespace sdl
