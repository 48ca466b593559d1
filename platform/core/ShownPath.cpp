#include "ShownPath.h"

#include "DisplayText.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <utility>

namespace {

// Whether the path names an entry; a link counts whatever it points at.
bool Exists(const std::string& path)
{
    struct stat info {};
    return lstat(path.c_str(), &info) == 0;
}

// A name in code page 1251 has a byte past ASCII and shows so: an ASCII name, a partly
// typed one above all, is not looked for in its folder.
bool IsAscii(std::string_view name)
{
    return std::all_of(name.begin(), name.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// The name of the entry in `folder` ("" for the current folder) that shows as `shown`.
std::optional<std::string> EntryShownAs(const std::string& folder, std::string_view shown)
{
    const std::unique_ptr<DIR, int (*)(DIR*)> dir(opendir(folder.empty() ? "." : folder.c_str()), closedir);
    if (!dir)
        return std::nullopt;
    while (const dirent* entry = readdir(dir.get())) {
        const std::string_view name = entry->d_name;
        if (DisplayText(name) == shown)
            return std::string(name);
    }
    return std::nullopt;
}

} // namespace

std::string PathFromShownText(std::string_view shown)
{
    std::string typed(shown);
    if (typed.find('\0') != std::string::npos || Exists(typed))
        return typed;
    std::string path;  // resolved so far, up to and with the delimiter before `name`
    std::size_t begin = 0;
    for (;;) {
        const std::size_t slash = shown.find('/', begin);
        const std::string_view name = shown.substr(begin, slash == std::string_view::npos ? slash : slash - begin);
        std::string next = path + std::string(name);
        if (!IsAscii(name) && !Exists(next)) {
            if (const std::optional<std::string> entry = EntryShownAs(path, name))
                next = path + *entry;
        }
        path = std::move(next);
        if (slash == std::string_view::npos)
            return path;
        path += '/';
        begin = slash + 1;
    }
}
