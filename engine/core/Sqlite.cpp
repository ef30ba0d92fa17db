#include "engine/core/Sqlite.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string_view>

#include "engine/core/Log.h"

namespace engine::Sqlite {
namespace {

constexpr int LockPatienceMs = 500;

thread_local int refusals = 0;

bool IsCompanionFile(std::string_view name) {
    return name.ends_with("-journal") || name.ends_with("-wal") || name.ends_with("-shm");
}

/// SQLite opens the files beside the save when it sees fit, after any look of ours: a pipe made there just before
/// would hold the start up for good, and a second link to a file elsewhere would have the journal written outside the
/// folder. So SQLite's own opening waits for nothing, and lets through only what is sure to be of the save.
int OpenPlainOnly(const char* name, int flags, int mode) {
    const int handle = open(name, flags | O_NONBLOCK, static_cast<mode_t>(mode));
    // A folder opened to be written is refused by the system itself.
    if (handle < 0 && errno == EISDIR) ++refusals;
    if (handle < 0) return handle;
    struct stat facts{};
    const bool isPlain = fstat(handle, &facts) == 0 && S_ISREG(facts.st_mode);
    // A folder is opened only for its own sync, once a file in it has been made.
    const bool isLetThrough = S_ISDIR(facts.st_mode) || (isPlain && (facts.st_nlink <= 1 || !IsCompanionFile(name)));
    if (!isLetThrough) {
        ++refusals;
        close(handle);
        errno = ENXIO;
        return -1;
    }
    if ((flags & O_NONBLOCK) == 0) fcntl(handle, F_SETFL, fcntl(handle, F_GETFL) & ~O_NONBLOCK);
    return handle;
}

std::string Text(sqlite3_stmt* row, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
    return text ? std::string(text, sqlite3_column_bytes(row, column)) : std::string();
}

}  // namespace

Connection Open(const std::string& name, int flags) {
    [[maybe_unused]] static const bool isOpeningPlainOnly = [] {
        sqlite3_vfs* files = sqlite3_vfs_find(nullptr);
        const bool isSet =
            files->xSetSystemCall(files, "open", reinterpret_cast<sqlite3_syscall_ptr>(OpenPlainOnly)) == SQLITE_OK;
        if (!isSet) Log::Warning("The save's files cannot be kept from waiting on a pipe");
        return isSet;
    }();
    sqlite3* opened = nullptr;
    sqlite3_open_v2(name.c_str(), &opened, flags, nullptr);
    return {opened, sqlite3_close};
}

int Refusals() { return refusals; }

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

void BindText(sqlite3_stmt* statement, int index, const std::string& text) {
    sqlite3_bind_text64(statement, index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
}

void BindValue(sqlite3_stmt* statement, int index, const SavedValue& value) {
    if (const auto* integer = std::get_if<std::int64_t>(&value)) sqlite3_bind_int64(statement, index, *integer);
    if (const auto* real = std::get_if<double>(&value)) sqlite3_bind_double(statement, index, *real);
    if (const auto* text = std::get_if<std::string>(&value)) BindText(statement, index, *text);
}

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

/// A write cut short is taken for want of room: SQLite does not always keep the reason, and a file that may not grow
/// (over a quota, say) is one.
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

}  // namespace engine::Sqlite
