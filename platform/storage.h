// Text files in the app's persistent data folder.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

namespace platform {

class Storage {
public:
    virtual ~Storage() = default;
    // The folder that survives restarts and updates; no trailing separator.
    virtual std::string persistent_data_path() const = 0;
    virtual bool exists(const std::string& path) const = 0;
    // The file's text, or nothing when it cannot be read. Never more than `limit` + 1 bytes are
    // read: a longer answer means the file is larger than the caller will take.
    virtual std::optional<std::string> read_text(const std::string& path, std::size_t limit) const = 0;
    // Replaces the file whole: writes a fresh temporary file beside it, flushes it to disk and
    // renames it over the old one, so a crash leaves either the old text or the new. An empty
    // answer is success, else what went wrong.
    virtual std::string write_text(const std::string& path, const std::string& text) = 0;
    // Keeps the file under a new name (path + suffix, then path + suffix + ".2", ...) that did not
    // exist yet, and takes it away from `path`; never replaces another file. Returns the new
    // path, or nothing when the file could not be kept (`why` then says why).
    virtual std::optional<std::string> move_aside(const std::string& path, const std::string& suffix,
                                                  std::string* why = nullptr) = 0;
};

}  // namespace platform
