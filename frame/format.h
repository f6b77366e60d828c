// Captions with a number in them ("{0}" replaced by decimal digits), built without allocating
// so the per-frame tick can use them.
#pragma once

#include <charconv>
#include <cstdint>
#include <string>
#include <string_view>

class NumberCaption {
public:
    // Valid until the next call.
    std::string_view fill(std::string_view pattern, int32_t value) {
        const auto at = pattern.find("{0}");
        if (at == std::string_view::npos) return pattern;
        char* out = buf_;
        char* const end = buf_ + sizeof(buf_);
        auto append = [&](std::string_view s) {
            const std::size_t n = std::min<std::size_t>(s.size(), static_cast<std::size_t>(end - out));
            out = std::copy_n(s.data(), n, out);
        };
        append(pattern.substr(0, at));
        out = std::to_chars(out, end, value).ptr;
        append(pattern.substr(at + 3));
        return {buf_, static_cast<std::size_t>(out - buf_)};
    }

private:
    char buf_[256];
};

inline std::string with_number(std::string_view pattern, int32_t value) {
    NumberCaption caption;
    return std::string(caption.fill(pattern, value));
}
