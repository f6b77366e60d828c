// Files in the persistent data folder. A write goes to a temporary file of its own, created
// exclusively under a name nobody else uses (so no planted link or leftover can redirect or
// block it), is flushed to disk and renamed over the old file, so a crash or power cut mid-write
// never leaves half a save. Reads are bounded: a file larger than the caller's limit is never
// read whole.
#include "platform/common/file_storage.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdint>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>

namespace fs = std::filesystem;

namespace platform {

namespace {

std::string system_error(const char* what) { return std::string(what) + ": " + std::strerror(errno); }

std::string parent_of(const std::string& path) {
    const std::string dir = fs::path(path).parent_path().string();
    return dir.empty() ? "." : dir;
}

constexpr std::size_t kTagDigits = 16;

// Sixteen hex digits that no other writer picks: the kernel's randomness, or, where it has none
// to give, the process, the clock and a counter.
std::string unique_tag() {
    std::uint64_t bits = 0;
    if (::getrandom(&bits, sizeof bits, GRND_NONBLOCK) != static_cast<ssize_t>(sizeof bits)) {
        static std::atomic<std::uint64_t> counter{0};
        const auto now = static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
        bits = now * 0x9e3779b97f4a7c15ull ^ static_cast<std::uint64_t>(::getpid()) << 32 ^ ++counter;
    }
    char tag[kTagDigits + 1];
    std::snprintf(tag, sizeof tag, "%016llx", static_cast<unsigned long long>(bits));
    return tag;
}

// "Save.json.0123456789abcdef.tmp": the shape of every temporary name made here.
bool is_temporary_name(std::string_view name) {
    constexpr std::string_view kEnd = ".tmp";
    if (name.size() < kTagDigits + 2 + kEnd.size() || !name.ends_with(kEnd)) return false;
    const auto tag = name.substr(name.size() - kEnd.size() - kTagDigits, kTagDigits);
    if (name[name.size() - kEnd.size() - kTagDigits - 1] != '.') return false;
    return tag.find_first_not_of("0123456789abcdef") == std::string_view::npos;
}

// A new file beside `path` that did not exist before and is no link: its descriptor, or -1.
int create_temporary(const std::string& path, std::string& temp) {
    for (int attempt = 0; attempt < 64; ++attempt) {
        temp = path + "." + unique_tag() + ".tmp";
        const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
}

bool write_all(int fd, const char* data, std::size_t size) {
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

// Makes a rename or unlink in the folder itself durable.
void sync_folder(const std::string& dir) {
    const int dfd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd < 0) return;
    ::fsync(dfd);
    ::close(dfd);
}

// Fills a fresh temporary file beside `path` through `fill`, flushes it and closes it. Its name,
// or nothing (and `why`) on failure, with nothing left behind.
template <typename Fill>
std::optional<std::string> temporary_with(const std::string& path, Fill&& fill, std::string& why) {
    std::string temp;
    const int fd = create_temporary(path, temp);
    if (fd < 0) {
        why = system_error(("cannot create " + temp).c_str());
        return std::nullopt;
    }
    bool ok = fill(fd);
    if (!ok) why = system_error(("cannot write " + temp).c_str());
    if (ok && ::fsync(fd) != 0) {
        why = system_error(("cannot flush " + temp).c_str());
        ok = false;
    }
    if (::close(fd) != 0 && ok) {
        why = system_error(("cannot close " + temp).c_str());
        ok = false;
    }
    if (!ok) {
        ::unlink(temp.c_str());
        return std::nullopt;
    }
    return temp;
}

// Renames `from` to `to` unless `to` exists. Where the file system cannot say so atomically the
// name was looked at just before; the folder lock keeps every other game out meanwhile.
int rename_no_replace(const std::string& from, const std::string& to) {
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return 0;
    if (errno != EINVAL && errno != ENOSYS && errno != ENOTSUP) return -1;
    struct stat st {};
    if (::lstat(to.c_str(), &st) == 0) {
        errno = EEXIST;
        return -1;
    }
    return ::rename(from.c_str(), to.c_str());
}

std::string aside_name(const std::string& path, const std::string& suffix, std::uint64_t n) {
    return path + suffix + (n == 1 ? "" : "." + std::to_string(n));
}

}  // namespace

FileStorage::FileStorage(std::string folder) : folder_(std::move(folder)) {
    while (folder_.size() > 1 && folder_.back() == '/') folder_.pop_back();
    std::error_code ec;
    fs::create_directories(folder_, ec);
}

bool FileStorage::exists(const std::string& path) const {
    std::error_code ec;
    return fs::is_regular_file(path, ec);
}

std::optional<std::string> FileStorage::read_text(const std::string& path, std::size_t limit) const {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    std::string text;
    const std::size_t want = limit == SIZE_MAX ? limit : limit + 1;
    text.resize(std::min<std::size_t>(want, 64 * 1024));
    std::size_t got = 0;
    bool ok = true;
    while (got < want) {
        if (got == text.size()) text.resize(std::min(want, text.size() * 2));
        const ssize_t n = ::read(fd, text.data() + got, text.size() - got);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) ok = false;
        if (n <= 0) break;
        got += static_cast<std::size_t>(n);
    }
    ::close(fd);
    if (!ok) return std::nullopt;
    text.resize(got);
    return text;
}

std::string FileStorage::write_text(const std::string& path, const std::string& text) {
    std::string why;
    const auto temp = temporary_with(path, [&](int fd) { return write_all(fd, text.data(), text.size()); }, why);
    if (!temp) return why;
    if (::rename(temp->c_str(), path.c_str()) != 0) {
        why = system_error(("cannot replace " + path).c_str());
        ::unlink(temp->c_str());
        return why;
    }
    sync_folder(parent_of(path));
    return {};
}

int FileStorage::hard_link(const char* from, const char* to) { return ::link(from, to); }

std::optional<std::string> FileStorage::move_aside(const std::string& path, const std::string& suffix,
                                                   std::string* why) {
    std::string reason;
    const auto kept = [&]() -> std::optional<std::string> {
        // A second name for the same file: no copy, and link() itself never replaces a file.
        for (std::uint64_t n = 1;; ++n) {
            const std::string target = aside_name(path, suffix, n);
            if (hard_link(path.c_str(), target.c_str()) == 0) return target;
            if (errno != EEXIST) break;
        }
        // No hard links here: a copy, written whole to a temporary file first.
        const int in = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
        if (in < 0) {
            reason = system_error(("cannot read " + path).c_str());
            return std::nullopt;
        }
        const auto temp = temporary_with(path, [&](int out) {
            char buf[64 * 1024];
            for (;;) {
                const ssize_t n = ::read(in, buf, sizeof buf);
                if (n < 0 && errno == EINTR) continue;
                if (n < 0) return false;
                if (n == 0) return true;
                if (!write_all(out, buf, static_cast<std::size_t>(n))) return false;
            }
        }, reason);
        ::close(in);
        if (!temp) return std::nullopt;
        for (std::uint64_t n = 1;; ++n) {
            const std::string target = aside_name(path, suffix, n);
            if (rename_no_replace(*temp, target) == 0) return target;
            if (errno != EEXIST) {
                reason = system_error(("cannot name the copy " + target).c_str());
                ::unlink(temp->c_str());
                return std::nullopt;
            }
        }
    }();
    if (!kept) {
        if (why) *why = reason;
        return std::nullopt;
    }
    // Kept: the old name goes. Should that fail, the next write replaces it, which now loses
    // nothing.
    ::unlink(path.c_str());
    sync_folder(parent_of(path));
    return kept;
}

FolderLock::FolderLock(const std::string& folder) {
    std::error_code ec;
    fs::create_directories(folder, ec);
    fd_ = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd_ < 0) {
        problem_ = system_error(("cannot open " + folder).c_str());
        return;
    }
    if (::flock(fd_, LOCK_EX | LOCK_NB) != 0) {
        busy_ = errno == EWOULDBLOCK;
        problem_ = busy_ ? "another game is running on " + folder : system_error(("cannot lock " + folder).c_str());
        ::close(fd_);
        fd_ = -1;
        return;
    }
    // Nobody else writes here now: a temporary file is a leftover of a game killed mid-write.
    const int listing = ::dup(fd_);
    DIR* dir = listing >= 0 ? ::fdopendir(listing) : nullptr;
    if (!dir) {
        if (listing >= 0) ::close(listing);
        return;
    }
    while (const dirent* e = ::readdir(dir))
        if (is_temporary_name(e->d_name)) ::unlinkat(::dirfd(dir), e->d_name, 0);
    ::closedir(dir);
}

FolderLock::~FolderLock() {
    if (fd_ >= 0) ::close(fd_);
}

}  // namespace platform
