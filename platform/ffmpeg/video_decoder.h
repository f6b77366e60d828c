// Video files decoded with FFmpeg, off the main thread: a decoding thread fills a small bounded
// queue of pictures (YUV 4:2:0 planes, the decoder's own, held rather than copied) and, where the file has
// sound, a bounded buffer of interleaved 16-bit stereo samples at 48 kHz. The player asks for the
// picture due at its clock and pulls sound for the audio device.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace platform::ffmpeg {

struct Picture420 {
    int width = 0, height = 0;
    double pts = 0;  // seconds from the start
    const uint8_t* y = nullptr;
    const uint8_t* u = nullptr;
    const uint8_t* v = nullptr;
    int y_pitch = 0, uv_pitch = 0;
    // Where the planes live: the decoder's own picture, held (no copy) until this one is
    // recycled, or storage of its own for a file whose pictures are not 4:2:0.
    std::vector<uint8_t> storage;
    std::shared_ptr<void> held;
};

struct VideoInfo {
    int width = 0, height = 0;
    double frame_duration = 1.0 / 30;
    bool has_audio = false;
};

inline constexpr int kAudioRate = 48000;
inline constexpr int kAudioChannels = 2;

class VideoDecoder;

// An open decoder holds the decoding module loaded; closing the last one unloads it.
struct CloseDecoder {
    void operator()(VideoDecoder* decoder) const;
};
using DecoderPtr = std::unique_ptr<VideoDecoder, CloseDecoder>;

class VideoDecoder {
public:
    // Nothing, with `error` saying why, when the file is missing, not a video, its codec cannot
    // be opened, or the decoding module cannot be loaded.
    static DecoderPtr open(const std::string& path, bool with_audio, std::string* error);
    virtual ~VideoDecoder() = default;

    virtual const VideoInfo& info() const = 0;
    // The newest picture whose time has come at `t` seconds, or nothing when the one on screen
    // should stay. Pictures that are already late are skipped.
    virtual std::unique_ptr<Picture420> picture_at(double t) = 0;
    // Interleaved stereo samples; returns how many values were written (0 when none are ready).
    virtual std::size_t read_audio(int16_t* out, std::size_t values) = 0;
    // A picture as 32-bit pixels 0xXXRRGGBB (SDL's RGB888), written at w x h into `pixels`
    // (`pitch` bytes a row), scaled when that is not its own size: into a streaming texture or
    // the window's own pixels, by the one thread that draws. Nothing outside the w x h pixels is
    // touched. The planes are scaled first, then converted at the size shown, each on swscale's
    // vector paths: cheaper than the renderer stretching RGB.
    virtual void to_rgb(const Picture420& picture, uint8_t* pixels, int pitch, int w, int h) = 0;
    // A picture done with, whose buffers the decoder may fill again.
    virtual void recycle(std::unique_ptr<Picture420> picture) = 0;
    // Every picture has been handed out and the last one's time is over.
    virtual bool finished(double t) const = 0;
    // A decoding error in the middle of the file ends it early; empty when none happened.
    virtual std::string error() const = 0;
};

// FFmpeg and the many codec libraries behind it live in a module of their own
// (libcorvane_ffmpeg.so beside the executable), loaded while a video is open or once the
// content check probes one: a start that shows no video never pays for loading them, and
// play between videos does not keep them.
struct VideoCodecs {
    std::unique_ptr<VideoDecoder> (*open)(const std::string& path, bool with_audio, std::string* error);
    bool (*probe)(const std::string& path, std::string* error);
    bool (*probe_sound)(const std::string& path, std::string* error);
};

// Opens the file and decodes its first picture: the content check's test that a video plays.
bool probe(const std::string& path, std::string* error);
// The same for a sound file: its first block of sound decodes.
bool probe_sound(const std::string& path, std::string* error);

}  // namespace platform::ffmpeg
