#include "engine/core/SaveFile.h"

#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/statvfs.h>

#include <filesystem>
#include <optional>

#include "engine/core/Engine.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Sqlite.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using namespace Sqlite;

/// During play the journal is folded back into the file only once it holds this many pages (1 MB), since a fold
/// waits for the disk three times. Left to SQLite it would grow to 4 MB, which a nearly full phone does not have.
constexpr int JournalMostPages = 256;
constexpr std::uintmax_t JournalMostBytes = JournalMostPages * 4096;
/// A journal that was folded back is cut back to this size as it starts anew.
constexpr int JournalKeptPages = 32;
constexpr int JournalKeptBytes = JournalKeptPages * 4096;

/// Beside a file, SQLite keeps these of its own.
constexpr std::string_view SideFiles[] = {"-journal", "-wal", "-shm"};

std::string ReplacementOf(const std::string& file) { return file + ".new"; }

bool Exists(const std::string& file) {
    std::error_code ignored;
    return fs::exists(file, ignored);
}

/// Whether anything stands at the name, even a link to nothing.
bool Stands(const std::string& name) {
    std::error_code ignored;
    return fs::symlink_status(name, ignored).type() != fs::file_type::not_found;
}

/// `stem` and the first number after it at which nothing stands, nor a journal of that name.
std::string FreeNumberedName(const std::string& stem) {
    for (int number = 1;; ++number) {
        std::string name = stem + std::to_string(number);
        if (!Stands(name) && !Stands(name + "-wal")) return name;
    }
}

/// A folder, a pipe or a device in a file's place would hang or mislead the reader, and is never a save.
bool IsOddThing(const std::string& file) { return PlainFile(file).Kind() == FileKind::NotPlain; }

/// How often a read that our opening turned away from something odd beside the file is tried again.
constexpr int ReadTries = 4;

StartupError CannotRead(const std::string& file) {
    return StartupError(fmt::format("The save at {} is locked or cannot be read. It was left as it is.", file));
}

/// Whether the file has no journal, or one that holds nothing, so that the file alone holds all of its commits.
bool HasEmptyJournal(const std::string& file) {
    const PlainFile journal(file + "-wal");
    return journal.Kind() == FileKind::Missing || (journal.IsOpen() && journal.Size() == 0);
}

/// A plain file with more than one link.
bool IsLinkedFile(const std::string& name) {
    struct stat facts{};
    return lstat(name.c_str(), &facts) == 0 && S_ISREG(facts.st_mode) && facts.st_nlink > 1;
}

/// Leaves at `name` nothing, or a plain file of the folder's own, which SQLite may open and write. Anything else (a
/// folder, a pipe, a device, a link) holds nothing of the save, but would hang or stop SQLite, or have it write
/// elsewhere: it is set aside. A plain file with a second link may still be the save's own, as in a backup made of
/// links: what it holds is kept in a file of its own, put in its place, so that nothing is written through the link.
/// False, with a warning of why, if it cannot be done.
bool MakeOwn(const std::string& name) {
    // One left by a game killed between the copy below and its rename holds nothing that the file does not.
    const std::string own = name + ".own";
    std::error_code error;
    fs::remove(own, error);
    struct stat facts{};
    if (lstat(name.c_str(), &facts) != 0 || (S_ISREG(facts.st_mode) && facts.st_nlink == 1)) return true;
    if (S_ISREG(facts.st_mode)) {
        error = CopyToNewFile(name, own);
        if (!error) fs::rename(own, name, error);
        if (!error) {
            Log::Warning("{} had a second link, and is now a file of the save's own", name);
            return true;
        }
        std::error_code ignored;
        fs::remove(own, ignored);
        Log::Warning("{} has a second link, and cannot be made a file of the save's own: {}", name, error.message());
        return false;
    }
    const std::string aside = FreeNumberedName(name + ".not-a-file-");
    fs::rename(name, aside, error);
    if (!error) {
        Log::Warning("{} is not a plain file of the save's own, and was set aside as {}", name, aside);
        return true;
    }
    Log::Warning("{} is not a plain file of the save's own, and cannot be set aside: {}", name, error.message());
    return false;
}

/// The first of SQLite's own files beside `file` that cannot be made its own, or nothing.
std::optional<std::string> SideFileNotOwn(const std::string& file) {
    for (const std::string_view side : SideFiles) {
        if (!MakeOwn(file + std::string(side))) return file + std::string(side);
    }
    return std::nullopt;
}

/// Sets a damaged file aside, with its journal, even when the file itself is gone.
std::error_code SetAside(const std::string& file) {
    const std::string aside = FreeNumberedName(file + ".damaged-");
    std::error_code error;
    // The shared memory is only of the moment.
    fs::remove(file + "-shm", error);
    fs::rename(file + "-wal", aside + "-wal", error);
    error.clear();
    if (Exists(file)) fs::rename(file, aside, error);
    return error;
}

/// Whether the device has less room left than the journal may still take before it is folded back.
bool IsNearlyFull(const std::string& folder) {
    struct statvfs facts{};
    return statvfs(folder.c_str(), &facts) == 0 && std::uintmax_t{facts.f_bavail} * facts.f_frsize < JournalMostBytes;
}

}  // namespace

SaveFile::SaveFile(std::string folder)
    : folder(folder), path(folder + "/save.db"), goodCopy(path + ".good"), database(nullptr, sqlite3_close) {
    std::error_code error;
    fs::create_directories(folder, error);
    if (!fs::is_directory(folder, error)) {
        fs::path place = fs::path(folder).lexically_normal();
        if (!place.has_filename()) place = place.parent_path();
        throw StartupError(Exists(place) ? fmt::format("{} is a file, where the save is to be kept. Move it away, "
                                                       "and start again.",
                                                       place.string())
                                         : fmt::format("There is no folder to keep the save in: {}", error.message()));
    }
    std::optional<FolderLock> taken = FolderLock::Take(folder);
    if (!taken) throw StartupError(fmt::format("{} is already running.", Application::ProductName));
    lock = std::move(*taken);
}

SaveFile::~SaveFile() = default;

SavedValues SaveFile::Load() {
    // The save's other files are only ever plain files of its own, which SQLite or a rename may write.
    const std::string replacement = ReplacementOf(path);
    for (const std::string& file : {replacement, goodCopy, ReplacementOf(goodCopy)}) MakeOwn(file);
    // The save itself with a second link, as in a backup made of links, is written in a copy of its own; anything
    // else odd in its place is set aside as damaged, below.
    if (IsLinkedFile(path)) MakeOwn(path);
    // The good copy's scratch files hold nothing that is needed: without them the copy is only not refreshed.
    const bool canKeepGoodCopy = !SideFileNotOwn(ReplacementOf(goodCopy));
    if (!canKeepGoodCopy) Log::Warning("The copy that a damaged save would be replaced with is not brought up to date");
    // A recovery that was cut short has set the damaged file aside, and not yet put its replacement there.
    std::error_code ignored;
    if (!Exists(path)) fs::rename(replacement, path, ignored);
    if (!Exists(path) && Exists(goodCopy)) return Recover("missing");

    SavedValues values;
    if (Exists(path) && ReadOwn(path, values) == Outcome::Damaged) return Recover("damaged");
    // A save that holds nothing, as after a start from nothing, never takes the place of one that holds progress.
    if (Connect() && !values.empty() && canKeepGoodCopy) KeepGoodCopy();
    return values;
}

SaveFile::Outcome SaveFile::ReadOwn(const std::string& file, SavedValues& values) {
    for (int tries = 1;; ++tries) {
        if (const auto trouble = SideFileNotOwn(file)) throw CannotRead(*trouble);
        switch (Read(file, values)) {
            case Outcome::Read:
                return Outcome::Read;
            case Outcome::Damaged:
                return Outcome::Damaged;
            case Outcome::Unreadable:
                throw CannotRead(file);
            case Outcome::JournalUnreadable:
                throw CannotRead(file + "-wal");
            case Outcome::Refused:
                // Made since the look, it is set aside at the next; but whatever made it may make it again and again.
                if (tries == ReadTries) throw CannotRead(file);
        }
    }
}

SaveFile::Outcome SaveFile::Read(const std::string& file, SavedValues& values) {
    values.clear();
    if (IsOddThing(file)) return Outcome::Damaged;
    const int refusals = Refusals();
    int status = ReadAll(Open(file, SQLITE_OPEN_READONLY).get(), values);
    if (status == SQLITE_OK) return Outcome::Read;
    values.clear();
    // What was refused beside the file is none of the save's, whatever SQLite made of it, and may be set aside.
    const bool isRefused = Refusals() != refusals;
    if (MeansDamage(status) && !isRefused) return Outcome::Damaged;
    if (status == SQLITE_BUSY) return Outcome::Unreadable;
    // Without its journal the file would be read as it was before the journal's commits, which the next write of all
    // the values would then replace.
    if (!HasEmptyJournal(file)) {
        return isRefused                  ? Outcome::Refused
               : PlainFile(file).IsOpen() ? Outcome::JournalUnreadable
                                          : Outcome::Unreadable;
    }
    status = ReadAll(Open(ImmutableUri(file), SQLITE_OPEN_READONLY | SQLITE_OPEN_URI).get(), values);
    if (status == SQLITE_OK) return Outcome::Read;
    values.clear();
    return MeansDamage(status) ? Outcome::Damaged : Outcome::Unreadable;
}

SavedValues SaveFile::Recover(std::string_view trouble) {
    SavedValues values;
    const bool isThere = Exists(goodCopy);
    // A copy that is locked or out of reach just now is still the only one: the start is refused.
    const bool hasGoodCopy = isThere && ReadOwn(goodCopy, values) == Outcome::Read;
    if (isThere && !hasGoodCopy) SetAside(goodCopy);
    Log::Warning("The save is {}; {}", trouble, hasGoodCopy ? "going on from the last good start" : "starting afresh");

    // The replacement is complete before the damaged file moves, so that a full disk never leaves no save at all.
    const std::string replacement = ReplacementOf(path);
    std::error_code error;
    if (hasGoodCopy) {
        fs::remove(replacement, error);
        error = CopyToNewFile(goodCopy, replacement);
    }
    if (!error) error = SetAside(path);
    isStillDamaged = bool(error);
    if (hasGoodCopy && !error) fs::rename(replacement, path, error);
    if (error) Log::Warning("The last good start cannot take the damaged save's place: {}", error.message());
    return values;
}

bool SaveFile::Connect() {
    if (database) return true;
    isOutOfRoom = false;
    if (isStillDamaged) return false;
    // During play the folder may have been taken away, or something odd put in the file's place or beside it.
    std::error_code ignored;
    fs::create_directories(folder, ignored);
    if (!HoldFolder() || IsOddThing(path) || SideFileNotOwn(path)) return false;
    database = Open(path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    // SQLite's own fold-back, at the same size, would take the place of this count; but the count also tells whether
    // a pause has a journal worth folding, and whether a nearly full device should have it folded early.
    journalPages = 0;
    sqlite3_wal_hook(
        database.get(),
        [](void* self, sqlite3*, const char*, int pages) {
            static_cast<SaveFile*>(self)->journalPages = pages;
            return SQLITE_OK;
        },
        this);
    // A new file is made without waiting for the disk: until the first fold nothing in it is safe from a power cut
    // anyway, since only a fold waits for the disk.
    const std::string setUp = fmt::format(
        "PRAGMA synchronous = OFF; PRAGMA journal_mode = WAL; CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, "
        "value); PRAGMA synchronous = NORMAL; PRAGMA journal_size_limit = {}",
        JournalKeptBytes);
    if (Execute(database.get(), setUp.c_str())) return true;
    isOutOfRoom = LackedRoom(database.get());
    database.reset();
    return false;
}

bool SaveFile::HoldFolder() {
    if (lock.IsOn(folder)) return true;
    std::optional<FolderLock> taken = FolderLock::Take(folder);
    if (!taken) return false;
    lock = std::move(*taken);
    return true;
}

void SaveFile::KeepGoodCopy() {
    const std::string unfinished = ReplacementOf(goodCopy);
    std::error_code error;
    fs::remove(unfinished, error);
    const Statement copy = Prepare(database.get(), "VACUUM INTO ?");
    BindText(copy.get(), 1, unfinished);
    std::string trouble;
    if (sqlite3_step(copy.get()) != SQLITE_DONE) {
        trouble = sqlite3_errmsg(database.get());
    } else if (fs::rename(unfinished, goodCopy, error); error) {
        trouble = error.message();
    } else {
        return;
    }
    Log::Warning("The copy that a damaged save would be replaced with cannot be brought up to date: {}", trouble);
    fs::remove(unfinished, error);
}

bool SaveFile::Write(const SavedValues& values, const std::set<std::string, std::less<>>& keys) {
    const bool isNewConnection = !database;
    if (!Connect()) return false;
    const auto* changed = isNewConnection ? nullptr : &keys;
    bool isWritten = Commit(values, changed);
    if (!isWritten && LackedRoom(database.get()) && journalPages > 0) {
        // Folded back, the journal starts again at its beginning, in room that it already has.
        Execute(database.get(), "ROLLBACK");
        FoldBack();
        isWritten = Commit(values, changed);
    }
    if (isWritten) {
        // On a nearly full device the journal would take the last of the room, which the other files need.
        if (journalPages >= JournalMostPages || (journalPages > JournalKeptPages && IsNearlyFull(folder))) FoldBack();
        return true;
    }
    isOutOfRoom = LackedRoom(database.get());
    // Closing rolls back, and the next try sees the file's permissions anew.
    database.reset();
    return false;
}

void SaveFile::Settle(Stillness stillness) {
    if (journalPages > (stillness == Stillness::Paused ? JournalKeptPages : 0)) FoldBack();
}

void SaveFile::FoldBack() {
    if (!database || journalPages == 0) return;
    int logged = 0;
    int folded = 0;
    const int status = sqlite3_wal_checkpoint_v2(database.get(), nullptr, SQLITE_CHECKPOINT_PASSIVE, &logged, &folded);
    if (status == SQLITE_OK && folded == logged) journalPages = 0;
}

bool SaveFile::Commit(const SavedValues& values, const std::set<std::string, std::less<>>* keys) {
    if (!Execute(database.get(), "BEGIN IMMEDIATE")) return false;
    const Statement put = Prepare(database.get(), "INSERT OR REPLACE INTO prefs VALUES(?, ?)");
    const auto store = [&](const std::string& key, const SavedValue& value) {
        BindText(put.get(), 1, key);
        BindValue(put.get(), 2, value);
        const bool isStored = sqlite3_step(put.get()) == SQLITE_DONE;
        sqlite3_reset(put.get());
        return isStored;
    };
    const Statement forget = Prepare(database.get(), "DELETE FROM prefs WHERE key = ?");
    const auto erase = [&](const std::string& key) {
        BindText(forget.get(), 1, key);
        const bool isErased = sqlite3_step(forget.get()) == SQLITE_DONE;
        sqlite3_reset(forget.get());
        return isErased;
    };
    bool isWritten = put && forget;
    if (keys) {
        for (const std::string& key : *keys) {
            const auto value = values.find(key);
            isWritten = isWritten && (value == values.end() ? erase(key) : store(key, value->second));
        }
    } else {
        isWritten = isWritten && Execute(database.get(), "DELETE FROM prefs");
        for (const auto& [key, value] : values) isWritten = isWritten && store(key, value);
    }
    if (!isWritten || !Execute(database.get(), "COMMIT")) return false;

    // A file that was moved away or deleted still takes writes, which nobody would ever read.
    int hasMoved = 0;
    sqlite3_file_control(database.get(), "main", SQLITE_FCNTL_HAS_MOVED, &hasMoved);
    return hasMoved == 0;
}

}  // namespace engine
