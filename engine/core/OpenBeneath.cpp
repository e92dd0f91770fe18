#include "engine/core/OpenBeneath.h"

#include <atomic>
#include <cerrno>
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include <fcntl.h>
#include <limits.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#if defined(SYS_openat2)
#include <linux/openat2.h>
#endif

namespace engine {
namespace fs = std::filesystem;
namespace {

constexpr int READ_FLAGS = O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK;
// The kernel's own limit on links followed in one lookup.
constexpr int MAX_LINKS = 40;
// openat2 answers EAGAIN when a rename raced a ".."; after this many, the walk decides.
constexpr int OPENAT2_TRIES = 4;

std::atomic<bool> openat2Missing{false};

BeneathOpen Failed(int error) { return BeneathOpen{UniqueFd(), error}; }

// The target of the link that `link` was opened on (O_PATH | O_NOFOLLOW), or an errno.
int ReadLink(const UniqueFd& link, std::string& target) {
    std::string buffer(PATH_MAX + 1, '\0');
    const ssize_t length = readlinkat(link.Get(), "", buffer.data(), buffer.size());
    if (length < 0) return errno;
    if (static_cast<size_t>(length) >= buffer.size()) return ENAMETOOLONG;
    buffer.resize(static_cast<size_t>(length));
    target = std::move(buffer);
    return 0;
}

// Puts the names of `path` before those still to walk.
void Prepend(std::deque<std::string>& pending, const fs::path& path) {
    std::vector<std::string> names;
    for (const fs::path& name : path) names.push_back(name.string());
    pending.insert(pending.begin(), names.begin(), names.end());
}

}  // namespace

UniqueFd::~UniqueFd() {
    if (fd >= 0) close(fd);
}

UniqueFd& UniqueFd::operator=(UniqueFd&& other) noexcept {
    if (this != &other) {
        if (fd >= 0) close(fd);
        fd = other.fd;
        other.fd = -1;
    }
    return *this;
}

BeneathOpen OpenBeneath(int folderFd, const fs::path& relative) {
#if defined(SYS_openat2)
    if (!openat2Missing.load(std::memory_order_relaxed)) {
        open_how how{};
        how.flags = static_cast<uint64_t>(READ_FLAGS);
        how.resolve = RESOLVE_BENEATH | RESOLVE_NO_MAGICLINKS;
        for (int attempt = 0; attempt < OPENAT2_TRIES; ++attempt) {
            const long fd = syscall(SYS_openat2, folderFd, relative.c_str(), &how, sizeof how);
            if (fd >= 0) return BeneathOpen{UniqueFd(static_cast<int>(fd)), 0};
            const int error = errno;
            if (error == EAGAIN || error == EINTR) continue;
            if (error == ENOSYS) openat2Missing.store(true, std::memory_order_relaxed);
            // A sandbox that filters the call answers EPERM; the walk still works there.
            if (error == ENOSYS || error == EPERM) break;
            return Failed(error);
        }
    }
#endif
    return OpenBeneathByWalk(folderFd, relative);
}

BeneathOpen OpenBeneathByWalk(int folderFd, const fs::path& relative) {
    if (relative.empty()) return Failed(ENOENT);
    if (relative.has_root_directory() || relative.has_root_name()) return Failed(EXDEV);
    // Descriptors of the folders walked into below folderFd; ".." pops one, so it never
    // depends on where a folder has been moved to meanwhile.
    std::vector<UniqueFd> folders;
    const auto current = [&] { return folders.empty() ? folderFd : folders.back().Get(); };
    std::deque<std::string> pending;
    Prepend(pending, relative);
    int links = 0;
    while (!pending.empty()) {
        const std::string name = std::move(pending.front());
        pending.pop_front();
        if (name.empty() || name == ".") continue;
        if (name == "..") {
            if (folders.empty()) return Failed(EXDEV);
            folders.pop_back();
            continue;
        }
        const bool last = pending.empty();
        if (last) {
            const int fd = openat(current(), name.c_str(), READ_FLAGS | O_NOFOLLOW);
            if (fd >= 0) return BeneathOpen{UniqueFd(fd), 0};
            if (errno != ELOOP) return Failed(errno);
        }
        UniqueFd node(openat(current(), name.c_str(), O_PATH | O_NOFOLLOW | O_CLOEXEC));
        if (!node) return Failed(errno);
        struct stat status {};
        if (fstat(node.Get(), &status) != 0) return Failed(errno);
        if (S_ISLNK(status.st_mode)) {
            if (++links > MAX_LINKS) return Failed(ELOOP);
            std::string target;
            if (const int error = ReadLink(node, target); error != 0) return Failed(error);
            if (target.empty()) return Failed(ENOENT);
            if (target.front() == '/') return Failed(EXDEV);
            Prepend(pending, target);
            continue;
        }
        if (last) {
            // The link was swapped back for a file since the open above: open it again.
            if (++links > MAX_LINKS) return Failed(ELOOP);
            pending.push_front(name);
            continue;
        }
        if (!S_ISDIR(status.st_mode)) return Failed(ENOTDIR);
        folders.push_back(std::move(node));
    }
    // The path ends in a folder reached by ".." or ".": open that folder.
    const int fd = openat(current(), ".", READ_FLAGS);
    if (fd < 0) return Failed(errno);
    return BeneathOpen{UniqueFd(fd), 0};
}

}  // namespace engine
