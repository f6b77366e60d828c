// Sound on SDL2_mixer: the looping background music and, mixed over it, the sound of the video
// being played. Without an audio device (a build machine, a box without a sound card) the game
// plays silently and says so once in the log; nothing else changes.
//
// SDL2_mixer and its codec libraries are loaded, and the device opened, on a thread of their
// own once the game asks (open_in_background): linked into the game they would cost every start
// a few milliseconds before main, and opening a real device can take tens of milliseconds. Music
// asked for before the device is open starts once it is.
#pragma once

#include <SDL.h>
#include <SDL_mixer.h>

#include <mutex>
#include <string>
#include <thread>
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

    // Starts opening the device on its own thread (once); nothing here waits for it.
    void open_in_background();
    // Whether there is a device to play on (opens it first if need be, and waits for that).
    bool available();
    // Starts the file looping; a file that cannot be played is logged once.
    void play_music(const std::string& file);
    void set_music_volume(float volume);

    // The video whose sound plays now, or nothing. The audio thread reads it under the device's
    // lock, so the decoder may be destroyed right after a detach.
    void attach(platform::ffmpeg::VideoDecoder* video);
    void detach(platform::ffmpeg::VideoDecoder* video);

private:
    // The functions of SDL2_mixer the game uses, looked up once the library is loaded.
    struct Mixer {
        decltype(&Mix_OpenAudio) OpenAudio = nullptr;
        decltype(&Mix_CloseAudio) CloseAudio = nullptr;
        decltype(&Mix_QuerySpec) QuerySpec = nullptr;
        decltype(&Mix_SetPostMix) SetPostMix = nullptr;
        decltype(&Mix_LoadMUS) LoadMUS = nullptr;
        decltype(&Mix_FreeMusic) FreeMusic = nullptr;
        decltype(&Mix_PlayMusic) PlayMusic = nullptr;
        decltype(&Mix_HaltMusic) HaltMusic = nullptr;
        decltype(&Mix_VolumeMusic) VolumeMusic = nullptr;
    };

    void open();  // on the opener thread
    void wait_open();  // opens the device here when nothing has opened it yet
    void start_music();  // with mutex_ held and the device open
    static void mix_video(void* self, Uint8* stream, int len);

    platform::Log& log_;
    std::thread opener_;
    bool opening_ = false;  // the opening has begun (game thread only)
    std::mutex mutex_;  // the fields below, between the opener and the game's thread
    bool open_ = false;
    bool video_sound_ = false;  // the device runs at the rate and layout videos are decoded to
    Mixer mix_;
    std::string music_file_;  // what should be playing, or empty
    float music_volume_ = -1;  // what it should play at; negative: never set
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
