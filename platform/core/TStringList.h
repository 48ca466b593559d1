#pragma once
// An ordered list of 8-bit texts, and the loader that cuts a text file into lines.
// The lines live in one buffer (a loaded file's bytes as read) and are handed out as views,
// so loading a file of a million lines costs no allocation per line.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

class TStringList {
public:
    int Count() const noexcept { return static_cast<int>(lines_.size()); }
    // Raises EStringListError for an index outside 0 .. Count() - 1. The view stays valid
    // until the list changes.
    std::string_view Get(int index) const;
    void Add(std::string_view line);
    // Index 0 .. Count(); anything else raises EStringListError.
    void Insert(int index, std::string_view line);
    // Raises EStringListError for an index outside 0 .. Count() - 1.
    void Delete(int index);
    void Clear() noexcept;

    // Replaces the contents with the file's lines: CR LF, lone CR and lone LF end a line;
    // a line end at the very end starts no further line; a NUL byte ends the text.
    // Reading stops at the NUL. A file that cannot be opened or read, and anything that
    // is not a regular file (a folder, FIFO, device or socket), raises EFOpenError.
    void LoadFromFile(const std::string& path);
    // The same line rules, applied to bytes already in memory.
    void SetText(std::string_view text);

private:
    struct Line {
        std::size_t Offset;
        std::size_t Length;
    };
    // Appends the bytes to the buffer and returns where they stand.
    Line Store(std::string_view line);
    // Takes the bytes, which hold no NUL, as the whole text and cuts them into lines.
    void SetBytes(std::string bytes);

    std::string text_;
    std::vector<Line> lines_;
};
