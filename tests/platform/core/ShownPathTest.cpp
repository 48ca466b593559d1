// Paths typed as the folder box shows them find folders and files named in code page 1251.
#include "ShownPath.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

// "Статистика" and "привет" in code page 1251.
const std::string Statistika1251 = "\xD1\xF2\xE0\xF2\xE8\xF1\xF2\xE8\xEA\xE0";
const std::string Privet1251 = "\xEF\xF0\xE8\xE2\xE5\xF2";

TEST(ShownPath, NamesInCodePage1251AreFoundByTheirShownText)
{
    const TempFolder temp;
    const std::string& root = temp.Path();
    // The folder exists only under its code page 1251 name, and the path MakeFolder returns is
    // what the lookup must reach.
    const std::string folder = temp.MakeFolder(Statistika1251);
    temp.WriteFile(Statistika1251 + "/" + Privet1251 + ".stat", "*\n");
    temp.MakeFolder("время");
    temp.MakeFolder("дата");
    temp.MakeFolder("\xE4\xE0\xF2\xE0");  // "дата" in code page 1251 beside the UTF-8 one
    // Each name is looked up as typed first and, failing that, under its code page 1251 form. From
    // the first name found under neither, the rest of the path is kept as typed. Delimiters, dot
    // names, empty and root paths pass through unchanged, and a partly typed name matches nothing.
    const struct {
        const char* what;
        std::string typed;
        std::string path;
    } cases[] = {
        {"UTF-8 path that exists", root + "/время", root + "/время"},
        {"folder in code page 1251", root + "/Статистика", folder},
        {"with a delimiter after it", root + "/Статистика/", folder + "/"},
        {"doubled delimiter kept", root + "//Статистика", root + "//" + Statistika1251},
        {"folder and file in code page 1251", root + "/Статистика/привет.stat", folder + "/" + Privet1251 + ".stat"},
        {"dot names kept", root + "/./Статистика/../Статистика", root + "/./" + Statistika1251 + "/../" + Statistika1251},
        {"a name as typed wins over one shown alike", root + "/дата/x", root + "/дата/x"},
        {"missing name after a found one", root + "/Статистика/нет/x", folder + "/нет/x"},
        {"partly typed name", root + "/Стат", root + "/Стат"},
        {"missing folder", "/нет/Статистика", "/нет/Статистика"},
        {"empty", "", ""},
        {"root", "/", "/"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(PathFromShownText(c.typed), c.path);
    }
}

TEST(ShownPath, RelativePathIsResolvedFromTheCurrentFolder)
{
    const TempFolder temp;
    temp.MakeFolder(Statistika1251);
    const std::filesystem::path before = std::filesystem::current_path();
    // The current folder is changed for this test and set back at its end. A failed expectation
    // does not return early, so the restore still runs. Results stay relative.
    std::filesystem::current_path(temp.Path());
    EXPECT_EQ(PathFromShownText("Статистика/"), Statistika1251 + "/");
    EXPECT_EQ(PathFromShownText("./Статистика"), "./" + Statistika1251);
    std::filesystem::current_path(before);
}

} // namespace
