// The video decoder on short files made here with the FFmpeg tool.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <set>
#include <utility>
#include <vector>
#include <fstream>
#include <thread>

#include "platform/ffmpeg/video_decoder.h"
#include "tests/fixture.h"

using platform::ffmpeg::VideoDecoder;

namespace {

// A one-second clip: 10 pictures of 64x48 and, when asked, a tone.
std::string make_clip(const TempDir& dir, bool with_sound) {
    const std::string path = dir.file(with_sound ? "tone.webm" : "plain.webm");
    std::string cmd = "ffmpeg -hide_banner -loglevel error -y -f lavfi -i testsrc=size=64x48:rate=10:duration=1 ";
    if (with_sound) cmd += "-f lavfi -i sine=frequency=440:duration=1 -c:a libvorbis ";
    cmd += "-c:v libvpx-vp9 -pix_fmt yuv420p -deadline realtime " + path;
    if (std::system(cmd.c_str()) != 0) return {};
    return path;
}

// Whether the decoding module is mapped into this process now.
bool module_mapped() {
    std::ifstream maps("/proc/self/maps");
    for (std::string line; std::getline(maps, line);)
        if (line.find("libcorvane_ffmpeg.so") != std::string::npos) return true;
    return false;
}

// The picture due at `t`, waiting a little for the decoder; nothing if none comes.
std::unique_ptr<platform::ffmpeg::Picture420> picture(VideoDecoder& video, double t = 1e9) {
    for (int wait = 0; wait < 2000; ++wait) {
        if (auto p = video.picture_at(t)) return p;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return nullptr;
}

}  // namespace

TEST(VideoDecoder, DecodesEveryPictureInTimeAndReportsTheEnd) {
    TempDir dir;
    const std::string path = make_clip(dir, true);
    ASSERT_FALSE(path.empty()) << "ffmpeg could not make the clip";
    std::string error;
    auto video = VideoDecoder::open(path, true, &error);
    ASSERT_TRUE(video) << error;
    EXPECT_EQ(video->info().width, 64);
    EXPECT_EQ(video->info().height, 48);
    EXPECT_NEAR(video->info().frame_duration, 0.1, 1e-6);
    EXPECT_TRUE(video->info().has_audio);

    // Step a clock through the clip frame by frame.
    int pictures = 0;
    double last = -1;
    std::size_t sound = 0;
    int16_t buf[4096];
    for (double t = 0; !video->finished(t) && t < 5; t += 0.1) {
        std::unique_ptr<platform::ffmpeg::Picture420> p;
        for (int wait = 0; !p && wait < 2000 && !video->finished(t); ++wait) {
            p = video->picture_at(t);
            if (!p) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        if (p) {
            ++pictures;
            EXPECT_GT(p->pts, last);
            EXPECT_LE(p->pts, t + 1e-9);
            EXPECT_EQ(p->width, 64);
            EXPECT_EQ(p->height, 48);
            EXPECT_TRUE(p->y && p->u && p->v);
            EXPECT_GE(p->y_pitch, 64);
            EXPECT_GE(p->uv_pitch, 32);
            last = p->pts;
        }
        sound += video->read_audio(buf, std::size(buf));
    }
    EXPECT_EQ(pictures, 10);
    EXPECT_TRUE(video->finished(last + 0.1));
    EXPECT_TRUE(video->error().empty());
    while (const std::size_t n = video->read_audio(buf, std::size(buf))) sound += n;
    EXPECT_GT(sound, 90000u);  // about a second of stereo sound at 48 kHz
}

TEST(VideoDecoder, LateCallersSkipToThePictureThatIsDue) {
    TempDir dir;
    const std::string path = make_clip(dir, false);
    ASSERT_FALSE(path.empty());
    auto video = VideoDecoder::open(path, true, nullptr);
    ASSERT_TRUE(video);
    EXPECT_FALSE(video->info().has_audio);
    std::this_thread::sleep_for(std::chrono::milliseconds(200));  // let the queue fill
    auto p = video->picture_at(0.25);
    ASSERT_TRUE(p);
    EXPECT_NEAR(p->pts, 0.2, 1e-6);
    EXPECT_FALSE(video->finished(0.25));
}

TEST(VideoDecoder, MissingOrDamagedFilesAreRefusedWithAReason) {
    TempDir dir;
    write_file(dir.file("junk.webm"), "this is not a video at all");
    for (const std::string& path : {dir.file("absent.webm"), dir.file("junk.webm")}) {
        std::string error;
        EXPECT_FALSE(VideoDecoder::open(path, true, &error)) << path;
        EXPECT_NE(error.find(path), std::string::npos) << error;
        EXPECT_FALSE(platform::ffmpeg::probe(path, &error));
    }
    const std::string good = make_clip(dir, false);
    std::string error;
    EXPECT_TRUE(platform::ffmpeg::probe(good, &error)) << error;
}

// A picture converts to RGB at its own size (held, not copied) and at any other (scaled);
// testsrc's picture is never one flat colour. Nothing is written outside the w x h pixels:
// not past a row's end into the rest of a longer row, and not past the last row (a window's
// own pixels go on below the picture, a texture's end there). Widths that are no multiple of
// the vector converters' steps are the ones that could spill.
TEST(VideoDecoder, PicturesConvertToRgbAtTheSizeShown) {
    TempDir dir;
    const std::string path = make_clip(dir, false);
    ASSERT_FALSE(path.empty());
    auto video = VideoDecoder::open(path, false, nullptr);
    ASSERT_TRUE(video);
    auto p = picture(*video, 0);
    ASSERT_TRUE(p);
    constexpr uint8_t kUntouched = 0xab;
    for (const auto& [w, h] : {std::pair{p->width, p->height}, std::pair{64, 48}, std::pair{33, 25},
                               std::pair{250, 140}, std::pair{1500, 844}, std::pair{1284, 723}})
        for (const int slack : {0, 12}) {  // rows of the picture's width, and longer ones
            const int pitch = w * 4 + slack;
            std::vector<uint8_t> rgb(static_cast<std::size_t>(pitch) * h + 256, kUntouched);
            video->to_rgb(*p, rgb.data(), pitch, w, h);
            std::set<uint32_t> colours;
            std::size_t spilt = 0;
            for (std::size_t i = 0; i < rgb.size(); ++i) {
                const std::size_t y = i / pitch, x = i % pitch;
                if (y < static_cast<std::size_t>(h) && x < static_cast<std::size_t>(w) * 4) {
                    if (x % 4 == 0) {
                        uint32_t px = 0;
                        std::memcpy(&px, &rgb[i], 4);
                        colours.insert(px & 0xffffff);
                    }
                } else if (rgb[i] != kUntouched) {
                    ++spilt;
                }
            }
            EXPECT_GT(colours.size(), 4u) << w << "x" << h;
            EXPECT_EQ(spilt, 0u) << w << "x" << h << ", rows of " << pitch << " bytes";
        }
    video->recycle(std::move(p));
}

// Between videos FFmpeg's libraries are let go, and the next video loads them again. Run in a
// process of its own: a probe made earlier in this one would keep the module for good.
TEST(VideoDecoder, TheModuleIsHeldOnlyWhileAVideoIsOpen) {
    TempDir dir;
    const std::string path = make_clip(dir, true);
    ASSERT_FALSE(path.empty());
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            auto fail = [](const char* why) {
                std::fprintf(stderr, "%s\n", why);
                std::exit(1);
            };
            for (int round = 0; round < 2; ++round) {
                auto video = VideoDecoder::open(path, true, nullptr);
                if (!video) fail("the clip does not open");
                if (!picture(*video)) fail(round ? "no picture after reload" : "no picture");
                auto second = VideoDecoder::open(path, false, nullptr);
                if (!second) fail("a second decoder does not open beside the first");
                video.reset();
                if (!module_mapped()) fail("the module went while a decoder was still open");
                second.reset();
                if (module_mapped()) fail("the module stays loaded with no decoder open");
            }
            std::exit(0);
        },
        ::testing::ExitedWithCode(0), "");
}
