/*
 * Loads SDL2_mixer at run time, opens the audio device and plays one looping track with a video's
 * sound added on top. The opener thread runs open, the game's thread makes requests, and the audio
 * thread runs mix_video. Music file and volume are stored under mutex_ and applied at once or,
 * before the device is open, by open as it finishes. The video pointer is guarded by SDL's audio
 * lock instead.
 */
#include "platform/sdl/sound.h"

#include <algorithm>
#include <cmath>

#include "platform/ffmpeg/video_decoder.h"

namespace sdl {

namespace {

// SDL2_mixer's name on Linux, found where the system's loader would find it.
constexpr const char* kMixerLibrary = "libSDL2_mixer-2.0.so.0";

// F comes from the member passed in, and the cast does not check that name matches it. A missing
// symbol leaves out null.
template <class F>
bool find(void* library, const char* name, F& out) {
    out = reinterpret_cast<F>(SDL_LoadFunction(library, name));
    return out != nullptr;
}

}  // namespace

Sound::Sound(platform::Log& log) : log_(log) {}

void Sound::open_in_background() {
    // wait_open sets the same flag, so only one of the two opens the device; assigning over a
    // joinable thread would terminate the program.
    if (opening_) return;
    opening_ = true;
    opener_ = std::thread([this] {
        open();
        // What SDL keeps for this thread (its error message) goes with it: not an SDL thread,
        // it is not cleaned up otherwise.
        SDL_TLSCleanup();
    });
}

void Sound::open() {
    Mixer mix;
    std::string failed;
    // Left loaded once loaded: its codec libraries keep state of their own until the game ends.
    void* library = SDL_LoadObject(kMixerLibrary);
    if (!library) {
        failed = std::string("sound: SDL2_mixer cannot be loaded (") + SDL_GetError() + "); the game plays silently";
    } else if (!(find(library, "Mix_OpenAudio", mix.OpenAudio) && find(library, "Mix_CloseAudio", mix.CloseAudio) &&
                 find(library, "Mix_QuerySpec", mix.QuerySpec) && find(library, "Mix_SetPostMix", mix.SetPostMix) &&
                 find(library, "Mix_LoadMUS", mix.LoadMUS) && find(library, "Mix_FreeMusic", mix.FreeMusic) &&
                 find(library, "Mix_PlayMusic", mix.PlayMusic) && find(library, "Mix_HaltMusic", mix.HaltMusic) &&
                 find(library, "Mix_VolumeMusic", mix.VolumeMusic))) {
        failed = std::string("sound: ") + kMixerLibrary + " is not the SDL2_mixer the game needs (" + SDL_GetError() +
                 "); the game plays silently";
    } else if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 ||
               mix.OpenAudio(platform::ffmpeg::kAudioRate, AUDIO_S16SYS, platform::ffmpeg::kAudioChannels, 1024) != 0) {
        failed = std::string("sound: no audio device (") + SDL_GetError() + "); the game plays silently";
    }
    // Taken only after the slow loading and opening, so play_music and set_music_volume do not
    // wait for the device.
    std::lock_guard<std::mutex> lock(mutex_);
    if (!failed.empty()) {
        log_.line(failed);
        return;
    }
    mix_ = mix;
    open_ = true;
    scratch_.resize(16384);  // the audio thread should not allocate
    int rate = 0, channels = 0;
    Uint16 format = 0;
    mix_.QuerySpec(&rate, &format, &channels);
    // Decoded samples are mixed in without conversion, so rate, format and channels must all
    // match.
    video_sound_ = rate == platform::ffmpeg::kAudioRate && format == AUDIO_S16SYS &&
                   channels == platform::ffmpeg::kAudioChannels;
    if (!video_sound_) log_.line("sound: the audio device differs from the videos' sound; videos play silently");
    mix_.SetPostMix(&Sound::mix_video, this);
    // What the game asked for meanwhile.
    if (music_volume_ >= 0) mix_.VolumeMusic(static_cast<int>(std::lround(music_volume_ * MIX_MAX_VOLUME)));
    if (!music_file_.empty()) start_music();
}

void Sound::wait_open() {
    if (!opening_) {
        opening_ = true;
        open();
    }
    // The join also makes the opener's writes visible, so callers can then read open_ without
    // mutex_.
    if (opener_.joinable()) opener_.join();
}

Sound::~Sound() {
    // The opener uses this object's members, so it must end first; the callback and the track go
    // before the device closes.
    if (opener_.joinable()) opener_.join();
    if (!open_) return;
    mix_.SetPostMix(nullptr, nullptr);
    mix_.HaltMusic();
    if (music_) mix_.FreeMusic(music_);
    mix_.CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool Sound::available() {
    wait_open();
    return open_;
}

void Sound::start_music() {
    if (music_) {
        mix_.HaltMusic();
        mix_.FreeMusic(music_);
    }
    music_ = mix_.LoadMUS(music_file_.c_str());
    // -1 loops without end. After a failed load music_ is null, so the next call has nothing to
    // free.
    if (!music_ || mix_.PlayMusic(music_, -1) != 0)
        log_.line("sound: cannot play " + music_file_ + ": " + SDL_GetError());
}

void Sound::play_music(const std::string& file) {
    std::lock_guard<std::mutex> lock(mutex_);
    music_file_ = file;
    if (open_) start_music();
}

void Sound::set_music_volume(float volume) {
    std::lock_guard<std::mutex> lock(mutex_);
    // A negative request becomes 0, so it is not taken for the never-set mark; 0.5 gives 0.5 * 128
    // = 64.
    music_volume_ = std::clamp(volume, 0.0f, 1.0f);
    if (open_) mix_.VolumeMusic(static_cast<int>(std::lround(music_volume_ * MIX_MAX_VOLUME)));
}

void Sound::attach(platform::ffmpeg::VideoDecoder* video) {
    wait_open();
    if (!open_ || !video_sound_) return;
    SDL_LockAudio();
    video_ = video;
    SDL_UnlockAudio();
}

void Sound::detach(platform::ffmpeg::VideoDecoder* video) {
    // With no opening begun nothing is attached, and waiting would open a device just to detach.
    if (!opening_) return;
    wait_open();
    if (!open_) return;
    SDL_LockAudio();
    // A late detach of an old video leaves a newer one attached.
    if (video_ == video) video_ = nullptr;
    SDL_UnlockAudio();
}

// The audio thread, after the mixer has mixed the music: adds the video's sound on top.
void Sound::mix_video(void* self, Uint8* stream, int len) {
    auto& s = *static_cast<Sound*>(self);
    if (!s.video_ || len <= 0) return;
    // len counts bytes: 4096 bytes are 2048 samples, within the 16384 that open reserved.
    const std::size_t values = static_cast<std::size_t>(len) / sizeof(int16_t);
    if (s.scratch_.size() < values) s.scratch_.resize(values);
    const std::size_t got = s.video_->read_audio(s.scratch_.data(), values);
    if (got)
        SDL_MixAudioFormat(stream, reinterpret_cast<const Uint8*>(s.scratch_.data()), AUDIO_S16SYS,
                           static_cast<Uint32>(got * sizeof(int16_t)), SDL_MIX_MAXVOLUME);
}

Music::Music(Sound& sound, const std::string& file, float volume) : sound_(sound), volume_(volume) {
    // Volume goes first so the track does not start at another level.
    sound_.set_music_volume(volume_);
    sound_.play_music(file);
}

void Music::set_volume(float volume) {
    // Kept as given while Sound clamps its own copy: after 1.5, volume() returns 1.5 but the track
    // plays at 1.
    volume_ = volume;
    sound_.set_music_volume(volume);
}

}  // namespace sdl
