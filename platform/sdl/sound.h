// Sound on SDL2_mixer: the looping background music and, mixed over it, the sound of the video
// being played. Without an audio device (a build machine, a box without a sound card) the game
// plays silently and says so once in the log; nothing else changes.
#pragma once

#include <SDL.h>
#include <SDL_mixer.h>

#include <atomic>
#include <string>
#include <vector>

#include "platform/log.h"
#include "platform/media.h"

namespace platform::ffmpeg {
class VideoDecoder;
}

namespace sdl {

class Sound {
public:
    explicit Sound(platform::Log& log);
    ~Sound();
    Sound(const Sound&) = delete;
    Sound& operator=(const Sound&) = delete;

    bool available() const { return open_; }
    // Starts the file looping; a file that cannot be played is logged once.
    void play_music(const std::string& file);
    void set_music_volume(float volume);

    // The video whose sound plays now, or nothing. The audio thread reads it under the device's
    // lock, so the decoder may be destroyed right after a detach.
    void attach(platform::ffmpeg::VideoDecoder* video);
    void detach(platform::ffmpeg::VideoDecoder* video);

private:
    static void mix_video(void* self, Uint8* stream, int len);

    platform::Log& log_;
    bool open_ = false;
    bool video_sound_ = false;  // the device runs at the rate and layout videos are decoded to
    Mix_Music* music_ = nullptr;
    platform::ffmpeg::VideoDecoder* video_ = nullptr;
    std::vector<int16_t> scratch_;
};

// Game::music: the background track, whose volume the game lowers during outcome videos.
class Music : public platform::AudioSource {
public:
    Music(Sound& sound, const std::string& file, float volume);
    void set_volume(float volume) override;
    float volume() const override { return volume_; }

private:
    Sound& sound_;
    float volume_;
};

}  // namespace sdl
