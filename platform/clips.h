// Animation components that play named clips (tweens plus events at given times).
#pragma once

#include <string>
#include <string_view>

namespace platform {

class Animation {
public:
    virtual ~Animation() = default;
    // Plays the clip of that name from its start. An unknown name is the scene's fault:
    // the backend logs it and plays nothing.
    virtual void play(std::string_view clip) = 0;
    virtual bool is_playing() const = 0;
};

}  // namespace platform
