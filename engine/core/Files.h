#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace engine {

enum class FileKind {
    Missing,
    Plain,
    NotPlain,  ///< A folder, pipe, socket or device, or a link where links are refused.
    Unusable,  ///< It cannot be opened, for want of permission, say.
};

struct FileOpening {
    bool isAppending = false;  ///< Made if missing, and written at its end.
    bool isNew = false;        ///< Made for writing, and refused if anything at all stands at the name already.
    bool isLinkRefused = false;
};

/// A plain file, opened without waiting and then known as one by what was opened, so that nothing put in its place
/// in between is taken for it. A pipe in its place would keep the opener waiting, and a device might never end.
class PlainFile {
public:
    explicit PlainFile(const std::string& path, FileOpening opening = {});
    ~PlainFile();
    PlainFile(PlainFile&& other) noexcept;
    PlainFile& operator=(PlainFile&& other) noexcept;

    /// Only a plain file is kept open.
    FileKind Kind() const { return kind; }
    bool IsOpen() const { return kind == FileKind::Plain; }
    std::uintmax_t Size() const;

    /// None if it is not open or cannot be read, or if it holds more than `mostBytes`.
    std::optional<std::string> Read(std::size_t mostBytes) const;
    /// Whether all of the bytes were written.
    bool Write(std::string_view bytes) const;

private:
    int descriptor = -1;
    FileKind kind = FileKind::Missing;
};

/// Copies a plain file to a new one, which takes the place of nothing: whatever stands at `to` already, even a link,
/// fails the copy. Empty if it worked, else why it did not.
std::error_code CopyToNewFile(const std::string& from, const std::string& to);

/// None if there is no such file or it cannot be read, or if it is not a plain file. A file that is there but cannot
/// be read, something other than a plain file, or a file of more than `mostBytes`, is refused with a warning.
std::optional<std::string> ReadWholeFile(const std::string& path,
                                         std::size_t mostBytes = std::numeric_limits<std::size_t>::max());

}  // namespace engine
