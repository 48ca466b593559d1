// The interval study's waits: ">>", "Stop", the chart click, closing the window, and a
// folder changed while messages run.
#include "StudyFixture.h"

#include "TAreaSeries.h"
#include "TBarSeries.h"
#include "TLineSeries.h"
#include "TPointSeries.h"

#include <QAbstractEventDispatcher>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <cstdlib>

namespace {

TEST_F(StudyTest, StopDuringWaitThenAStudyThatEndsAtOnce)
{
    WriteFile("a.stat", Session({100, 200}) + Session({300, 400}));
    atWait = [this] { Later([this] { form.sbStop->click(); }); };
    Study();
    ASSERT_EQ(waits.size(), 1u);
    EXPECT_EQ(form.Series1->Count(), 50);
    EXPECT_EQ(YAt(Points(*form.Series1), 100), 1);
    EXPECT_TRUE(form.sbStop->isChecked());
    EXPECT_TRUE(form.bbDestStart->isEnabled());

    // "Stop" still down: the next study draws its first session and ends without waiting.
    atWait = [] {};
    form.bbDestStart->click();
    EXPECT_EQ(waits.size(), 2u);
    EXPECT_FALSE(form.bbDestStart->isEnabled());
    form.sbStop->click();
    EXPECT_FALSE(form.sbStop->isChecked());
    EXPECT_TRUE(form.bbDestStart->isEnabled());
    EXPECT_TRUE(messages.empty());
}

TEST_F(StudyTest, StopIsLookedAtBeforeNext)
{
    WriteFile("a.stat", Session({100, 200}) + Session({300, 400}));
    atWait = [this] {
        form.sbNext->click();
        form.sbStop->click();
    };
    Study();
    EXPECT_EQ(waits.size(), 1u);
    EXPECT_TRUE(form.sbNext->isChecked());
}

TEST_F(StudyTest, NextClickedBeforeTheWaitIsNotLost)
{
    WriteFile("a.stat", Session({100, 200}) + Session({300, 400}));
    form.sbNext->click();
    atWait = [this] {
        if (!form.sbNext->isChecked())
            Later([this] { form.sbNext->click(); });
    };
    Study();
    ASSERT_EQ(waits.size(), 2u);
    EXPECT_TRUE(waits[0].nextDown);
    EXPECT_FALSE(waits[1].nextDown);
    EXPECT_FALSE(form.sbNext->isChecked());
    EXPECT_TRUE(form.bbDestStart->isEnabled());
}

// Between its looks at the buttons the wait blocks until an event comes: the dispatcher
// announces that it is about to block, and only then is ">>" pressed.
TEST_F(StudyTest, WaitBlocksInsteadOfSpinning)
{
    WriteFile("a.stat", Session({100, 200}));
    bool blocked = false;
    const QMetaObject::Connection onBlock = QObject::connect(
        QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, &form, [&] {
            if (!waits.empty() && !blocked) {
                blocked = true;
                Later([this] { form.sbNext->click(); });
            }
        });
    QTimer fallback;  // a spinning wait never blocks; this ends it all the same
    fallback.setSingleShot(true);
    QObject::connect(&fallback, &QTimer::timeout, &form, [this] { form.sbNext->click(); });
    atWait = [&fallback] { fallback.start(2000); };
    Study();
    QObject::disconnect(onBlock);
    EXPECT_EQ(waits.size(), 1u);
    EXPECT_TRUE(blocked);
    EXPECT_TRUE(form.bbDestStart->isEnabled());
}

// A folder changed during a wait: the next file is taken by its index in the new list,
// from the new folder.
TEST_F(StudyTest, FolderChangedDuringAWaitReadsTheNewListByIndex)
{
    WriteFile("a.stat", Session({100, 200}));
    WriteFile("b.stat", Session({300, 400}));
    QTemporaryDir other;
    WriteBytes(other.filePath("a.stat"), Session({500, 600}));
    WriteBytes(other.filePath("b.stat"), Session({700, 800}));
    atWait = [this, &other] {
        Later([this, &other] {
            if (waits.size() == 1)
                form.DirEdit->SetText(other.path().toStdString());
            form.sbNext->click();
        });
    };
    Study();
    ASSERT_EQ(waits.size(), 2u);
    EXPECT_EQ(YAt(waits[1].series[SessionBins], 700), 1);
    EXPECT_EQ(YAt(waits[1].series[SessionBins], 300), 0);
    EXPECT_TRUE(messages.empty());
}

// The list emptied while messages run at the start of the second file's turn: the file
// the loop counted on is gone.
TEST_F(StudyTest, FileListShortenedAtAFilesTurn)
{
    WriteFile("a.stat", Session({100, 200}));
    WriteFile("b.stat", Session({300, 400}));
    QTemporaryDir empty;
    // Posted as the wait releases ">>", the folder change runs where messages next run.
    QObject::connect(form.sbNext, &QToolButton::toggled, &form, [this, &empty](bool down) {
        if (!down)
            Later([this, &empty] { form.DirEdit->SetText(empty.path().toStdString()); });
    });
    Study();
    EXPECT_EQ(waits.size(), 1u);
    EXPECT_EQ(messages, std::vector<QString>{"List index out of bounds (1)"});
    EXPECT_EQ(form.lbFilesList->count(), 0);
    EXPECT_FALSE(form.bbDestStart->isEnabled());
}

// "Анализ" pressed thousands of times while the study waits: one analysis runs inside
// the wait, the presses that reach it start it over instead of nesting, and the study
// goes on.
TEST_F(StudyTest, ThousandsOfAnalysisPressesDuringAWaitRunOneAnalysis)
{
    WriteFile("a.stat", Session({100, 200}) + Session({300, 400}));
    WriteFile("b.stat", Session({150, 250}));
    const StackSpan presses(form.btAnalyze, &QPushButton::clicked);
    RapidPresses rapid({form.btAnalyze}, 3000);
    atWait = [this, &rapid] {
        if (waits.size() == 1)
            Later([&rapid] { rapid.Start(); });
        Later([this] { form.sbNext->click(); });
    };
    Study();
    EXPECT_EQ(waits.size(), 3u);
    EXPECT_TRUE(form.bbDestStart->isEnabled());
    EXPECT_TRUE(messages.empty());
    EXPECT_LT(presses.Bytes(), 64 * 1024u) << "presses ran nested";
    const auto bars = Points(*form.srSeparator);
    const auto errors = Points(*form.srErrors);
    ASSERT_EQ(bars.size(), 6u);

    form.btAnalyze->click();
    EXPECT_EQ(Points(*form.srSeparator), bars);
    EXPECT_EQ(Points(*form.srErrors), errors);
}

// "Stop" enables "Start"; pressed in turn over and over during a wait, they never start a
// study inside the study: the study starts over once, with "Stop" up again.
TEST_F(StudyTest, StopAndStartPressedInTurnDuringAWaitStartTheStudyOver)
{
    WriteFile("a.stat", Session({100, 200}) + Session({300, 400}));
    const StackSpan starts(form.bbDestStart, &QPushButton::clicked);
    RapidPresses rapid({form.sbStop, form.bbDestStart}, 1500);
    atWait = [this, &rapid] {
        if (waits.size() == 1)
            Later([&rapid] { rapid.Start(); });
        else
            Later([this] { form.sbNext->click(); });
    };
    Study();
    // The first wait, then the study again from the start: both of its sessions.
    EXPECT_EQ(waits.size(), 3u);
    EXPECT_EQ(YAt(waits[2].series[SessionBins], 300), 1);
    EXPECT_FALSE(form.sbStop->isChecked());
    EXPECT_TRUE(form.bbDestStart->isEnabled());
    EXPECT_TRUE(messages.empty());
    EXPECT_LT(starts.Bytes(), 64 * 1024u) << "studies ran nested";
}

TEST_F(StudyTest, ChartClickTogglesSessionBarsAndCurvesTogether)
{
    form.show();
    QTest::mouseClick(form.chDistr, Qt::LeftButton);
    EXPECT_FALSE(form.Series1->Active());
    EXPECT_FALSE(form.Series2->Active());
    EXPECT_FALSE(form.Series3->Active());
    EXPECT_TRUE(form.Series4->Active());

    // Hidden series still take the study's points.
    WriteFile("a.stat", Session({100, 200}));
    Study();
    EXPECT_EQ(form.Series1->Count(), 50);
    EXPECT_EQ(form.Series2->Count(), 999);

    QTest::mouseClick(form.chDistr, Qt::LeftButton);
    EXPECT_TRUE(form.Series1->Active());
    EXPECT_TRUE(form.Series2->Active());
    EXPECT_TRUE(form.Series3->Active());
    EXPECT_TRUE(form.Series4->Active());
}

TEST_F(StudyTest, ClosingTheWindowEndsAWaitingStudy)
{
    WriteFile("a.stat", Session({100, 200}) + Session({300, 400}));
    form.show();
    atWait = [this] { Later([this] { form.close(); }); };
    Study();
    EXPECT_EQ(waits.size(), 1u);
    EXPECT_FALSE(form.isVisible());
    EXPECT_FALSE(form.bbDestStart->isEnabled());
    EXPECT_TRUE(messages.empty());
}

TEST_F(StudyTest, ClosingTheWindowBeforeReadingEndsTheStudy)
{
    WriteFile("a.stat", Session({100, 200}));
    form.show();
    Later([this] { form.close(); });  // runs where the study first lets messages run
    Study();
    EXPECT_TRUE(waits.empty());
    EXPECT_EQ(form.stMax->text(), "stMax");
}

// The whole program: the window closes during a wait, the study returns and the message
// loop ends.
TEST(StudyProgramTest, ClosingDuringAWaitEndsTheMessageLoop)
{
    QTemporaryDir dir;
    WriteBytes(dir.filePath("a.stat"), Session({100, 200}));

    TApplication app;
    app.Initialize();
    std::vector<QString> messages;
    app.SetMessageSink([&](const QString& text) { messages.push_back(text); });
    TMainForm* form = nullptr;
    app.CreateForm(form);
    int waits = 0;
    QObject::connect(form, &TMainForm::StudyWaiting, form, [&] {
        ++waits;
        QTimer::singleShot(0, form, [form] { form->close(); });
    });
    form->DirEdit->SetText(dir.path().toStdString());
    // The extra close ends the loop even if the study never waited.
    QTimer::singleShot(0, form, [form] {
        form->bbDestStart->click();
        form->close();
    });
    app.Run();
    EXPECT_EQ(waits, 1);
    EXPECT_TRUE(messages.empty());
}

// With KELVORN_SCREENSHOT_DIR set, saves the page as it looks after a drawn session.
TEST_F(StudyTest, Screenshot)
{
    const char* outDir = std::getenv("KELVORN_SCREENSHOT_DIR");
    if (outDir == nullptr) {
        GTEST_SKIP() << "KELVORN_SCREENSHOT_DIR not set";
    }
    // Two typed lines of 79 keystrokes, humped around 230 and 270 ms.
    std::string text;
    for (int shift : {60, 100}) {
        text += "*\n";
        for (int i = 0; i < 79; ++i)
            text += Line(shift + (i * 37) % 100 + (i * 53) % 90 + (i * 71) % 80, 0, 280 + i % 40, 15 + i % 9);
    }
    WriteFile("a.stat", text);
    const int page = form.TabShits->indexOf(form.tsPeriodResearch);
    form.TabShits->setTabVisible(page, true);
    form.TabShits->setTabEnabled(page, true);
    form.TabShits->setCurrentIndex(page);
    form.resize(640, 560);
    form.show();
    atWait = [this, outDir] {
        if (waits.size() == 2) {
            EXPECT_TRUE(form.grab().save(QString(outDir) + "/study.png"));
        }
        Later([this] { form.sbNext->click(); });
    };
    Study();
    EXPECT_EQ(waits.size(), 2u);
}

} // namespace
