/*
 * Holds an exclusive `flock` on an open folder handle for as long as the object lives; closing the
 * handle gives the lock up. A handle of -1 is a lock on nothing.
 */
#include "engine/core/FolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

namespace engine {

std::optional<FolderLock> FolderLock::Take(const std::string& folder) {
    const int handle = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (handle < 0 || flock(handle, LOCK_EX | LOCK_NB) == 0) return FolderLock(handle);
    // Read before `close`, which may change `errno`. Only `EWOULDBLOCK` means that someone else
    // holds the lock.
    const bool isTaken = errno == EWOULDBLOCK;
    close(handle);
    if (isTaken) return std::nullopt;
    return FolderLock();
}

FolderLock::~FolderLock() {
    if (handle >= 0) close(handle);
}

FolderLock::FolderLock(FolderLock&& other) noexcept : handle(std::exchange(other.handle, -1)) {}

FolderLock& FolderLock::operator=(FolderLock&& other) noexcept {
    if (this == &other) return *this;
    if (handle >= 0) close(handle);
    handle = std::exchange(other.handle, -1);
    return *this;
}

// Compares device and inode, as a path can come to name another folder while the handle stays with
// the old one.
bool FolderLock::IsOn(const std::string& folder) const {
    struct stat held{};
    struct stat present{};
    return handle >= 0 && fstat(handle, &held) == 0 && stat(folder.c_str(), &present) == 0 &&
           held.st_dev == present.st_dev && held.st_ino == present.st_ino;
}

}  // namespace engine
