#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <variant>

#include "engine/core/FolderLock.h"

struct sqlite3;

namespace engine {

using SavedValue = std::variant<std::int64_t, double, std::string>;
using SavedValues = std::map<std::string, SavedValue, std::less<>>;

/// `save.db` in the data folder, which only one running copy of the game may hold.
class SaveFile {
public:
    /// Makes the folder if need be. Throws `StartupError` if there can be none, or if another copy holds it.
    explicit SaveFile(std::string folder);
    ~SaveFile();
    SaveFile(const SaveFile&) = delete;
    SaveFile& operator=(const SaveFile&) = delete;

    /// A damaged file is set aside, and the copy made at the last good start takes its place. Throws `StartupError`
    /// if a save, its journal or that copy exists but cannot be read just now, since playing on would later overwrite
    /// it.
    SavedValues Load();
    /// Writes all of the keys or none; a key that `values` lacks is deleted. Never waits for a lock. After a failure,
    /// the next write that works holds all of `values` and nothing else, since the file it reaches may be a new one.
    bool Write(const SavedValues& values, const std::set<std::string, std::less<>>& keys);
    /// Whether the last write failed for want of room on the device, rather than for some other reason.
    bool IsOutOfRoom() const { return isOutOfRoom; }

    enum class Stillness {
        Paused,      ///< A popup holds the game, which may soon go on.
        Background,  ///< Behind an ad or in the background, where a phone may end the game, or lose its power.
    };
    /// Folds the journal back into the file, as far as it can without waiting for a lock. Only a commit that is
    /// folded back is safe from a power cut, but a fold waits for the disk: while paused, a journal within the room
    /// that it keeps anyway is left for later. During play a write folds the journal once it has grown large.
    void Settle(Stillness stillness);

private:
    using Database = std::unique_ptr<sqlite3, int (*)(sqlite3*)>;
    enum class Outcome {
        Read,
        Damaged,
        Unreadable,
        JournalUnreadable,  ///< The journal holds commits, and cannot be read just now.
        Refused,            ///< Something odd that stood beside the file was turned away by SQLite's opening.
    };

    /// Read or Damaged, once what stands beside the file is its own. Throws `StartupError`, naming the file that is
    /// the trouble, if it exists but cannot be read just now.
    static Outcome ReadOwn(const std::string& file, SavedValues& values);
    static Outcome Read(const std::string& file, SavedValues& values);
    /// From the copy made at the last good start, if there is one. The trouble is "damaged" or "missing".
    SavedValues Recover(std::string_view trouble);
    bool Connect();
    /// Whether the lock is on the folder that now stands at its path. One made anew during play is locked before
    /// anything is written there, unless a second copy made it and holds it: that save is not this copy's.
    bool HoldFolder();
    void KeepGoodCopy();

    bool Commit(const SavedValues& values, const std::set<std::string, std::less<>>* keys);
    void FoldBack();

    std::string folder;
    std::string path;
    std::string goodCopy;
    FolderLock lock;
    Database database;
    int journalPages = 0;         ///< Written since the journal was last folded back.
    bool isStillDamaged = false;  ///< The damaged file could not be moved, so nothing is written to it.
    bool isOutOfRoom = false;
};

}  // namespace engine
