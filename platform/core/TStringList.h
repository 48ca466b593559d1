#pragma once
// An ordered list of 8-bit texts, and the loader that cuts a text file into lines.

#include <string>
#include <vector>

class TStringList {
public:
    int Count() const noexcept { return static_cast<int>(lines_.size()); }
    // Raises EStringListError for an index outside 0 .. Count() - 1.
    const std::string& Get(int index) const;
    void Add(std::string line);
    // Index 0 .. Count(); anything else raises EStringListError.
    void Insert(int index, std::string line);
    // Raises EStringListError for an index outside 0 .. Count() - 1.
    void Delete(int index);
    void Clear() noexcept { lines_.clear(); }

    // Replaces the contents with the file's lines: CR LF, lone CR and lone LF end a line;
    // a line end at the very end starts no further line; a NUL byte ends the text.
    // A file that cannot be opened or read (a folder included) raises EFOpenError.
    void LoadFromFile(const std::string& path);
    // The same line rules, applied to bytes already in memory.
    void SetText(std::string_view text);

private:
    std::vector<std::string> lines_;
};
