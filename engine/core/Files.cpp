#include "engine/core/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace engine {
namespace {

class Handle {
public:
    explicit Handle(int descriptor) : descriptor(descriptor) {}
    ~Handle() {
        if (descriptor >= 0) close(descriptor);
    }
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;

    int Get() const { return descriptor; }

private:
    int descriptor;
};

}  // namespace

std::optional<std::string> ReadWholeFile(const std::string& path, std::size_t mostBytes) {
    // Not waiting, a pipe opens at once, and is then turned away.
    const Handle file(open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    struct stat facts{};
    if (file.Get() < 0 || fstat(file.Get(), &facts) != 0 || !S_ISREG(facts.st_mode)) return std::nullopt;

    std::string bytes(std::min<std::size_t>(facts.st_size, mostBytes), '\0');
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t got = read(file.Get(), bytes.data() + done, bytes.size() - done);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return std::nullopt;
        if (got == 0) break;
        done += static_cast<std::size_t>(got);
    }
    bytes.resize(done);
    return bytes;
}

}  // namespace engine
