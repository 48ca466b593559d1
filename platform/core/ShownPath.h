#pragma once
// Paths typed as they are shown. Folder and file names from Windows archives are in code
// page 1251, and a path is shown name by name (DisplayPath), so such a name shows in
// UTF-8; typed back as shown, the path names nothing. Each such name is found again in
// the folder that holds it.

#include <string>
#include <string_view>

// The path that the shown (UTF-8) text stands for. A text that names an entry as it stands
// is that path, unchanged. Otherwise it is taken name by name: a name that is missing is
// replaced by the entry of its parent folder that shows as it, and stays as typed when no
// entry does. Delimiters, "." and ".." stay as typed.
std::string PathFromShownText(std::string_view shown);
