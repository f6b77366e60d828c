// Text files in the app's persistent data folder.
#pragma once

#include <optional>
#include <string>

namespace platform {

class Storage {
public:
    virtual ~Storage() = default;
    // The folder that survives restarts and updates; no trailing separator.
    virtual std::string persistent_data_path() const = 0;
    virtual bool exists(const std::string& path) const = 0;
    // The whole file, or nothing when it cannot be read.
    virtual std::optional<std::string> read_text(const std::string& path) const = 0;
    // Replaces the file whole: writes a temporary file beside it, flushes it to disk and renames
    // it over the old one, so a crash leaves either the old text or the new. False on failure.
    virtual bool write_text(const std::string& path, const std::string& text) = 0;
    // Moves the file to a new name that does not exist yet; never replaces another file.
    // Returns the new path, or nothing when the move failed.
    virtual std::optional<std::string> move_aside(const std::string& path, const std::string& suffix) = 0;
};

}  // namespace platform
