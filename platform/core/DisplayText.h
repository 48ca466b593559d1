#pragma once
// How 8-bit text from the trainer's files and from file names is shown. The trainer writes
// Windows Cyrillic (code page 1251); names made on this system are UTF-8. A text that is
// valid UTF-8 is shown as it is, any other is read as code page 1251. The results are UTF-8.

#include <string>
#include <string_view>

// The text as UTF-8: unchanged when it is valid UTF-8, else decoded from code page 1251.
std::string DisplayText(std::string_view bytes);

// A path shown name by name: each part between "/" is decoded by itself, so a UTF-8 folder
// and a code-page-1251 file name both read as written.
std::string DisplayPath(std::string_view path);

// A text from a file as a message quotes it: at most its first QuotedTextLimit bytes,
// followed by "..." when it was cut. It reads as UTF-8 or code page 1251 as the whole text
// does; a cut through a UTF-8 character leaves that character out.
inline constexpr std::size_t QuotedTextLimit = 255;
std::string QuotedText(std::string_view bytes);
