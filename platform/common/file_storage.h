// Storage in a real folder on disk, shared by every desktop-like backend, and the lock that keeps
// a second game off the same folder.
#pragma once

#include <string>

#include "platform/storage.h"

namespace platform {

class FileStorage : public Storage {
public:
    explicit FileStorage(std::string folder);  // created when missing
    std::string persistent_data_path() const override { return folder_; }
    bool exists(const std::string& path) const override;
    std::optional<std::string> read_text(const std::string& path, std::size_t limit) const override;
    std::string write_text(const std::string& path, const std::string& text) override;
    std::optional<std::string> move_aside(const std::string& path, const std::string& suffix,
                                          std::string* why = nullptr) override;

protected:
    // ::link. A file system without hard links refuses it; tests stand in for one here.
    virtual int hard_link(const char* from, const char* to);

private:
    std::string folder_;
};

// One game per data folder: an exclusive lock on the folder itself, held while this object
// lives. The kernel drops it when the process ends however it ends, so a killed game leaves
// nothing behind that would keep the next one out. Taking it also clears the temporary files
// that a game killed in the middle of a write left in the folder.
class FolderLock {
public:
    explicit FolderLock(const std::string& folder);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    bool held() const { return fd_ >= 0; }
    // Another game holds the folder.
    bool busy() const { return busy_; }
    // Why the lock could not be taken when nobody else holds it (a folder that cannot be opened,
    // a file system without locks); empty when held.
    const std::string& problem() const { return problem_; }

private:
    int fd_ = -1;
    bool busy_ = false;
    std::string problem_;
};

}  // namespace platform
