// The main window as a user meets it: its start state, the folder box filling the file
// list, the hidden study page, the upper chart's click and the layout on resizing.
#include "Exceptions.h"
#include "TDirectoryEdit.h"
#include "TLineSeries.h"
#include "TPointSeries.h"
#include "WindowTestSupport.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QSignalSpy>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

namespace {

// Gives the titles of the series that the chart's legend lists right now, in legend order, so a
// hidden series drops out.
QStringList LegendTitles(const TChart& chart)
{
    QStringList titles;
    for (const TChartSeries* series : chart.LegendRows())
        titles << series->Title;
    return titles;
}

// Gives the text of each row of the file list, top to bottom, which is the name as shown and not
// the bytes on disk.
QStringList ListedNames(const TMainForm& form)
{
    QStringList names;
    for (int i = 0; i < form.lbFilesList->count(); ++i)
        names << form.lbFilesList->item(i)->text();
    return names;
}

// Each file holds a single star line, which a run reads without a message; in these tests only the
// file's name matters.
void Touch(const QString& path)
{
    WriteBytes(path, "*\n");
}

// Builds the expected root listing directly from QDir: every kind of entry matching *.stat, hidden
// and system ones included, sorted by name ignoring case. This way the tests hold whatever the
// machine's root holds.
QStringList RootStatEntries()
{
    return QDir(QStringLiteral("/")).entryList(
        {QStringLiteral("*.stat")},
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
        QDir::Name | QDir::IgnoreCase);
}

class MainFormTest : public WindowFixture {
protected:
    // QTemporaryDir cannot remove names that are not valid UTF-8.
    void TearDown() override { std::filesystem::remove_all(FolderText()); }

    // Gives the folder's path as local 8-bit bytes, the same form in which the folder box's Text()
    // reports paths.
    std::string FolderText() const { return QFile::encodeName(folder.path()).toStdString(); }

    // Each test gets a fresh, empty folder.
    QTemporaryDir folder;
};

TEST_F(MainFormTest, StartsOnTheGraphPageWithTwoTabsAndTheRootFolderListed)
{
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Kelvorn"));
    QTabWidget& tabs = *form->TabShits;
    EXPECT_EQ(tabs.currentWidget(), form->tsGraph);
    const int graph = tabs.indexOf(form->tsGraph);
    // The study page exists as a tab but is hidden, so indexOf still finds it.
    const int study = tabs.indexOf(form->tsPeriodResearch);
    const int files = tabs.indexOf(form->tsDataFiles);
    EXPECT_TRUE(tabs.isTabVisible(graph));
    EXPECT_TRUE(tabs.isTabVisible(files));
    EXPECT_FALSE(tabs.isTabVisible(study));
    EXPECT_TRUE(form->bbDestStart->isEnabled());  // only the tab is out of reach
    EXPECT_EQ(tabs.tabText(graph), QStringLiteral("График"));
    EXPECT_EQ(tabs.tabText(files), QStringLiteral("Файлы данных"));
    EXPECT_EQ(form->DirEdit->Text(), "");

    // An empty folder box lists the root folder's .stat entries.
    EXPECT_EQ(ListedNames(*form), RootStatEntries());
    EXPECT_TRUE(messages.isEmpty());
}

TEST_F(MainFormTest, CreationReplacesTheListWithTheRootFolderListing)
{
    TMainForm created;
    // A stale row is added before FormCreate, so the check proves that creation replaces the list
    // rather than appending to it.
    created.lbFilesList->addItem(QStringLiteral("left over"));
    created.FormCreate(&created);
    EXPECT_EQ(ListedNames(created), RootStatEntries());
}

TEST_F(MainFormTest, ChartsStartEmptyWithTheTrendLinesHidden)
{
    for (TChart* chart : {form->Chart, form->Chart2, form->chDistr}) {
        for (int i = 0; i < chart->SeriesCount(); ++i) {
            const TChartSeries* series = &chart->Series(i);
            EXPECT_EQ(series->Count(), 0) << series->Name().toStdString();
            // Only the two trend series start inactive; every other series on the three charts
            // starts active.
            const bool trend = series == form->srDantelTrend || series == form->srSpeedTrend;
            EXPECT_EQ(series->Active(), !trend) << series->Name().toStdString();
        }
    }
}

TEST_F(MainFormTest, TypedFolderListsItsStatEntriesSortedIgnoringCase)
{
    const QDir dir(folder.path());
    // The names mix case variants, a hidden file, a Cyrillic name and names that contain "stat"
    // without ending in ".stat". The last three of these must not be listed.
    for (const char* name : {"B.stat", "A.STAT", "a.stat", ".hidden.stat", "c.Stat",
                             "Ж.stat", "notes.txt", "x.stat.bak", "stat"})
        Touch(dir.filePath(QString::fromUtf8(name)));
    // A folder whose name ends in .stat is expected in the list, so the match goes by name and not
    // by whether the entry is a file.
    ASSERT_TRUE(dir.mkdir(QStringLiteral("dir.stat")));

    // Typing key by key changes the text on every keystroke; the list must match the final text.
    QTest::keyClicks(form->DirEdit->Edit(), folder.path());

    EXPECT_EQ(form->DirEdit->Text(), FolderText());
    // A.STAT and a.stat are equal ignoring case, and the expected order puts the upper-case name
    // first. The leading dot sorts before the letters, and the Cyrillic name comes after the Latin
    // ones.
    const QStringList expected = {QStringLiteral(".hidden.stat"), QStringLiteral("A.STAT"),
                                  QStringLiteral("a.stat"),       QStringLiteral("B.stat"),
                                  QStringLiteral("c.Stat"),       QStringLiteral("dir.stat"),
                                  QStringLiteral("Ж.stat")};
    EXPECT_EQ(ListedNames(*form), expected);
    EXPECT_TRUE(messages.isEmpty());
}

// Names the trainer wrote in Windows Cyrillic show as written, and their paths give back
// the bytes as found. Names shown alike keep the order of their bytes, whatever order
// the folder lists them in.
TEST_F(MainFormTest, NamesInWindowsCyrillicShowAsWrittenAndOpen)
{
    const std::string privet1251 = "\xEF\xF0\xE8\xE2\xE5\xF2.stat";
    const std::string privetUtf8 = "привет.stat";
    // Its first byte is never valid in UTF-8, so the name cannot be read as UTF-8 at all.
    const std::string odd = "\xff\xc0odd.stat";  // "яАodd.stat" in code page 1251
    for (const std::string& name : {privet1251, odd, privetUtf8})
        WriteBytes(FolderText() + "/" + name, "*\n");
    Touch(QDir(folder.path()).filePath(QStringLiteral("plain.stat")));

    form->DirEdit->SetText(FolderText());

    EXPECT_EQ(ListedNames(*form), (QStringList{QStringLiteral("plain.stat"), QStringLiteral("привет.stat"),
                                               QStringLiteral("привет.stat"), QStringLiteral("яАodd.stat")}));
    ASSERT_EQ(form->lbFilesList->count(), 4);
    // ListedFilePath gives back the bytes found on disk and not the shown text, so row 2, shown
    // like row 1, still points at the code page 1251 file.
    EXPECT_EQ(form->ListedFilePath(0), FolderText() + "/plain.stat");
    EXPECT_EQ(form->ListedFilePath(1), FolderText() + "/" + privetUtf8);
    EXPECT_EQ(form->ListedFilePath(2), FolderText() + "/" + privet1251);
    EXPECT_EQ(form->ListedFilePath(3), FolderText() + "/" + odd);
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(std::ifstream(form->ListedFilePath(i)).good()) << i;
    // A row past the end throws the same list-index error as KeystrokeFields.
    EXPECT_THROW(form->ListedFilePath(4), EStringListError);
}

// A folder unpacked from a Windows archive, named in code page 1251 ("Статистика"), is
// listed and read whether the program writes its bytes or the user pastes it as shown.
TEST_F(MainFormTest, FolderNamedInCodePage1251IsListedAndReadGivenEitherWay)
{
    const std::string bytes = FolderText() + "/\xD1\xF2\xE0\xF2\xE8\xF1\xF2\xE8\xEA\xE0";
    ASSERT_TRUE(std::filesystem::create_directory(bytes));
    WriteBytes(bytes + "/day01.stat", "*\n");
    // One way hands over the raw bytes; the other inserts the shown Unicode text as a paste does.
    // Both must end with the same bytes in Text().
    const std::function<void()> ways[] = {
        [&] { form->DirEdit->SetText(bytes); },
        [&] { form->DirEdit->Edit()->insert(folder.path() + QStringLiteral("/Статистика")); },  // pasted
    };
    for (const auto& enterFolder : ways) {
        // Clearing first makes each way enter a new text; writing the same folder again would keep
        // the old list.
        form->DirEdit->SetText("");
        enterFolder();
        EXPECT_EQ(form->DirEdit->Text(), bytes);
        EXPECT_EQ(form->DirEdit->Edit()->text(), folder.path() + QStringLiteral("/Статистика"));
        EXPECT_EQ(ListedNames(*form), QStringList{QStringLiteral("day01.stat")});
        form->btAnalyze->click();
        // Three separator points make one bar, which shows the file was read.
        EXPECT_EQ(form->srSeparator->Count(), 3);  // the file's bar: it was read
    }
    EXPECT_TRUE(messages.isEmpty());
}

TEST_F(MainFormTest, FolderTextIsSearchedAsWritten)
{
    Touch(QDir(folder.path()).filePath(QStringLiteral("one.stat")));
    struct Case {
        std::string text;
        QStringList listed;
    };
    // A missing folder and a path to a file both list nothing. A trailing slash still finds the
    // folder. Each case replaces the list, so an empty expectation also checks that the earlier
    // rows are gone.
    const std::vector<Case> cases = {
        {FolderText() + "/missing", {}},
        {FolderText() + "/", {QStringLiteral("one.stat")}},  // doubled delimiter
        {FolderText() + "/one.stat", {}},                     // a file, not a folder
        {FolderText(), {QStringLiteral("one.stat")}},
    };
    for (const Case& c : cases) {
        form->DirEdit->SetText(c.text);
        EXPECT_EQ(ListedNames(*form), c.listed) << c.text;
    }
    EXPECT_TRUE(messages.isEmpty());
}

TEST_F(MainFormTest, WritingTheSameFolderAgainKeepsTheList)
{
    form->DirEdit->SetText(FolderText());
    Touch(QDir(folder.path()).filePath(QStringLiteral("late.stat")));

    // Entering the same text again does not list the folder anew, so late.stat, written after the
    // first listing, stays unseen.
    form->DirEdit->SetText(FolderText());
    EXPECT_TRUE(ListedNames(*form).isEmpty());

    // Clearing the box and entering the folder again forces a fresh listing.
    form->DirEdit->SetText("");
    form->DirEdit->SetText(FolderText());
    EXPECT_EQ(ListedNames(*form), QStringList{QStringLiteral("late.stat")});
}

TEST_F(MainFormTest, KeyboardPageSwitchingPassesOverTheStudyPage)
{
    // The window is shown so that key clicks reach the tab widget and its bar.
    form->show();
    QTabWidget* tabs = form->TabShits;
    QTabBar* bar = tabs->findChild<QTabBar*>();
    ASSERT_NE(bar, nullptr);
    struct Key {
        QWidget* target;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
    };
    // The keys are Ctrl+Tab and Ctrl+Shift+Tab on the tab widget, and the arrow keys on its tab
    // bar.
    const Key keys[] = {
        {tabs, Qt::Key_Tab, Qt::ControlModifier},
        {tabs, Qt::Key_Tab, Qt::ControlModifier | Qt::ShiftModifier},
        {bar, Qt::Key_Right, Qt::NoModifier},
        {bar, Qt::Key_Left, Qt::NoModifier},
    };
    for (const Key& k : keys) {
        tabs->setCurrentWidget(form->tsGraph);
        bool reachedFiles = false;
        // Four presses go past the three pages, so a reachable study page would be met on the way.
        for (int press = 0; press < 4; ++press) {
            QTest::keyClick(k.target, k.key, k.modifiers);
            EXPECT_NE(tabs->currentWidget(), form->tsPeriodResearch) << int(k.key);
            reachedFiles = reachedFiles || tabs->currentWidget() == form->tsDataFiles;
        }
        if (k.key != Qt::Key_Left) {
            EXPECT_TRUE(reachedFiles) << int(k.key);
        }
    }
}

// A keyboard user: Shift+Tab from the folder box reaches "Анализ", and Return presses it.
TEST_F(MainFormTest, ReturnOnTheFocusedAnalyzeButtonRunsTheAnalysis)
{
    Touch(QDir(folder.path()).filePath(QStringLiteral("day01.stat")));
    form->DirEdit->SetText(FolderText());
    form->show();
    // Focus moves by keyboard only inside the active window, so the window is made active first.
    QApplication::setActiveWindow(form);
    form->DirEdit->Edit()->setFocus();
    // Shift+Tab from the folder box's line edit must land on the Analyze button.
    QTest::keyClick(form->DirEdit->Edit(), Qt::Key_Backtab, Qt::ShiftModifier);
    ASSERT_EQ(QApplication::focusWidget(), form->btAnalyze);
    // Return on the focused button presses it, and the run reads day01.stat.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(form->srSeparator->Count(), 3);  // the file's bar: it was read
    EXPECT_TRUE(messages.isEmpty());
}

// Every button of the window takes Return and keypad Enter.
TEST_F(MainFormTest, EnterPressesEachButton)
{
    form->DirEdit->SetText(FolderText());  // nothing listed: the presses read nothing
    for (QAbstractButton* button :
         std::initializer_list<QAbstractButton*>{form->btAnalyze, form->bbDestStart, form->sbNext, form->sbStop}) {
        SCOPED_TRACE(button->objectName().toStdString());
        QSignalSpy clicked(button, &QAbstractButton::clicked);
        // Return and keypad Enter each count as one click, so every button must report two.
        QTest::keyClick(button, Qt::Key_Return);
        QTest::keyClick(button, Qt::Key_Enter, Qt::KeypadModifier);
        EXPECT_EQ(clicked.count(), 2);
    }
    EXPECT_TRUE(messages.isEmpty());
}

TEST_F(MainFormTest, TwoClicksOnTheUpperChartBringEverySpeedPointBack)
{
    form->show();
    // One point per series at different heights lets the left axis maximum show which series are
    // counted.
    form->srDantel->AddXY(1.0, 40.0, "", clWhite);
    form->srSpeed->AddXY(1.0, 250.0, "", clLime);

    // The first click hides the speed series: it leaves the legend, and the axis maximum falls to
    // the Dantel point's 40.
    QTest::mouseClick(form->Chart, Qt::LeftButton);
    EXPECT_FALSE(form->srSpeed->Active());
    EXPECT_EQ(LegendTitles(*form->Chart), QStringList{QStringLiteral("Dantel")});
    EXPECT_DOUBLE_EQ(form->Chart->LeftAxisMaximum(), 40.0);
    // A point added while the series is hidden is kept and shows once the series is active again.
    form->srSpeed->AddXY(2.0, 300.0, "", clLime);  // arrives while hidden

    QTest::mouseClick(form->Chart, Qt::LeftButton);
    EXPECT_TRUE(form->srSpeed->Active());
    EXPECT_EQ(form->srSpeed->Count(), 2);
    EXPECT_EQ(LegendTitles(*form->Chart),
              (QStringList{QStringLiteral("Dantel"), QStringLiteral("Скорость")}));
    // The maximum comes from the point that arrived while hidden: 300 and not 250.
    EXPECT_DOUBLE_EQ(form->Chart->LeftAxisMaximum(), 300.0);
    EXPECT_TRUE(messages.isEmpty());
}

TEST_F(MainFormTest, ClickOnTheLowerChartChangesNothing)
{
    form->show();
    // Collects the Active flag of every series on all three charts, in order, so the states before
    // and after the click compare as one vector.
    const auto activeStates = [&] {
        std::vector<bool> states;
        for (TChart* chart : {form->Chart, form->Chart2, form->chDistr})
            for (int i = 0; i < chart->SeriesCount(); ++i)
                states.push_back(chart->Series(i).Active());
        return states;
    };
    const std::vector<bool> before = activeStates();
    QTest::mouseClick(form->Chart2, Qt::LeftButton);
    EXPECT_EQ(activeStates(), before);
    EXPECT_EQ(form->TabShits->currentWidget(), form->tsGraph);
    EXPECT_TRUE(messages.isEmpty());
}

TEST_F(MainFormTest, EnlargingTheWindowKeepsTheLayoutRules)
{
    form->show();
    const QSize start = form->size();
    const int graphHeight = form->tsGraph->height();
    const QRect button = form->btAnalyze->geometry();
    const QRect folderBox = form->DirEdit->geometry();
    const QRect pages = form->TabShits->geometry();
    const int dw = 237;
    const int dh = 111;

    form->resize(start + QSize(dw, dh));
    // Layout follows the resize event, so the test waits until the graph page has grown by exactly
    // dh.
    ASSERT_TRUE(QTest::qWaitFor([&] { return form->tsGraph->height() == graphHeight + dh; }));

    // The button keeps its distance to the right edge and moves by dw only. The folder box
    // stretches in width, and the pages stretch in both directions.
    EXPECT_EQ(form->btAnalyze->geometry(), button.translated(dw, 0));
    EXPECT_EQ(form->DirEdit->geometry(), folderBox.adjusted(0, 0, dw, 0));
    EXPECT_EQ(form->TabShits->geometry(), pages.adjusted(0, 0, dw, dh));
    // The lower chart stays 197 px high, and the upper chart takes the rest of the page at full
    // width.
    EXPECT_EQ(form->Chart2->height(), 197);
    EXPECT_EQ(form->Chart->height() + 197, form->tsGraph->height());
    EXPECT_EQ(form->Chart->width(), form->tsGraph->width());
    // The file list keeps its design rectangle whatever the window's size.
    EXPECT_EQ(form->lbFilesList->geometry(), QRect(4, 4, 665, 377));

    // The study page follows its design: the chart keeps 76 px below it for the panel,
    // which sits on the bottom edge. Only the program can show the page.
    QWidget* study = form->tsPeriodResearch;
    // The program can show the hidden page by setting it current, which the tab bar cannot.
    form->TabShits->setCurrentWidget(study);
    ASSERT_TRUE(QTest::qWaitFor([&] { return form->chDistr->width() == study->width(); }));
    EXPECT_EQ(form->chDistr->geometry(), QRect(0, 0, study->width(), study->height() - 76));
    // The panel's 69 px inside the 76 px kept below the chart leave 7 px between the chart and the
    // panel.
    EXPECT_EQ(form->Panel1->geometry(), QRect(4, study->height() - 69, 269, 69));
}

// The lower chart is aligned to the page's bottom: on a page lower than the chart, its
// top is cut and its time axis stays in sight.
TEST_F(MainFormTest, APageLowerThanTheLowerChartCutsItsTop)
{
    form->show();
    const int graphHeight = form->tsGraph->height();
    // This shrinks the graph page to 150 px, lower than the lower chart's 197.
    const int shrink = graphHeight - 150;
    form->resize(form->size() - QSize(0, shrink));
    ASSERT_TRUE(QTest::qWaitFor([&] { return form->tsGraph->height() == 150; }));

    const QWidget* page = form->tsGraph;
    // With the chart aligned to the bottom, its top sits at 150 - 197 = -47, so 47 px are cut
    // above the page and the upper chart gets no height.
    EXPECT_EQ(form->Chart2->geometry(), QRect(0, page->height() - 197, page->width(), 197));
    EXPECT_EQ(form->Chart->height(), 0);
}

}  // namespace
