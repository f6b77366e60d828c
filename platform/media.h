// Video players and the audio source for music.
#pragma once

namespace platform {

class VideoPlayer {
public:
    virtual ~VideoPlayer() = default;
    virtual void play() = 0;  // from the beginning
    virtual void stop() = 0;
    virtual bool is_playing() const = 0;
};

class AudioSource {
public:
    virtual ~AudioSource() = default;
    virtual void set_volume(float volume) = 0;  // 0..1
    virtual float volume() const = 0;
};

}  // namespace platform
