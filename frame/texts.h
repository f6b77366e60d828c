// Ids of the screen texts that content/texts.toml supplies.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace texts {

inline constexpr std::string_view kOutfitBlack = "outfit.black";

// Each hero's powers on the training screen: three for heroes 1 to 3, four for 4 and 5.
struct HeroPowers {
    std::string_view hero;
    int count;
};
inline constexpr std::array<HeroPowers, 5> kPowers = {{
    {"velko", 3}, {"drenn", 3}, {"tamsa", 3}, {"tarvok", 4}, {"belcor", 4}}};

inline std::string power(std::string_view hero, int n) {
    return "power." + std::string(hero) + "." + std::to_string(n);
}

}  // namespace texts
