// Loads the FFmpeg module on first use. It is looked for beside the executable (the build
// folder, or wherever the game is installed), or where CORVANE_VIDEO_MODULE says.
#include <dlfcn.h>
#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <mutex>
#include <vector>

#include "platform/ffmpeg/video_decoder.h"

namespace platform::ffmpeg {

namespace {

constexpr const char* kModule = "libcorvane_ffmpeg.so";

const VideoCodecs* codecs(std::string* error) {
    static std::once_flag once;
    static const VideoCodecs* loaded = nullptr;
    static std::string failure;
    std::call_once(once, [] {
        std::vector<std::string> candidates;
        if (const char* forced = std::getenv("CORVANE_VIDEO_MODULE"); forced && *forced) candidates.emplace_back(forced);
        char exe[PATH_MAX];
        const ssize_t n = ::readlink("/proc/self/exe", exe, sizeof exe - 1);
        if (n > 0) {
            std::string dir(exe, static_cast<std::size_t>(n));
            dir.erase(dir.find_last_of('/') + 1);
            candidates.push_back(dir + kModule);
        }
        candidates.emplace_back(kModule);  // the loader's own search path
        for (const auto& path : candidates) {
            void* module = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
            if (!module) {
                failure = ::dlerror();
                continue;
            }
            using Entry = const VideoCodecs* (*)();
            if (auto entry = reinterpret_cast<Entry>(::dlsym(module, "corvane_video_codecs"))) {
                loaded = entry();
                return;
            }
            failure = path + " is not the game's video module";
        }
    });
    if (!loaded && error) *error = "video decoding is not available (" + failure + ")";
    return loaded;
}

}  // namespace

std::unique_ptr<VideoDecoder> VideoDecoder::open(const std::string& path, bool with_audio, std::string* error) {
    const auto* c = codecs(error);
    if (!c) {
        if (error) *error = path + ": " + *error;
        return nullptr;
    }
    return c->open(path, with_audio, error);
}

bool probe(const std::string& path, std::string* error) {
    const auto* c = codecs(error);
    return c && c->probe(path, error);
}

bool probe_sound(const std::string& path, std::string* error) {
    const auto* c = codecs(error);
    return c && c->probe_sound(path, error);
}

}  // namespace platform::ffmpeg
