// The interval study's waits: ">>", "Stop", the chart click and closing the window.
#include "StudyFixture.h"

#include "TAreaSeries.h"
#include "TBarSeries.h"
#include "TLineSeries.h"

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
    EXPECT_EQ(YAt(PointsOf(*form.Series1), 100), 1);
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
