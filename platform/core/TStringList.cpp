#include "TStringList.h"

#include "Exceptions.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <new>
#include <stdexcept>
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

// Bytes read at a time: a NUL near the start of a huge file is found without holding it.
constexpr std::size_t ChunkSize = 64 * 1024;
// Room kept beyond a file's size, so that a short line added after loading (the session
// mark that a reader appends) does not move the whole text.
constexpr std::size_t SpareRoom = 16;

// Room for a file's whole text at once, so that reading it copies nothing twice. Only a
// hint: a file whose text ends early at a NUL may be larger than the address space (or
// a string) allows, and the text then grows as it is read.
void ReserveHint(std::string& text, std::size_t size)
{
    try {
        text.reserve(size);
    } catch (const std::bad_alloc&) {
    } catch (const std::length_error&) {
    }
}

// The descriptor's bytes up to the first NUL, which ends the text: what follows it is
// never read. Once a first chunk holds no NUL, room for the whole file is asked for.
std::string ReadUpToNul(int fd, std::size_t fileSize, const std::string& path)
{
    std::string text;
    const auto chunk = std::make_unique_for_overwrite<char[]>(ChunkSize);
    for (;;) {
        const ssize_t got = read(fd, chunk.get(), ChunkSize);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            throw EFOpenError(path);
        if (got == 0)
            return text;
        const auto size = static_cast<std::size_t>(got);
        const auto* nul = static_cast<const char*>(std::memchr(chunk.get(), '\0', size));
        if (nul == nullptr && text.empty())
            ReserveHint(text, fileSize + SpareRoom);
        text.append(chunk.get(), nul == nullptr ? size : static_cast<std::size_t>(nul - chunk.get()));
        if (nul != nullptr) {
            // The text ended early: the room asked for the rest of the file goes back.
            if (text.capacity() - text.size() > ChunkSize)
                text.shrink_to_fit();
            return text;
        }
    }
}

// The file's text. Only a regular file is opened: opening a FIFO releases a waiting writer
// and some devices act on being opened, so the path (its links followed) is looked at
// first. What was opened is looked at again, for a file swapped in between; it is opened
// without waiting, so that such a swapped-in FIFO cannot block the window either.
std::string ReadTextFile(const std::string& path)
{
    if (path.find('\0') != std::string::npos)
        throw EFOpenError(path);
    struct stat info {};
    if (stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode))
        throw EFOpenError(path);
    const FileDescriptor file(open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
    if (file.Get() < 0)
        throw EFOpenError(path);
    if (fstat(file.Get(), &info) != 0 || !S_ISREG(info.st_mode))
        throw EFOpenError(path);
    // A regular file is read as any file is, waiting where its storage makes reads wait.
    const int flags = fcntl(file.Get(), F_GETFL);
    if (flags < 0 || fcntl(file.Get(), F_SETFL, flags & ~O_NONBLOCK) < 0)
        throw EFOpenError(path);
    return ReadUpToNul(file.Get(), static_cast<std::size_t>(info.st_size), path);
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

void TStringList::LoadFromFile(const std::string& path) { SetBytes(ReadTextFile(path)); }

// A NUL ends the text; the loader stops reading there already.
void TStringList::SetText(std::string_view text) { SetBytes(std::string(text.substr(0, text.find('\0')))); }

void TStringList::SetBytes(std::string bytes)
{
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
