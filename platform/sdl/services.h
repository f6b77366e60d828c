// The desktop's log, on standard error.
#pragma once

#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "platform/log.h"

namespace sdl {

class StderrLog : public platform::Log {
public:
    void line(std::string_view text) override {
        lines.emplace_back(text);
        if (echo) std::cerr << text << '\n';
    }
    std::vector<std::string> lines;
    bool echo = true;
};

}  // namespace sdl
