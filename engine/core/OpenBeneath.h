#pragma once

#include <filesystem>

namespace engine {

// A file descriptor, closed when the object goes.
class UniqueFd {
public:
    UniqueFd() = default;
    explicit UniqueFd(int descriptor) : fd(descriptor) {}
    ~UniqueFd();
    UniqueFd(UniqueFd&& other) noexcept : fd(other.fd) { other.fd = -1; }
    UniqueFd& operator=(UniqueFd&& other) noexcept;
    UniqueFd(const UniqueFd&) = delete;
    UniqueFd& operator=(const UniqueFd&) = delete;

    int Get() const { return fd; }
    explicit operator bool() const { return fd >= 0; }

private:
    int fd = -1;
};

// How an open below a folder ended: an open descriptor, or the errno that stopped it.
struct BeneathOpen {
    UniqueFd fd;
    int error = 0;
};

// Opens a relative path read-only (and without blocking on a pipe or taking a terminal) so that
// what is opened lies below the folder `folderFd`, whatever is renamed or relinked meanwhile.
// Links on the way that stay below the folder are followed; an absolute path, an absolute link, a
// link or ".." that would leave the folder fail with EXDEV. The kernel's openat2 does the walk
// where it has it; elsewhere OpenBeneathByWalk does.
BeneathOpen OpenBeneath(int folderFd, const std::filesystem::path& relative);

// The same contract, walked one name at a time from descriptors of the folders passed, each name
// opened without following a link and each link read from the descriptor of the link itself.
BeneathOpen OpenBeneathByWalk(int folderFd, const std::filesystem::path& relative);

}  // namespace engine
