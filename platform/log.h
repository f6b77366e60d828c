// One-line diagnostics for the player's log.
#pragma once

#include <string_view>

namespace platform {

class Log {
public:
    virtual ~Log() = default;
    virtual void line(std::string_view text) = 0;
};

}  // namespace platform
