// Storage in a real folder on disk, shared by every desktop-like backend.
#pragma once

#include "platform/storage.h"

namespace platform {

class FileStorage : public Storage {
public:
    explicit FileStorage(std::string folder);  // created when missing
    std::string persistent_data_path() const override { return folder_; }
    bool exists(const std::string& path) const override;
    std::optional<std::string> read_text(const std::string& path) const override;
    bool write_text(const std::string& path, const std::string& text) override;
    std::optional<std::string> move_aside(const std::string& path, const std::string& suffix) override;

private:
    std::string folder_;
};

}  // namespace platform
