// The program's start with windows that fail to build, and with one that opens and closes.
#include "StartUp.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>

#include <stdexcept>

namespace {

struct MissingResourceForm : QWidget {
    // Throws the platform Exception while the window is built, which StartUp is expected to report
    // as one message with a period added.
    MissingResourceForm() { throw Exception("Resource TMAINFORM not found"); }
    void FormCreate(QObject*) {}
};

struct ForeignFailureForm : QWidget {
    // Not the platform Exception, so the test expects it to escape StartUp with nothing shown.
    ForeignFailureForm() { throw std::runtime_error("not a platform exception"); }
    void FormCreate(QObject*) {}
};

// Closes itself once the message loop runs.
struct ClosingForm : QWidget {
    // The zero-delay timer only fires once the message loop runs, and closing the window then lets
    // StartUp return.
    void FormCreate(QObject*) { QTimer::singleShot(0, this, &QWidget::close); }
};

class StartUpTest : public ::testing::Test {
protected:
    TApplication application;
    QStringList shown;

    void SetUp() override
    {
        // Captures each message instead of showing it, so tests compare the exact text.
        application.SetMessageSink([this](const QString& text) { shown << text; });
    }
};

TEST_F(StartUpTest, AWindowThatCannotBeBuiltGivesOneMessageNoWindowAndZero)
{
    MissingResourceForm* form = nullptr;
    EXPECT_EQ(StartUp(application, form), 0);
    EXPECT_EQ(form, nullptr);
    EXPECT_EQ(shown, QStringList{"Resource TMAINFORM not found."});
    // The title is expected even when the window could not be built.
    EXPECT_EQ(application.Title, "Kelvorn");
    for (const QWidget* widget : QApplication::topLevelWidgets())
        EXPECT_FALSE(widget->isVisible());
}

TEST_F(StartUpTest, OtherExceptionsAreNotCaughtThere)
{
    ForeignFailureForm* form = nullptr;
    EXPECT_THROW(StartUp(application, form), std::runtime_error);
    EXPECT_TRUE(shown.isEmpty());
}

TEST_F(StartUpTest, RunsTheMessageLoopUntilTheWindowCloses)
{
    ClosingForm* form = nullptr;
    EXPECT_EQ(StartUp(application, form), 0);
    // StartUp fills in the form pointer it was given by reference.
    ASSERT_NE(form, nullptr);
    EXPECT_FALSE(form->isVisible());
    EXPECT_TRUE(shown.isEmpty());
}

} // namespace
