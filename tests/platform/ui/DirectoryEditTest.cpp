// The folder box: change events, the folder the dialog opens at, and what accepting or
// cancelling the dialog does.
#include "TDirectoryEdit.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

namespace {

// Each test gets a temporary folder holding a subfolder "other" and an empty file "file.stat".
// "missing" is never created.
class DirectoryEditTest : public ::testing::Test {
protected:
    DirectoryEditTest()
    {
        QDir(tmp.path()).mkdir("other");
        QFile file(tmp.filePath("file.stat"));
        // Opening for writing creates the empty file; the QFile closes it when the constructor
        // ends.
        file.open(QIODevice::WriteOnly);
    }

    // QTemporaryDir cannot remove names that are not valid UTF-8.
    ~DirectoryEditTest() override
    {
        // The error_code overload keeps a failed removal from throwing out of the destructor.
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }

    // Returns the file-system bytes of a name inside the temporary folder, the same form that Text
    // returns.
    std::string Path(const char* name) const
    {
        return QFile::encodeName(tmp.filePath(name)).toStdString();
    }

    QTemporaryDir tmp;
    // Declared after tmp, so it is initialised once the temporary folder exists.
    std::string folder = QFile::encodeName(tmp.path()).toStdString();
    TDirectoryEdit box;
    // The spy counts across a whole test unless a test clears it.
    QSignalSpy changes{&box, &TDirectoryEdit::OnChange};
};

// The expected counts are running totals. Repeating a text adds none, three typed keys add three
// (2 to 5), and SetInitialDir neither fires nor touches the text.
TEST_F(DirectoryEditTest, OnChangeFiresOncePerRealChange)
{
    struct Step {
        const char* what;
        void (*act)(TDirectoryEdit&);
        const char* text;
        int changes;
    };
    const Step steps[] = {
        {"write", [](TDirectoryEdit& b) { b.SetText("/tmp"); }, "/tmp", 1},
        {"same text again", [](TDirectoryEdit& b) { b.SetText("/tmp"); }, "/tmp", 1},
        {"empty", [](TDirectoryEdit& b) { b.SetText(""); }, "", 2},
        {"empty again", [](TDirectoryEdit& b) { b.SetText(""); }, "", 2},
        {"type three", [](TDirectoryEdit& b) { QTest::keyClicks(b.Edit(), "/ab"); }, "/ab", 5},
        {"backspace", [](TDirectoryEdit& b) { QTest::keyClick(b.Edit(), Qt::Key_Backspace); },
         "/a", 6},
        {"InitialDir", [](TDirectoryEdit& b) { b.SetInitialDir("/usr"); }, "/a", 6},
    };
    for (const Step& s : steps) {
        s.act(box);
        EXPECT_EQ(box.Text(), s.text) << s.what;
        EXPECT_EQ(changes.count(), s.changes) << s.what;
    }
}

TEST_F(DirectoryEditTest, NonAsciiFolderNamesSurviveTheRoundTrip)
{
    const std::string name = "/tmp/Папка статистики";
    box.SetText(name);
    EXPECT_EQ(box.Text(), name);
    EXPECT_EQ(box.Edit()->text(), QStringLiteral("/tmp/Папка статистики"));
}

// A folder named in code page 1251 ("Статистика"): written by the program it keeps its
// bytes and shows decoded; typed or pasted as shown, it is found.
TEST_F(DirectoryEditTest, FolderInCodePage1251KeepsItsBytesAndIsFoundWhenTyped)
{
    // The two names differ in their bytes, yet the test expects both to show as the same text in
    // the edit.
    const std::string bytes = folder + "/\xD1\xF2\xE0\xF2\xE8\xF1\xF2\xE8\xEA\xE0";
    const std::string utf8 = folder + "/Статистика";
    const QString shown = QString::fromStdString(utf8);
    // The folder must exist on disk so that typed text can be matched back to its bytes.
    ASSERT_EQ(mkdir(bytes.c_str(), 0700), 0);

    box.SetText(bytes);
    EXPECT_EQ(box.Text(), bytes);
    EXPECT_EQ(box.Edit()->text(), shown);
    EXPECT_EQ(changes.count(), 1);

    // Other bytes that show alike are a change too, though the shown text stays.
    box.SetText(utf8);
    EXPECT_EQ(box.Text(), utf8);
    EXPECT_EQ(changes.count(), 2);

    box.SetText("");
    // Only the byte-named folder exists at this point, so the shown text plus "/" maps back to
    // those bytes.
    box.Edit()->insert(shown + "/");  // pasted, as a user would
    EXPECT_EQ(box.Text(), bytes + "/");
    EXPECT_EQ(box.Edit()->text(), shown + "/");

    // Once a folder of that very name exists, the typed text is taken as it stands.
    ASSERT_EQ(mkdir(utf8.c_str(), 0700), 0);
    box.SetText("");
    box.Edit()->insert(shown);
    EXPECT_EQ(box.Text(), utf8);
}

// A text that names no folder sends the dialog to the root, without falling back to the initial
// dir.
TEST_F(DirectoryEditTest, DialogStartsAtTextThenInitialDirThenRoot)
{
    struct {
        const char* what;
        std::string text;
        std::string initialDir;
        std::string start;
    } const cases[] = {
        {"text wins", folder, Path("other"), folder},
        {"initial dir when no text", "", Path("other"), Path("other")},
        {"root when neither", "", "", "/"},
        {"root when the text names no folder", Path("missing"), Path("other"), "/"},
        {"root when the text names a file", Path("file.stat"), "", "/"},
        {"root when the initial dir is gone", "", Path("missing"), "/"},
    };
    for (const auto& c : cases) {
        box.SetText(c.text);
        box.SetInitialDir(c.initialDir);
        EXPECT_EQ(box.DialogStartFolder(), c.start) << c.what;
    }
}

TEST_F(DirectoryEditTest, BrowseAcceptsOrCancels)
{
    struct {
        const char* what;
        std::optional<std::string> answer;
        std::string text;
        std::string initialDir;
        int changes;
    } const cases[] = {
        {"cancel", std::nullopt, folder, "", 0},
        {"empty answer is a cancel", "", folder, "", 0},
        {"same folder", folder, folder, folder, 0},
        {"other folder", Path("other"), Path("other"), Path("other"), 1},
        {"missing folder", Path("missing"), Path("missing"), "", 1},
    };
    for (const auto& c : cases) {
        // Clearing after SetText keeps the reset itself out of each case's count.
        box.SetText(folder);
        box.SetInitialDir("");
        changes.clear();
        std::vector<std::string> asked;
        box.SetFolderChooser([&](const std::string& start) {
            asked.push_back(start);
            return c.answer;
        });
        box.Browse();
        // The chooser is asked exactly once, starting at the text's existing folder.
        EXPECT_EQ(asked, std::vector<std::string>{folder}) << c.what;
        EXPECT_EQ(box.Text(), c.text) << c.what;
        // An accepted existing folder becomes the initial dir; a missing one is not stored.
        EXPECT_EQ(box.InitialDir(), c.initialDir) << c.what;
        EXPECT_EQ(changes.count(), c.changes) << c.what;
    }
}

TEST_F(DirectoryEditTest, BrowseButtonSitsRightOfTheEditAndBrowses)
{
    box.resize(300, 21);
    box.show();
    // The button's left edge lies past the edit's last pixel, so the two do not overlap.
    EXPECT_GT(box.BrowseButton()->x(), box.Edit()->x() + box.Edit()->width() - 1);
    EXPECT_EQ(box.Edit()->x(), 0);
    int asked = 0;
    box.SetFolderChooser([&](const std::string&) {
        ++asked;
        return std::optional<std::string>(folder);
    });
    QTest::mouseClick(box.BrowseButton(), Qt::LeftButton);
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(box.Text(), folder);
    // The box starts empty here, so taking the chosen folder is one change.
    EXPECT_EQ(changes.count(), 1);
}

}  // namespace
