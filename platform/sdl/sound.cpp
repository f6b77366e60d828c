#include "platform/sdl/sound.h"

#include <algorithm>
#include <cmath>

#include "platform/ffmpeg/video_decoder.h"

namespace sdl {

Sound::Sound(platform::Log& log) : log_(log) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 ||
        Mix_OpenAudio(platform::ffmpeg::kAudioRate, AUDIO_S16SYS, platform::ffmpeg::kAudioChannels, 1024) != 0) {
        log_.line(std::string("sound: no audio device (") + SDL_GetError() + "); the game plays silently");
        return;
    }
    open_ = true;
    scratch_.resize(16384);  // the audio thread should not allocate
    int rate = 0, channels = 0;
    Uint16 format = 0;
    Mix_QuerySpec(&rate, &format, &channels);
    video_sound_ = rate == platform::ffmpeg::kAudioRate && format == AUDIO_S16SYS &&
                   channels == platform::ffmpeg::kAudioChannels;
    if (!video_sound_) log_.line("sound: the audio device differs from the videos' sound; videos play silently");
    Mix_SetPostMix(&Sound::mix_video, this);
}

Sound::~Sound() {
    if (!open_) return;
    Mix_SetPostMix(nullptr, nullptr);
    Mix_HaltMusic();
    if (music_) Mix_FreeMusic(music_);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Sound::play_music(const std::string& file) {
    if (!open_) return;
    if (music_) {
        Mix_HaltMusic();
        Mix_FreeMusic(music_);
    }
    music_ = Mix_LoadMUS(file.c_str());
    if (!music_ || Mix_PlayMusic(music_, -1) != 0) log_.line("sound: cannot play " + file + ": " + Mix_GetError());
}

void Sound::set_music_volume(float volume) {
    if (open_) Mix_VolumeMusic(static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
}

void Sound::attach(platform::ffmpeg::VideoDecoder* video) {
    if (!open_ || !video_sound_) return;
    SDL_LockAudio();
    video_ = video;
    SDL_UnlockAudio();
}

void Sound::detach(platform::ffmpeg::VideoDecoder* video) {
    if (!open_) return;
    SDL_LockAudio();
    if (video_ == video) video_ = nullptr;
    SDL_UnlockAudio();
}

// The audio thread, after the mixer has mixed the music: adds the video's sound on top.
void Sound::mix_video(void* self, Uint8* stream, int len) {
    auto& s = *static_cast<Sound*>(self);
    if (!s.video_ || len <= 0) return;
    const std::size_t values = static_cast<std::size_t>(len) / sizeof(int16_t);
    if (s.scratch_.size() < values) s.scratch_.resize(values);
    const std::size_t got = s.video_->read_audio(s.scratch_.data(), values);
    if (got)
        SDL_MixAudioFormat(stream, reinterpret_cast<const Uint8*>(s.scratch_.data()), AUDIO_S16SYS,
                           static_cast<Uint32>(got * sizeof(int16_t)), SDL_MIX_MAXVOLUME);
}

Music::Music(Sound& sound, const std::string& file, float volume) : sound_(sound), volume_(volume) {
    sound_.set_music_volume(volume_);
    sound_.play_music(file);
}

void Music::set_volume(float volume) {
    volume_ = volume;
    sound_.set_music_volume(volume);
}

}  // namespace sdl
