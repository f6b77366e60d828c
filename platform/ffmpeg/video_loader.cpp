// Loads the FFmpeg module while it is in use. It is looked for beside the executable (the build
// folder, or wherever the game is installed), or where CORVANE_VIDEO_MODULE says.
//
// FFmpeg and the codec libraries it brings hold some twenty megabytes resident once a video has
// played, for nothing between videos: the module is loaded when a video opens and let go when
// the last one closes, which costs a reload of a few tens of milliseconds at the next video.
// (A few of those libraries can never be unloaded and stay; the rest go.)
#include <dlfcn.h>
#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <mutex>
#include <vector>

#include "platform/ffmpeg/video_decoder.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace platform::ffmpeg {

namespace {

constexpr const char* kModule = "libcorvane_ffmpeg.so";

struct Module {
    std::mutex mutex;
    void* handle = nullptr;
    const VideoCodecs* codecs = nullptr;
    int users = 0;        // open decoders, and the content check once it has probed
    bool probed = false;  // the content check keeps the module: it probes file after file
};

Module& module() {
    static Module m;
    return m;
}

// The module's entry, loading it when nobody holds it; counts one more user. Nothing, with
// the reason in `error`, when it cannot be loaded.
const VideoCodecs* acquire_locked(Module& m, std::string* error) {
    if (!m.codecs) {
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
        std::string failure;
        for (const auto& path : candidates) {
#if defined(__SANITIZE_ADDRESS__)
            // A few of the codec libraries allocate as they load and never free it when they
            // are unloaded: theirs, not the game's, for the leak checker of a sanitizer build.
            __lsan::ScopedDisabler theirs;
#endif
            void* handle = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
            if (!handle) {
                failure = ::dlerror();
                continue;
            }
            using Entry = const VideoCodecs* (*)();
            if (auto entry = reinterpret_cast<Entry>(::dlsym(handle, "corvane_video_codecs"))) {
                m.handle = handle;
                m.codecs = entry();
                break;
            }
            ::dlclose(handle);
            failure = path + " is not the game's video module";
        }
        if (!m.codecs) {
            if (error) *error = "video decoding is not available (" + failure + ")";
            return nullptr;
        }
    }
    ++m.users;
    return m.codecs;
}

const VideoCodecs* acquire(std::string* error) {
    Module& m = module();
    std::lock_guard lock(m.mutex);
    return acquire_locked(m, error);
}

void release() {
    Module& m = module();
    std::lock_guard lock(m.mutex);
    if (--m.users > 0 || !m.handle) return;
    ::dlclose(m.handle);
    m.handle = nullptr;
    m.codecs = nullptr;
}

// The content check's probes: the first one takes the module for the rest of the run.
const VideoCodecs* for_probes(std::string* error) {
    Module& m = module();
    std::lock_guard lock(m.mutex);
    if (m.probed) return m.codecs;
    const VideoCodecs* c = acquire_locked(m, error);
    m.probed = c != nullptr;
    return c;
}

}  // namespace

void CloseDecoder::operator()(VideoDecoder* decoder) const {
    if (!decoder) return;
    // The decoder's own code lives in the module: it is gone before the module may go.
    delete decoder;
    release();
}

DecoderPtr VideoDecoder::open(const std::string& path, bool with_audio, std::string* error) {
    const auto* c = acquire(error);
    if (!c) {
        if (error) *error = path + ": " + *error;
        return nullptr;
    }
    std::unique_ptr<VideoDecoder> opened = c->open(path, with_audio, error);
    if (!opened) {
        release();
        return nullptr;
    }
    return DecoderPtr(opened.release());
}

bool probe(const std::string& path, std::string* error) {
    const auto* c = for_probes(error);
    return c && c->probe(path, error);
}

bool probe_sound(const std::string& path, std::string* error) {
    const auto* c = for_probes(error);
    return c && c->probe_sound(path, error);
}

}  // namespace platform::ffmpeg
