// The desktop's log, on standard error.
#pragma once

#include <iostream>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/log.h"

namespace sdl {

// Lines may come from any thread (the sound opens on one of its own).
class StderrLog : public platform::Log {
public:
    void line(std::string_view text) override {
        std::lock_guard<std::mutex> lock(mutex_);
        lines.emplace_back(text);
        if (echo) std::cerr << text << '\n';
    }
    std::vector<std::string> lines;
    bool echo = true;

private:
    std::mutex mutex_;
};

}  // namespace sdl
