/*
 * Opens files by path, checks through the descriptor that a regular file was opened, and reads,
 * writes or copies whole files. The constructor settles a kind that the other methods go by: a
 * descriptor is kept only with `Plain`, and otherwise it is -1. The free functions build on this
 * class and turn a failure into an error code or a warning. Since the codes come from `errno`, it
 * has to be read before another system call can change it.
 */
#include "engine/core/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

#include "engine/core/Log.h"

namespace engine {
namespace {

// A name that is taken already (`EEXIST`, under `isNew`) and a lack of permission both end up as
// `Unusable`.
FileKind KindOfFailure(int error) {
    switch (error) {
        case ENOENT:
            return FileKind::Missing;
        case ELOOP:   // a link, where links are refused
        case ENXIO:   // a socket, or a pipe that nobody reads
        case EISDIR:  // a folder opened for writing
            return FileKind::NotPlain;
        default:
            return FileKind::Unusable;
    }
}

}  // namespace

PlainFile::PlainFile(const std::string& path, FileOpening opening) {
    // Not waiting, a pipe opens at once, and is then turned away.
    int flags = O_NONBLOCK | O_CLOEXEC | (opening.isLinkRefused ? O_NOFOLLOW : 0);
    // `isNew` wins if both flags are set. `O_EXCL` makes creation fail on an existing name, even
    // that of a dangling link.
    flags |= opening.isNew         ? O_WRONLY | O_CREAT | O_EXCL
             : opening.isAppending ? O_WRONLY | O_APPEND | O_CREAT
                                   : O_RDONLY;
    descriptor = open(path.c_str(), flags, 0666);
    if (descriptor < 0) {
        kind = KindOfFailure(errno);
        return;
    }
    struct stat facts{};
    kind = fstat(descriptor, &facts) != 0 ? FileKind::Unusable
           : S_ISREG(facts.st_mode)       ? FileKind::Plain
                                          : FileKind::NotPlain;
    // Leaves -1 behind, so that the destructor does not close the same number again, which may
    // belong to another file by then.
    if (kind != FileKind::Plain) close(std::exchange(descriptor, -1));
}

PlainFile::~PlainFile() {
    if (descriptor >= 0) close(descriptor);
}

// The source is left as `Missing` with no descriptor, so just one object closes it.
PlainFile::PlainFile(PlainFile&& other) noexcept
    : descriptor(std::exchange(other.descriptor, -1)), kind(std::exchange(other.kind, FileKind::Missing)) {}

PlainFile& PlainFile::operator=(PlainFile&& other) noexcept {
    // Without this check, assigning to itself would close the descriptor it goes on to keep.
    if (this == &other) return *this;
    if (descriptor >= 0) close(descriptor);
    descriptor = std::exchange(other.descriptor, -1);
    kind = std::exchange(other.kind, FileKind::Missing);
    return *this;
}

// Asks the system anew on each call, so the result follows a growing file. 0 can mean an empty
// file, one that is not open, or a failed query.
std::uintmax_t PlainFile::Size() const {
    struct stat facts{};
    return descriptor >= 0 && fstat(descriptor, &facts) == 0 ? static_cast<std::uintmax_t>(facts.st_size) : 0;
}

std::optional<std::string> PlainFile::Read(std::size_t mostBytes) const {
    if (!IsOpen() || Size() > mostBytes) return std::nullopt;
    // One byte more than the size tells of a file that grew meanwhile.
    std::string bytes(static_cast<std::size_t>(Size()) + 1, '\0');
    std::size_t done = 0;
    // A read may deliver less than was asked for, so it goes on until the buffer is full or the
    // file ends. With 10 bytes the buffer has 11: the first read may give 10, the next gives 0 and
    // ends the loop.
    while (done < bytes.size()) {
        const ssize_t got = read(descriptor, bytes.data() + done, bytes.size() - done);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return std::nullopt;
        if (got == 0) break;
        done += static_cast<std::size_t>(got);
    }
    // The size was checked before reading. With a limit of 10, a file that grew from 10 bytes to
    // 15 fills all 11 and is refused here.
    if (done > mostBytes) return std::nullopt;
    bytes.resize(done);
    return bytes;
}

bool PlainFile::Write(std::string_view bytes) const {
    if (!IsOpen()) return false;
    // A write may take only part of the bytes; the rest is tried again. Empty input succeeds
    // without a call.
    while (!bytes.empty()) {
        const ssize_t done = write(descriptor, bytes.data(), bytes.size());
        if (done < 0 && errno == EINTR) continue;
        if (done <= 0) return false;
        bytes.remove_prefix(static_cast<std::size_t>(done));
    }
    return true;
}

std::error_code CopyToNewFile(const std::string& from, const std::string& to) {
    // Right after a failed opening, errno tells why.
    const auto whyNot = [](const PlainFile& file) {
        return file.Kind() == FileKind::NotPlain ? std::make_error_code(std::errc::invalid_argument)
                                                 : std::error_code(errno, std::system_category());
    };
    const PlainFile source(from);
    if (!source.IsOpen()) return whyNot(source);
    const std::optional<std::string> bytes = source.Read(std::numeric_limits<std::size_t>::max());
    if (!bytes) return std::error_code(errno, std::system_category());
    const PlainFile copy(to, {.isNew = true});
    if (!copy.IsOpen()) return whyNot(copy);
    if (copy.Write(*bytes)) return {};
    // Kept before `unlink`, which may set `errno` itself. `isNew` made sure that the file was
    // created here, so removing the half-written copy takes away nothing that stood there before.
    const std::error_code error(errno, std::system_category());
    unlink(to.c_str());
    return error;
}

std::optional<std::string> ReadWholeFile(const std::string& path, std::size_t mostBytes) {
    const PlainFile file(path);
    if (file.Kind() == FileKind::NotPlain) Log::Warning("{} is ignored: it is not a plain file", path);
    if (file.Kind() == FileKind::Unusable) Log::Warning("{} is ignored: it cannot be read", path);
    if (!file.IsOpen()) return std::nullopt;
    std::optional<std::string> bytes = file.Read(mostBytes);
    // `Read` gives none for a failed read as well, so the size is asked again to tell the two
    // apart. A limit of 2048 is shown as 2 KB.
    if (!bytes && file.Size() > mostBytes) {
        Log::Warning("{} is ignored: it holds more than {} KB", path, mostBytes >> 10);
    }
    return bytes;
}

}  // namespace engine
