#include "platform/ffmpeg/video_decoder.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libavutil/imgutils.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

#include <algorithm>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <mutex>
#include <thread>

namespace platform::ffmpeg {

namespace {

// An eighth of a second ahead at 24 fps: each picture held keeps one of the decoder's own
// from going back to its pool, and the decoder makes one in a few milliseconds.
constexpr std::size_t kMaxPictures = 3;
constexpr std::size_t kMaxAudioValues = static_cast<std::size_t>(kAudioRate) * kAudioChannels * 2;  // 2 s

// swscale's vector code reads and writes rows in whole steps (up to 64 bytes at a time on this
// machine's builds), so a row that is no multiple of the step is overrun past its end: into the
// rest of a longer row, or past the last row into whatever follows the picture (the window's
// pixels below it, or beyond a texture's end). So every plane it is given has rows padded to the
// step and room after the last one, and it writes RGB only in whole steps (the few columns left
// over go through a padded strip of our own).
constexpr int kStep = 64;
int padded(int bytes) { return (bytes + kStep - 1) / kStep * kStep; }

// Three 4:2:0 planes of w x h in one buffer, each row padded, with a step's room after.
struct Planes {
    int y_pitch = 0, uv_pitch = 0;
    std::size_t y_size = 0, uv_size = 0;
    Planes(int w, int h) : y_pitch(padded(w)), uv_pitch(padded((w + 1) / 2)) {
        y_size = static_cast<std::size_t>(y_pitch) * h;
        uv_size = static_cast<std::size_t>(uv_pitch) * ((h + 1) / 2);
    }
    std::size_t bytes() const { return y_size + 2 * uv_size + kStep; }
    void point(uint8_t* base, uint8_t* planes[4], int pitches[4]) const {
        planes[0] = base;
        planes[1] = base + y_size;
        planes[2] = base + y_size + uv_size;
        planes[3] = nullptr;
        pitches[0] = y_pitch;
        pitches[1] = pitches[2] = uv_pitch;
        pitches[3] = 0;
    }
};

std::string av_error(int code) {
    char buf[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(code, buf, sizeof(buf));
    return buf;
}

}  // namespace

class FfmpegDecoder : public VideoDecoder {
public:
    static std::unique_ptr<VideoDecoder> open(const std::string& path, bool with_audio, std::string* error);
    ~FfmpegDecoder() override;
    const VideoInfo& info() const override { return info_; }
    std::unique_ptr<Picture420> picture_at(double t) override;
    std::size_t read_audio(int16_t* out, std::size_t values) override;
    bool finished(double t) const override;
    std::string error() const override;
    void to_rgb(const Picture420& picture, uint8_t* pixels, int pitch, int w, int h) override;
    void recycle(std::unique_ptr<Picture420> picture) override;

    struct State;

private:
    FfmpegDecoder() = default;
    void run();

    std::unique_ptr<State> s_;
    VideoInfo info_;
    std::thread thread_;
    // The drawing thread's own.
    SwsContext* scale_ = nullptr;
    SwsContext* to_rgb_ = nullptr;
    SwsContext* strip_rgb_ = nullptr;
    std::vector<uint8_t> scaled_;
    std::vector<uint8_t> strip_;  // the columns right of the last whole step, padded
};

struct FfmpegDecoder::State {
    AVFormatContext* format = nullptr;
    AVCodecContext* video = nullptr;
    AVCodecContext* audio = nullptr;
    SwsContext* sws = nullptr;
    SwrContext* swr = nullptr;
    int video_stream = -1;
    int audio_stream = -1;
    double time_base = 0;

    mutable std::mutex mutex;
    std::condition_variable space;  // the decoder waits for room in the queue
    std::deque<std::unique_ptr<Picture420>> pictures;
    std::deque<int16_t> samples;
    double last_pts = -1;  // of the newest picture handed out
    std::vector<std::unique_ptr<Picture420>> spare;  // handed back, to be filled again
    bool done = false;     // the decoder reached the end (or an error)
    bool stop = false;
    std::string error;

    ~State() {
        sws_freeContext(sws);
        swr_free(&swr);
        avcodec_free_context(&video);
        avcodec_free_context(&audio);
        avformat_close_input(&format);
    }
};

std::unique_ptr<VideoDecoder> FfmpegDecoder::open(const std::string& path, bool with_audio, std::string* error) {
    auto fail = [&](std::string why) -> std::unique_ptr<VideoDecoder> {
        if (error) *error = path + ": " + why;
        return nullptr;
    };
    // Failures are reported to the caller with the file's name; FFmpeg's own chatter is noise.
    av_log_set_level(AV_LOG_FATAL);
    std::unique_ptr<FfmpegDecoder> d(new FfmpegDecoder);
    d->s_ = std::make_unique<State>();
    State& s = *d->s_;
    // The game's videos are WebM: named, the container is not guessed by probing every demuxer,
    // which pages in much of the library for nothing.
    const bool webm = path.size() > 5 && path.compare(path.size() - 5, 5, ".webm") == 0;
    const AVInputFormat* container = webm ? av_find_input_format("webm") : nullptr;
    if (int rc = avformat_open_input(&s.format, path.c_str(), container, nullptr); rc < 0) return fail(av_error(rc));
    if (int rc = avformat_find_stream_info(s.format, nullptr); rc < 0) return fail(av_error(rc));

    const AVCodec* vcodec = nullptr;
    s.video_stream = av_find_best_stream(s.format, AVMEDIA_TYPE_VIDEO, -1, -1, &vcodec, 0);
    if (s.video_stream < 0 || !vcodec) return fail("no video stream");
    auto open_codec = [&](int stream, const AVCodec* codec, AVCodecContext** ctx) -> int {
        *ctx = avcodec_alloc_context3(codec);
        if (!*ctx) return AVERROR(ENOMEM);
        if (int rc = avcodec_parameters_to_context(*ctx, s.format->streams[stream]->codecpar); rc < 0) return rc;
        (*ctx)->thread_count = 1;  // one core is plenty for our short clips
        return avcodec_open2(*ctx, codec, nullptr);
    };
    if (int rc = open_codec(s.video_stream, vcodec, &s.video); rc < 0) return fail(av_error(rc));
    const AVStream* vs = s.format->streams[s.video_stream];
    s.time_base = av_q2d(vs->time_base);
    d->info_.width = s.video->width;
    d->info_.height = s.video->height;
    const AVRational rate = vs->avg_frame_rate.num ? vs->avg_frame_rate : vs->r_frame_rate;
    if (rate.num > 0 && rate.den > 0) d->info_.frame_duration = av_q2d(av_inv_q(rate));
    if (d->info_.width <= 0 || d->info_.height <= 0) return fail("video has no size");

    if (with_audio) {
        const AVCodec* acodec = nullptr;
        s.audio_stream = av_find_best_stream(s.format, AVMEDIA_TYPE_AUDIO, -1, s.video_stream, &acodec, 0);
        if (s.audio_stream >= 0 && acodec && open_codec(s.audio_stream, acodec, &s.audio) >= 0) {
            AVChannelLayout stereo;
            av_channel_layout_default(&stereo, kAudioChannels);
            if (swr_alloc_set_opts2(&s.swr, &stereo, AV_SAMPLE_FMT_S16, kAudioRate, &s.audio->ch_layout,
                                    s.audio->sample_fmt, s.audio->sample_rate, 0, nullptr) >= 0 &&
                swr_init(s.swr) >= 0) {
                d->info_.has_audio = true;
            }
            av_channel_layout_uninit(&stereo);
        }
        if (!d->info_.has_audio) s.audio_stream = -1;
    }
    d->thread_ = std::thread([raw = d.get()] { raw->run(); });
    return d;
}

FfmpegDecoder::~FfmpegDecoder() {
    if (s_) {
        {
            std::lock_guard lock(s_->mutex);
            s_->stop = true;
        }
        s_->space.notify_all();
    }
    if (thread_.joinable()) thread_.join();
    sws_freeContext(scale_);
    sws_freeContext(to_rgb_);
    sws_freeContext(strip_rgb_);
}

void FfmpegDecoder::run() {
    State& s = *s_;
    AVPacket* packet = av_packet_alloc();
    AVFrame* frame = av_frame_alloc();
    std::string failure;

    auto push_picture = [&](AVFrame* f) -> bool {
        std::unique_ptr<Picture420> p;
        {
            std::lock_guard lock(s.mutex);
            if (!s.spare.empty()) {
                p = std::move(s.spare.back());
                s.spare.pop_back();
            }
        }
        if (!p) p = std::make_unique<Picture420>();
        const int w = f->width, h = f->height;
        p->width = w;
        p->height = h;
        const int64_t ts = f->best_effort_timestamp != AV_NOPTS_VALUE ? f->best_effort_timestamp : f->pts;
        p->pts = ts == AV_NOPTS_VALUE ? 0 : static_cast<double>(ts) * s.time_base;
        if (f->format == AV_PIX_FMT_YUV420P && f->linesize[1] == f->linesize[2]) {
            // The decoder's picture itself, held rather than copied: its pool keeps it.
            AVFrame* ref = av_frame_clone(f);
            if (!ref) {
                failure = "out of memory";
                return false;
            }
            p->held = std::shared_ptr<void>(ref, [](void* r) {
                AVFrame* frame = static_cast<AVFrame*>(r);
                av_frame_free(&frame);
            });
            p->storage.clear();
            p->y = ref->data[0];
            p->u = ref->data[1];
            p->v = ref->data[2];
            p->y_pitch = ref->linesize[0];
            p->uv_pitch = ref->linesize[1];
        } else {
            p->held.reset();
            const Planes planes(w, h);
            p->storage.resize(planes.bytes());
            uint8_t* dst[4];
            int pitch[4];
            planes.point(p->storage.data(), dst, pitch);
            s.sws = sws_getCachedContext(s.sws, w, h, static_cast<AVPixelFormat>(f->format), w, h, AV_PIX_FMT_YUV420P,
                                         SWS_BILINEAR, nullptr, nullptr, nullptr);
            if (!s.sws) {
                failure = "cannot convert the picture format";
                return false;
            }
            sws_scale(s.sws, f->data, f->linesize, 0, h, dst, pitch);
            p->y = dst[0];
            p->u = dst[1];
            p->v = dst[2];
            p->y_pitch = pitch[0];
            p->uv_pitch = pitch[1];
        }
        std::unique_lock lock(s.mutex);
        s.space.wait(lock, [&] { return s.stop || s.pictures.size() < kMaxPictures; });
        if (s.stop) return false;
        s.pictures.push_back(std::move(p));
        return true;
    };

    auto push_audio = [&](AVFrame* f) {
        const int out_max = swr_get_out_samples(s.swr, f->nb_samples);
        if (out_max <= 0) return;
        std::vector<int16_t> buf(static_cast<std::size_t>(out_max) * kAudioChannels);
        uint8_t* out = reinterpret_cast<uint8_t*>(buf.data());
        const int got = swr_convert(s.swr, &out, out_max, const_cast<const uint8_t**>(f->extended_data), f->nb_samples);
        if (got <= 0) return;
        std::lock_guard lock(s.mutex);
        s.samples.insert(s.samples.end(), buf.begin(), buf.begin() + got * kAudioChannels);
        // Nobody is listening fast enough: drop the oldest sound rather than grow.
        while (s.samples.size() > kMaxAudioValues) s.samples.pop_front();
    };

    auto drain = [&](AVCodecContext* ctx, bool is_video) -> bool {
        for (;;) {
            const int rc = avcodec_receive_frame(ctx, frame);
            if (rc == AVERROR(EAGAIN) || rc == AVERROR_EOF) return true;
            if (rc < 0) {
                failure = av_error(rc);
                return false;
            }
            const bool ok = is_video ? push_picture(frame) : (push_audio(frame), true);
            av_frame_unref(frame);
            if (!ok) return false;
        }
    };

    bool ok = true;
    while (ok) {
        {
            std::lock_guard lock(s.mutex);
            if (s.stop) break;
        }
        const int rc = av_read_frame(s.format, packet);
        if (rc < 0) {
            // The end: flush both decoders.
            avcodec_send_packet(s.video, nullptr);
            ok = drain(s.video, true);
            if (ok && s.audio) {
                avcodec_send_packet(s.audio, nullptr);
                ok = drain(s.audio, false);
            }
            if (rc != AVERROR_EOF && failure.empty()) failure = av_error(rc);
            break;
        }
        if (packet->stream_index == s.video_stream) {
            if (avcodec_send_packet(s.video, packet) >= 0) ok = drain(s.video, true);
        } else if (packet->stream_index == s.audio_stream) {
            if (avcodec_send_packet(s.audio, packet) >= 0) ok = drain(s.audio, false);
        }
        av_packet_unref(packet);
    }
    av_frame_free(&frame);
    av_packet_free(&packet);
    std::lock_guard lock(s.mutex);
    s.done = true;
    if (!s.stop) s.error = failure;
}

std::unique_ptr<Picture420> FfmpegDecoder::picture_at(double t) {
    std::unique_ptr<Picture420> due;
    {
        std::lock_guard lock(s_->mutex);
        while (!s_->pictures.empty() && s_->pictures.front()->pts <= t) {
            // A picture already late is passed over; its buffers are filled again.
            if (due) due->held.reset();
            if (due && s_->spare.size() < 2) s_->spare.push_back(std::move(due));
            due = std::move(s_->pictures.front());
            s_->pictures.pop_front();
        }
        if (due) s_->last_pts = due->pts;
    }
    if (due) s_->space.notify_one();
    return due;
}

std::size_t FfmpegDecoder::read_audio(int16_t* out, std::size_t values) {
    std::lock_guard lock(s_->mutex);
    const std::size_t n = std::min(values, s_->samples.size());
    std::copy_n(s_->samples.begin(), n, out);
    s_->samples.erase(s_->samples.begin(), s_->samples.begin() + static_cast<std::ptrdiff_t>(n));
    return n;
}

bool FfmpegDecoder::finished(double t) const {
    std::lock_guard lock(s_->mutex);
    return s_->done && s_->pictures.empty() && t >= s_->last_pts + info_.frame_duration;
}

void FfmpegDecoder::to_rgb(const Picture420& p, uint8_t* pixels, int pitch, int w, int h) {
    if (p.width <= 0 || p.height <= 0 || !p.y || !p.u || !p.v || w <= 0 || h <= 0) return;
    const uint8_t* src[4] = {p.y, p.u, p.v, nullptr};
    int src_pitch[4] = {p.y_pitch, p.uv_pitch, p.uv_pitch, 0};
    if (w != p.width || h != p.height) {
        // Scaled as planes first, into one buffer kept for the next picture.
        const Planes planes(w, h);
        scaled_.resize(planes.bytes());
        uint8_t* dst[4];
        int dst_pitch[4];
        planes.point(scaled_.data(), dst, dst_pitch);
        scale_ = sws_getCachedContext(scale_, p.width, p.height, AV_PIX_FMT_YUV420P, w, h, AV_PIX_FMT_YUV420P,
                                      SWS_FAST_BILINEAR, nullptr, nullptr, nullptr);
        if (!scale_) return;
        sws_scale(scale_, src, src_pitch, 0, p.height, dst, dst_pitch);
        for (int i = 0; i < 3; ++i) {
            src[i] = dst[i];
            src_pitch[i] = dst_pitch[i];
        }
    }
    // Same size in and out: swscale's unscaled vector conversion.
    auto convert = [h](SwsContext*& ctx, int w, const uint8_t* const planes[4], const int pitches[4], uint8_t* out,
                       int out_pitch) {
        ctx = sws_getCachedContext(ctx, w, h, AV_PIX_FMT_YUV420P, w, h, AV_PIX_FMT_BGRA, SWS_POINT, nullptr, nullptr,
                                   nullptr);
        if (!ctx) return false;
        uint8_t* dst[4] = {out, nullptr, nullptr, nullptr};
        const int dst_pitch[4] = {out_pitch, 0, 0, 0};
        sws_scale(ctx, planes, pitches, 0, h, dst, dst_pitch);
        return true;
    };
    // Straight into `pixels`, for the columns that make whole steps.
    const int whole = w / kStep * kStep;
    if (whole > 0 && !convert(to_rgb_, whole, src, src_pitch, pixels, pitch)) return;
    if (whole == w) return;
    // The last few columns: copied into padded planes, converted into a padded strip, and
    // copied into place.
    const int rest = w - whole;
    const Planes planes(kStep, h);
    const int strip_pitch = kStep * 4;
    strip_.resize(planes.bytes() + static_cast<std::size_t>(strip_pitch) * h + kStep);
    uint8_t* in[4];
    int in_pitch[4];
    planes.point(strip_.data(), in, in_pitch);
    av_image_copy_plane(in[0], in_pitch[0], src[0] + whole, src_pitch[0], rest, h);
    for (int i = 1; i < 3; ++i)
        av_image_copy_plane(in[i], in_pitch[i], src[i] + whole / 2, src_pitch[i], (rest + 1) / 2, (h + 1) / 2);
    uint8_t* out = strip_.data() + planes.bytes();
    if (!convert(strip_rgb_, rest, in, in_pitch, out, strip_pitch)) return;
    av_image_copy_plane(pixels + whole * 4, pitch, out, strip_pitch, rest * 4, h);
}

void FfmpegDecoder::recycle(std::unique_ptr<Picture420> picture) {
    std::lock_guard lock(s_->mutex);
    if (!picture) return;
    picture->held.reset();  // the decoder's picture goes back to its pool
    // A couple in hand is enough: the queue holds the rest.
    if (s_->spare.size() < 2) s_->spare.push_back(std::move(picture));
}

std::string FfmpegDecoder::error() const {
    std::lock_guard lock(s_->mutex);
    return s_->error;
}

bool probe_file(const std::string& path, std::string* error) {
    auto d = FfmpegDecoder::open(path, false, error);
    if (!d) return false;
    // Wait for the first picture, or for the decoder to give up.
    for (;;) {
        if (d->picture_at(1e9)) return true;
        if (d->finished(1e9)) {
            if (error) *error = path + ": " + (d->error().empty() ? "no picture in the file" : d->error());
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

bool probe_sound_file(const std::string& path, std::string* error) {
    auto fail = [&](std::string why) {
        if (error) *error = path + ": " + why;
        return false;
    };
    av_log_set_level(AV_LOG_FATAL);
    AVFormatContext* format = nullptr;
    if (int rc = avformat_open_input(&format, path.c_str(), nullptr, nullptr); rc < 0) return fail(av_error(rc));
    std::unique_ptr<AVFormatContext, void (*)(AVFormatContext*)> guard(format, [](AVFormatContext* f) {
        avformat_close_input(&f);
    });
    if (int rc = avformat_find_stream_info(format, nullptr); rc < 0) return fail(av_error(rc));
    const AVCodec* codec = nullptr;
    const int stream = av_find_best_stream(format, AVMEDIA_TYPE_AUDIO, -1, -1, &codec, 0);
    if (stream < 0 || !codec) return fail("no sound in the file");
    AVCodecContext* ctx = avcodec_alloc_context3(codec);
    std::unique_ptr<AVCodecContext, void (*)(AVCodecContext*)> ctx_guard(ctx, [](AVCodecContext* c) {
        avcodec_free_context(&c);
    });
    if (!ctx || avcodec_parameters_to_context(ctx, format->streams[stream]->codecpar) < 0 ||
        avcodec_open2(ctx, codec, nullptr) < 0)
        return fail("its sound cannot be decoded");
    AVPacket* packet = av_packet_alloc();
    AVFrame* frame = av_frame_alloc();
    bool got = false;
    while (!got && av_read_frame(format, packet) >= 0) {
        if (packet->stream_index == stream && avcodec_send_packet(ctx, packet) >= 0)
            got = avcodec_receive_frame(ctx, frame) >= 0;
        av_packet_unref(packet);
    }
    av_frame_free(&frame);
    av_packet_free(&packet);
    return got || fail("no sound could be decoded");
}

}  // namespace platform::ffmpeg

// What the loader looks up in the module.
extern "C" const platform::ffmpeg::VideoCodecs* corvane_video_codecs() {
    static const platform::ffmpeg::VideoCodecs codecs{&platform::ffmpeg::FfmpegDecoder::open,
                                                      &platform::ffmpeg::probe_file,
                                                      &platform::ffmpeg::probe_sound_file};
    return &codecs;
}
