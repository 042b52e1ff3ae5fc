/*
 * Reads a whole file or standard input into memory, refusing unsuitable kinds before the first
 * byte is read. ReadInputFile opens the file without blocking, hands the descriptor to a guard,
 * checks its kind and then reads up to the limit. Problems are thrown as InputFileError, without
 * the path.
 */
#include "sim/input_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "sim/printable.h"

namespace sim {
namespace {

// Closes the descriptor on every way out.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor()
    {
        // Descriptors 0 to 2 stay open, so reading standard input does not close it for the rest
        // of the process.
        if (fd_ > STDERR_FILENO) ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }

private:
    int fd_;
};

std::string SizeText(std::size_t bytes)
{
    return std::to_string(bytes) + " bytes";
}

void CheckKind(int fd, bool standard_input)
{
    // The open descriptor is examined, not the path, so the kind checked is that of the very file
    // that gets read.
    struct stat status {};
    if (::fstat(fd, &status) != 0)
        throw InputFileError(std::string("cannot be read: ") + std::strerror(errno));
    if (S_ISDIR(status.st_mode)) throw InputFileError("is a folder");
    // Standard input may be a pipe or a terminal; a named file must be a plain file.
    if (!standard_input && !S_ISREG(status.st_mode))
        throw InputFileError("is not a regular file (a device, a FIFO or a socket is not read)");
}

std::string ReadAll(int fd, std::size_t max_bytes)
{
    std::string text;
    char buffer[65536];
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got == 0) return text;
        if (got < 0) {
            // A signal interrupted the read before any data came; it is simply tried again.
            if (errno == EINTR) continue;
            throw InputFileError(std::string("cannot be read: ") + std::strerror(errno));
        }
        // Checked before appending, so the text never grows past the limit; exactly max_bytes
        // still passes.
        if (text.size() + static_cast<std::size_t>(got) > max_bytes)
            throw InputFileError("is larger than the limit of " + SizeText(max_bytes));
        text.append(buffer, static_cast<std::size_t>(got));
    }
}

}  // namespace

std::string ReadInputFile(const std::string& path, std::size_t max_bytes)
{
    if (path.empty()) throw InputFileError("an empty file name names no file");
    const bool standard_input = path == kStandardInputName;
    // Without O_NONBLOCK, opening a FIFO waits for a writer; the kind is checked right after.
    const int fd = standard_input ? STDIN_FILENO : ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) throw InputFileError(std::string("cannot be opened: ") + std::strerror(errno));
    // Owns the descriptor before CheckKind, which may throw.
    const Descriptor file(fd);
    CheckKind(fd, standard_input);
    // Standard input was not opened here, so its flags are left alone.
    if (!standard_input) {
        const int flags = ::fcntl(fd, F_GETFL);
        if (flags >= 0) ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    }
    return ReadAll(fd, max_bytes);
}

std::string InputName(const std::string& path)
{
    return path == kStandardInputName ? std::string("standard input") : Printable(path);
}

}  // namespace sim
