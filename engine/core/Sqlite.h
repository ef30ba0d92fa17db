#pragma once

#include <memory>
#include <string>

#include "engine/core/SaveFile.h"

struct sqlite3;
struct sqlite3_stmt;

/// The few calls of SQLite that the save makes, each with its result made plain.
namespace engine::Sqlite {

using Connection = std::unique_ptr<sqlite3, int (*)(sqlite3*)>;
using Statement = std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>;

/// Every file that SQLite opens, this one and those it keeps beside it, must be a plain file, or a folder that it
/// opens only to wait for the disk. What else stands at a name is refused as a file that cannot be opened.
Connection Open(const std::string& name, int flags);
/// How many times, on this thread, something that stood at a name was refused so. A refusal that comes between two
/// counts tells of a failure for which something odd that appeared beside a file is to blame, not the file.
int Refusals();
/// Names the file so that it can be read where its companion files cannot be made. Its journal is then not read.
std::string ImmutableUri(const std::string& file);

Statement Prepare(sqlite3* database, const char* sql);
bool Execute(sqlite3* database, const char* sql);
void BindText(sqlite3_stmt* statement, int index, const std::string& text);
void BindValue(sqlite3_stmt* statement, int index, const SavedValue& value);

/// Checks the whole file, then reads the table of values. SQLITE_OK, or what went wrong.
int ReadAll(sqlite3* database, SavedValues& values);
/// Whether the file is damaged, rather than out of reach just now.
bool MeansDamage(int status);
/// Whether the connection's last failure was for want of room on the device.
bool LackedRoom(sqlite3* database);

}  // namespace engine::Sqlite
