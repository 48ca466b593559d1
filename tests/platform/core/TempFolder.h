#pragma once
// A fresh folder under the system's temporary folder, removed with everything in it.

#include <string>
#include <string_view>

class TempFolder {
public:
    TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder();

    const std::string& Path() const { return path_; }
    // Writes bytes to a file in the folder and returns its full path.
    std::string WriteFile(const std::string& name, std::string_view bytes) const;
    std::string MakeFolder(const std::string& name) const;

private:
    std::string path_;
};
