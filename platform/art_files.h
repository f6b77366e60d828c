// Where the art for a picture, a screen's background and the interface frames is found, relative
// to the art folder. The desktop draws from these files and the content check looks for the
// same ones, so a picture that would draw as a placeholder in play fails the check instead.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "platform/ui.h"

namespace platform {

// A component's list is named after its class ("Print::printer"); its art is named after the
// list alone ("printer/").
inline std::string_view art_folder(std::string_view list) {
    const auto colons = list.rfind("::");
    return colons == std::string_view::npos ? list : list.substr(colons + 2);
}

inline std::string picture_file(const Picture& p) {
    return std::string(art_folder(p.list)) + "/" + std::to_string(p.index) + ".svg";
}

inline std::string background_file(std::string_view name) { return "backgrounds/" + std::string(name) + ".svg"; }

// A label's icon ("coin"): a picture of the interface folder.
inline std::string interface_file(std::string_view icon) { return "ui/" + std::string(icon) + ".svg"; }

// The frames every screen draws its text boxes, buttons and plated labels in, and the mark of a
// dialogue box that a tap goes on.
inline constexpr std::string_view kTextBoxArt = "ui/textbox.svg";
inline constexpr std::string_view kButtonArt = "ui/button.svg";
inline constexpr std::string_view kButtonDisabledArt = "ui/button_disabled.svg";
inline constexpr std::string_view kPlateArt = "ui/plate.svg";
inline constexpr std::string_view kContinueArt = "ui/continue.svg";
inline constexpr std::array<std::string_view, 5> kFrameArt = {kTextBoxArt, kButtonArt, kButtonDisabledArt, kPlateArt,
                                                               kContinueArt};

}  // namespace platform
