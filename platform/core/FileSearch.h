#pragma once
// Listing of a folder's entries by a name pattern such as "/home/me/stats/*.stat".
// The part after the last '/' is the pattern ('*' any run, '?' any one character),
// matched ignoring ASCII letter case; every matching entry is listed, hidden (dot) entries
// and folders included, except "." and "..". A folder that does not exist or cannot be
// read gives no entries and no error.

#include <memory>
#include <string>

struct TSearchRec {
    std::string Name;  // the bare entry name, without its folder
    std::shared_ptr<struct FileSearchState> State;
};

// 0 when an entry was found and Rec filled; any other value when none was found.
int FindFirst(const std::string& pattern, int attributes, TSearchRec& rec);
int FindNext(TSearchRec& rec);
// Ends a search; safe whether or not FindFirst succeeded.
void FindClose(TSearchRec& rec);

inline constexpr int faAnyFile = 0x3F;
