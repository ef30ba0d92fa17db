#include "engine/core/SaveFile.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <optional>

#include "engine/core/Engine.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

using Connection = std::unique_ptr<sqlite3, int (*)(sqlite3*)>;
using Statement = std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>;

constexpr int LockPatienceMs = 500;

/// During play the journal is folded back into the file only once it holds this many pages (1 MB), since a fold
/// waits for the disk three times. Left to SQLite it would grow to 4 MB, which a nearly full phone does not have.
constexpr int JournalMostPages = 256;
/// A journal that was folded back is cut back to this size as it starts anew.
constexpr int JournalKeptPages = 32;
constexpr int JournalKeptBytes = JournalKeptPages * 4096;

/// Beside a file, SQLite keeps these of its own.
constexpr std::string_view SideFiles[] = {"-journal", "-wal", "-shm"};

Connection Open(const std::string& name, int flags) {
    sqlite3* opened = nullptr;
    sqlite3_open_v2(name.c_str(), &opened, flags, nullptr);
    return {opened, sqlite3_close};
}

/// Names the file so that it can be read where its companion files cannot be made.
std::string ImmutableUri(const std::string& file) {
    std::string uri = "file:";
    for (const char c : file)
        uri += c == '%' || c == '?' || c == '#' ? fmt::format("%{:X}", int{c}) : std::string(1, c);
    return uri + "?immutable=1";
}

Statement Prepare(sqlite3* database, const char* sql) {
    sqlite3_stmt* prepared = nullptr;
    sqlite3_prepare_v2(database, sql, -1, &prepared, nullptr);
    return {prepared, sqlite3_finalize};
}

bool Execute(sqlite3* database, const char* sql) {
    return sqlite3_exec(database, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

std::string Text(sqlite3_stmt* row, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
    return text ? std::string(text, sqlite3_column_bytes(row, column)) : std::string();
}

void BindText(sqlite3_stmt* statement, int index, const std::string& text) {
    sqlite3_bind_text64(statement, index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
}

void BindValue(sqlite3_stmt* statement, int index, const SavedValue& value) {
    if (const auto* integer = std::get_if<std::int64_t>(&value)) sqlite3_bind_int64(statement, index, *integer);
    if (const auto* real = std::get_if<double>(&value)) sqlite3_bind_double(statement, index, *real);
    if (const auto* text = std::get_if<std::string>(&value)) BindText(statement, index, *text);
}

/// SQLITE_OK, or what went wrong.
int ReadAll(sqlite3* database, SavedValues& values) {
    sqlite3_busy_timeout(database, LockPatienceMs);
    const Statement check = Prepare(database, "PRAGMA integrity_check");
    if (!check || sqlite3_step(check.get()) != SQLITE_ROW) return sqlite3_errcode(database);
    if (Text(check.get(), 0) != "ok") return SQLITE_CORRUPT;

    const Statement rows = Prepare(database, "SELECT key, value FROM prefs");
    if (!rows) return sqlite3_errcode(database);
    int status = SQLITE_OK;
    while ((status = sqlite3_step(rows.get())) == SQLITE_ROW) {
        const int type = sqlite3_column_type(rows.get(), 1);
        if (type == SQLITE_INTEGER) values[Text(rows.get(), 0)] = std::int64_t{sqlite3_column_int64(rows.get(), 1)};
        if (type == SQLITE_FLOAT) values[Text(rows.get(), 0)] = sqlite3_column_double(rows.get(), 1);
        if (type == SQLITE_TEXT) values[Text(rows.get(), 0)] = Text(rows.get(), 1);
    }
    return status == SQLITE_DONE ? SQLITE_OK : status;
}

/// A plain error here means that the table is gone, as in a file cut to nothing.
bool MeansDamage(int status) { return status == SQLITE_CORRUPT || status == SQLITE_NOTADB || status == SQLITE_ERROR; }

std::string ReplacementOf(const std::string& file) { return file + ".new"; }

bool Exists(const std::string& file) {
    std::error_code ignored;
    return fs::exists(file, ignored);
}

/// A folder, a pipe or a device in a file's place would hang or mislead the reader, and is never a save.
bool IsOddThing(const std::string& file) { return PlainFile(file).Kind() == FileKind::NotPlain; }

/// Whether the connection's last failure was for want of room on the device. A write cut short is taken for one:
/// SQLite does not always keep the reason, and a file that may not grow (over a quota, say) is one.
bool LackedRoom(sqlite3* database) {
    switch (sqlite3_extended_errcode(database)) {
        case SQLITE_FULL:
        case SQLITE_IOERR_WRITE:
        case SQLITE_IOERR_SHMSIZE:
            return true;
        default: {
            const int code = sqlite3_errcode(database);
            const int error = sqlite3_system_errno(database);
            return (code == SQLITE_IOERR || code == SQLITE_CANTOPEN) &&
                   (error == ENOSPC || error == EDQUOT || error == EFBIG);
        }
    }
}

/// What is not a plain file in place of one of SQLite's own beside `file` holds nothing of the save, but would hang
/// or stop SQLite, so it is moved out of the way. False if it cannot be.
bool SetAsideOddSideFiles(const std::string& file) {
    for (const std::string_view side : SideFiles) {
        const std::string sideFile = file + std::string(side);
        if (PlainFile(sideFile, {.isLinkRefused = true}).Kind() != FileKind::NotPlain) continue;
        std::string aside;
        std::error_code error;
        for (int number = 1; aside.empty() || fs::symlink_status(aside, error).type() != fs::file_type::not_found;
             ++number)
            aside = fmt::format("{}.not-a-file-{}", sideFile, number);
        fs::rename(sideFile, aside, error);
        if (error) return false;
        Log::Warning("{} is not a plain file, and was set aside as {}", sideFile, aside);
    }
    return true;
}

/// Locks the folder itself, so that no file in it can be taken away to let a second copy in. None if another copy
/// holds it; -1 if it cannot be locked for some other reason, which is then let be.
std::optional<int> LockFolder(const std::string& folder) {
    const int handle = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (handle < 0 || flock(handle, LOCK_EX | LOCK_NB) == 0) return handle;
    const bool isTaken = errno == EWOULDBLOCK;
    close(handle);
    if (isTaken) return std::nullopt;
    return -1;
}

bool IsFolderAt(int handle, const std::string& folder) {
    struct stat held{};
    struct stat present{};
    return handle >= 0 && fstat(handle, &held) == 0 && stat(folder.c_str(), &present) == 0 &&
           held.st_dev == present.st_dev && held.st_ino == present.st_ino;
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
    const std::optional<int> lock = LockFolder(folder);
    if (!lock) throw StartupError(fmt::format("{} is already running.", Application::ProductName));
    folderLock = *lock;
}

SaveFile::~SaveFile() {
    database.reset();
    if (folderLock >= 0) close(folderLock);
}

SavedValues SaveFile::Load() {
    // A recovery that was cut short has set the damaged file aside, and not yet put its replacement there.
    std::error_code ignored;
    if (!Exists(path)) fs::rename(ReplacementOf(path), path, ignored);
    if (!Exists(path) && Exists(goodCopy)) return Recover("missing");

    SavedValues values;
    const Outcome outcome = Exists(path) ? Read(path, values) : Outcome::Read;
    if (outcome == Outcome::Unreadable) {
        throw StartupError(fmt::format("The save at {} is locked or cannot be read. It was left as it is.", path));
    }
    if (outcome == Outcome::Damaged) return Recover("damaged");
    // A save that holds nothing, as after a start from nothing, never takes the place of one that holds progress.
    if (Connect() && !values.empty()) KeepGoodCopy();
    return values;
}

SaveFile::Outcome SaveFile::Read(const std::string& file, SavedValues& values) {
    values.clear();
    if (!SetAsideOddSideFiles(file)) return Outcome::Unreadable;
    if (IsOddThing(file)) return Outcome::Damaged;
    int status = ReadAll(Open(file, SQLITE_OPEN_READONLY).get(), values);
    if (status != SQLITE_OK && status != SQLITE_BUSY && !MeansDamage(status)) {
        status = ReadAll(Open(ImmutableUri(file), SQLITE_OPEN_READONLY | SQLITE_OPEN_URI).get(), values);
    }
    if (status == SQLITE_OK) return Outcome::Read;
    values.clear();
    return MeansDamage(status) ? Outcome::Damaged : Outcome::Unreadable;
}

SavedValues SaveFile::Recover(std::string_view trouble) {
    SavedValues values;
    const bool hasGoodCopy = Exists(goodCopy) && Read(goodCopy, values) == Outcome::Read;
    if (Exists(goodCopy) && !hasGoodCopy) SetAside(goodCopy);
    Log::Warning("The save is {}; {}", trouble, hasGoodCopy ? "going on from the last good start" : "starting afresh");

    // The replacement is complete before the damaged file moves, so that a full disk never leaves no save at all.
    const std::string replacement = ReplacementOf(path);
    std::error_code error;
    if (hasGoodCopy) fs::copy_file(goodCopy, replacement, fs::copy_options::overwrite_existing, error);
    isStillDamaged = error || !SetAside(path);
    if (hasGoodCopy && !isStillDamaged) fs::rename(replacement, path, error);
    return values;
}

bool SaveFile::SetAside(const std::string& file) const {
    std::string aside;
    for (int number = 1; aside.empty() || Exists(aside) || Exists(aside + "-wal"); ++number)
        aside = fmt::format("{}.damaged-{}", file, number);
    std::error_code error;
    // The shared memory is only of the moment. The journal goes with its file, even one that is gone.
    fs::remove(file + "-shm", error);
    fs::rename(file + "-wal", aside + "-wal", error);
    if (!Exists(file)) return true;
    fs::rename(file, aside, error);
    return !error;
}

bool SaveFile::Connect() {
    if (database) return true;
    isOutOfRoom = false;
    if (isStillDamaged) return false;
    // During play the folder may have been taken away, or something odd put in the file's place or beside it.
    std::error_code ignored;
    fs::create_directories(folder, ignored);
    if (!HoldFolder() || IsOddThing(path) || !SetAsideOddSideFiles(path)) return false;
    database = Open(path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    // The count takes the place of SQLite's own fold-back, which would wait for the disk every few commits.
    journalPages = 0;
    sqlite3_wal_hook(
        database.get(),
        [](void* self, sqlite3*, const char*, int pages) {
            static_cast<SaveFile*>(self)->journalPages = pages;
            return SQLITE_OK;
        },
        this);
    const std::string setUp = fmt::format(
        "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL; PRAGMA journal_size_limit = {};"
        "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, value)",
        JournalKeptBytes);
    if (Execute(database.get(), setUp.c_str())) return true;
    isOutOfRoom = LackedRoom(database.get());
    database.reset();
    return false;
}

bool SaveFile::HoldFolder() {
    if (IsFolderAt(folderLock, folder)) return true;
    const std::optional<int> lock = LockFolder(folder);
    if (!lock) return false;
    if (folderLock >= 0) close(folderLock);
    folderLock = *lock;
    return true;
}

void SaveFile::KeepGoodCopy() {
    const std::string unfinished = ReplacementOf(goodCopy);
    std::error_code ignored;
    fs::remove(unfinished, ignored);
    const Statement copy = Prepare(database.get(), "VACUUM INTO ?");
    BindText(copy.get(), 1, unfinished);
    if (sqlite3_step(copy.get()) == SQLITE_DONE) fs::rename(unfinished, goodCopy, ignored);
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
        if (journalPages >= JournalMostPages) FoldBack();
        return true;
    }
    isOutOfRoom = LackedRoom(database.get());
    // Closing rolls back, and the next try sees the file's permissions anew.
    database.reset();
    return false;
}

void SaveFile::Settle() {
    if (journalPages > JournalKeptPages) FoldBack();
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
