#pragma once

#include <optional>
#include <string>

namespace engine {

/// A lock on a folder itself, rather than on a file in it, so that no file can be taken away to let a second running
/// copy of the game in.
class FolderLock {
public:
    FolderLock() = default;
    /// None if another copy holds the folder. One that cannot be locked for some other reason is let be, with a lock
    /// that is on nothing.
    static std::optional<FolderLock> Take(const std::string& folder);
    ~FolderLock();
    FolderLock(FolderLock&& other) noexcept;
    FolderLock& operator=(FolderLock&& other) noexcept;

    /// Whether the lock is on the folder that now stands at that path, and not on one since moved or removed.
    bool IsOn(const std::string& folder) const;

private:
    explicit FolderLock(int handle) : handle(handle) {}

    int handle = -1;
};

}  // namespace engine
