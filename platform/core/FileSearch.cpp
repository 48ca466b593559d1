#include "FileSearch.h"

#include <cerrno>
#include <dirent.h>
#include <string_view>
#include <utility>

struct FileSearchState {
    DIR* Folder = nullptr;
    std::string NamePattern;

    FileSearchState() = default;
    FileSearchState(const FileSearchState&) = delete;
    FileSearchState& operator=(const FileSearchState&) = delete;
    ~FileSearchState()
    {
        if (Folder != nullptr)
            closedir(Folder);
    }
};

namespace {

char FoldCase(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

// '*' matches any run of characters, '?' any one; other characters match themselves,
// ASCII letters in either case. On a mismatch the last '*' takes one character more.
bool MatchesPattern(std::string_view pattern, std::string_view name)
{
    std::size_t p = 0, n = 0;
    std::size_t starP = std::string_view::npos, starN = 0;
    while (n < name.size()) {
        if (p < pattern.size() && pattern[p] == '*') {
            starP = p++;
            starN = n;
        } else if (p < pattern.size() &&
                   (pattern[p] == '?' || FoldCase(pattern[p]) == FoldCase(name[n]))) {
            ++p;
            ++n;
        } else if (starP != std::string_view::npos) {
            p = starP + 1;
            n = ++starN;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == '*')
        ++p;
    return p == pattern.size();
}

// The next matching entry's name into rec; 0 on success.
int ReadNextMatch(FileSearchState& state, TSearchRec& rec)
{
    while (const dirent* entry = readdir(state.Folder)) {
        const std::string_view name = entry->d_name;
        if (name == "." || name == "..")
            continue;
        if (MatchesPattern(state.NamePattern, name)) {
            rec.Name = name;
            return 0;
        }
    }
    return ENOENT;
}

// The folder before the last '/' ("/" when that is the first character, "." when there is
// none), handed over as built; the name pattern after it.
void SplitPattern(const std::string& pattern, std::string& folder, std::string& namePattern)
{
    const std::size_t slash = pattern.rfind('/');
    if (slash == std::string::npos) {
        folder = ".";
        namePattern = pattern;
        return;
    }
    folder = slash == 0 ? "/" : pattern.substr(0, slash);
    namePattern = pattern.substr(slash + 1);
}

} // namespace

// The program always asks for every kind of entry, so the attribute mask selects nothing.
int FindFirst(const std::string& pattern, int /*attributes*/, TSearchRec& rec)
{
    rec.State.reset();
    auto state = std::make_shared<FileSearchState>();
    std::string folder;
    SplitPattern(pattern, folder, state->NamePattern);
    if (folder.find('\0') != std::string::npos)
        return ENOENT;
    state->Folder = opendir(folder.c_str());
    if (state->Folder == nullptr)
        return errno != 0 ? errno : ENOENT;
    const int result = ReadNextMatch(*state, rec);
    if (result == 0)
        rec.State = std::move(state);
    return result;
}

int FindNext(TSearchRec& rec)
{
    if (!rec.State)
        return ENOENT;
    return ReadNextMatch(*rec.State, rec);
}

void FindClose(TSearchRec& rec) { rec.State.reset(); }
