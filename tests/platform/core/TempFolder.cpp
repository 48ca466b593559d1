/*
 * Creates a uniquely named folder under the system temporary folder, hands out paths of files and
 * subfolders inside it, and deletes the whole tree when the object is destroyed. Each path is the
 * folder path, a slash and the given name.
 */
#include "TempFolder.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <vector>

TempFolder::TempFolder()
{
    const std::string templ = (std::filesystem::temp_directory_path() / "kelvorn-XXXXXX").string();
    std::vector<char> buffer(templ.begin(), templ.end());
    // mkdtemp rewrites the trailing XXXXXX in place, so it needs a writable, NUL-terminated buffer
    // rather than the string's own characters.
    buffer.push_back('\0');
    if (mkdtemp(buffer.data()) == nullptr)
        throw std::runtime_error("mkdtemp failed");
    path_ = buffer.data();
}

TempFolder::~TempFolder()
{
    std::error_code ignored;
    // Errors from removal are swallowed so the destructor never throws.
    std::filesystem::remove_all(path_, ignored);
}

std::string TempFolder::WriteFile(const std::string& name, std::string_view bytes) const
{
    const std::string path = path_ + "/" + name;
    std::ofstream out(path, std::ios::binary);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out)
        throw std::runtime_error("cannot write " + path);
    return path;
}

std::string TempFolder::MakeFolder(const std::string& name) const
{
    const std::string path = path_ + "/" + name;
    std::filesystem::create_directory(path);
    return path;
}
