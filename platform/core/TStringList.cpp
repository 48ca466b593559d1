#include "TStringList.h"

#include "Exceptions.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace {

// Closes the descriptor on every way out of the loader.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor()
    {
        if (fd_ >= 0)
            close(fd_);
    }
    int Get() const { return fd_; }

private:
    int fd_;
};

// A first guess at the buffer: the size of a regular file plus one byte, so that the
// final read that reports the end needs no growth.
std::size_t InitialCapacity(int fd)
{
    struct stat info {};
    if (fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_size >= 0)
        return static_cast<std::size_t>(info.st_size) + 1;
    return 64 * 1024;
}

// The whole file as bytes. Opening and reading fail alike: a folder opens on Linux, and
// only its first read reports EISDIR.
std::string ReadWholeFile(const std::string& path)
{
    if (path.find('\0') != std::string::npos)
        throw EFOpenError(path);
    const FileDescriptor file(open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (file.Get() < 0)
        throw EFOpenError(path);
    std::string bytes(InitialCapacity(file.Get()), '\0');
    std::size_t used = 0;
    for (;;) {
        if (used == bytes.size())
            bytes.resize(bytes.size() * 2);
        const ssize_t got = read(file.Get(), bytes.data() + used, bytes.size() - used);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            throw EFOpenError(path);
        if (got == 0)
            break;
        used += static_cast<std::size_t>(got);
    }
    bytes.resize(used);
    return bytes;
}

// An upper bound of the line count, so the list grows once.
std::size_t CountLineEnds(std::string_view text)
{
    return static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n') +
                                    std::count(text.begin(), text.end(), '\r')) + 1;
}

} // namespace

std::string_view TStringList::Get(int index) const
{
    if (index < 0 || index >= Count())
        throw EStringListError(index);
    const Line& line = lines_[static_cast<std::size_t>(index)];
    return std::string_view(text_).substr(line.Offset, line.Length);
}

TStringList::Line TStringList::Store(std::string_view line)
{
    const Line stored{text_.size(), line.size()};
    text_.append(line);
    return stored;
}

void TStringList::Add(std::string_view line) { lines_.push_back(Store(line)); }

void TStringList::Insert(int index, std::string_view line)
{
    if (index < 0 || index > Count())
        throw EStringListError(index);
    lines_.insert(lines_.begin() + index, Store(line));
}

void TStringList::Delete(int index)
{
    if (index < 0 || index >= Count())
        throw EStringListError(index);
    lines_.erase(lines_.begin() + index);
}

void TStringList::Clear() noexcept
{
    text_.clear();
    lines_.clear();
}

void TStringList::LoadFromFile(const std::string& path) { SetBytes(ReadWholeFile(path)); }

void TStringList::SetText(std::string_view text) { SetBytes(std::string(text)); }

void TStringList::SetBytes(std::string bytes)
{
    bytes.resize(std::min(bytes.find('\0'), bytes.size()));  // a NUL ends the text
    lines_.clear();
    text_ = std::move(bytes);
    const std::string_view text = text_;
    lines_.reserve(CountLineEnds(text));
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = start;
        while (end < text.size() && text[end] != '\n' && text[end] != '\r')
            ++end;
        lines_.push_back(Line{start, end - start});
        if (end + 1 < text.size() && text[end] == '\r' && text[end + 1] == '\n')
            ++end;
        start = end + 1;
    }
}
