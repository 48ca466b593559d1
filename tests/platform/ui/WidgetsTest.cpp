// The application object: the error message text, the handler guard, building the main
// window and the message loop calls.
#include "Exceptions.h"
#include "TApplication.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QStringList>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <new>
#include <stdexcept>
#include <string>
#include <ostream>

// Readable failure output for texts.
void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

namespace {

TEST(ExceptionMessageText, AddsAFullStopAfterCharactersAboveIt)
{
    struct {
        std::string message;
        QString expected;
    } const cases[] = {
        {"Cannot open file /a/b.stat.", "Cannot open file /a/b.stat."},
        {"List index out of bounds (3)", "List index out of bounds (3)"},
        {"Floating point overflow", "Floating point overflow."},
        {"'12x' is not a valid integer value", "'12x' is not a valid integer value."},
        {"error 42", "error 42."},
        {"trailing blank ", "trailing blank "},
        {"", ""},
        {"ends in a dash -", "ends in a dash -"},  // '-' lies just below '.'
        {"ends in a slash /", "ends in a slash /."},  // '/' lies just above it
        {"Ошибка", QStringLiteral("Ошибка.")},
        // Bytes that are no UTF-8 are read as Windows Cyrillic, the trainer's code page.
        {"'\xC0\xFF' is not a valid integer value",
         QStringLiteral("'Ая' is not a valid integer value.")},
        {"bad byte \xE9", QStringLiteral("bad byte й.")},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ExceptionMessageText(Exception(c.message)), c.expected) << c.message;
    EXPECT_EQ(ExceptionMessageText(std::runtime_error("plain")), "plain.");
    EXPECT_EQ(ExceptionMessageText(std::bad_alloc()), "Out of memory.");
    EXPECT_EQ(ExceptionMessageText(std::bad_array_new_length()), "Out of memory.");
}

// An application object whose error messages go to a list instead of a modal box.
class ApplicationTest : public ::testing::Test {
protected:
    ApplicationTest()
    {
        app.Title = "Kelvorn";
        app.SetMessageSink([this](const QString& text) { shown << text; });
    }

    TApplication app;
    QStringList shown;
};

TEST_F(ApplicationTest, RegistersItselfWhileItLives)
{
    EXPECT_EQ(Application, &app);
    {
        TApplication second;
        EXPECT_EQ(Application, &second);
    }
    EXPECT_EQ(Application, nullptr);
}

TEST_F(ApplicationTest, GuardShowsTheHandlersExceptionAndStopsIt)
{
    static_assert(noexcept(app.Guard([] { throw EZeroDivide(); })));
    bool ranOn = false;
    app.Guard([&] {
        throw EConvertError::InvalidInteger("x");
        ranOn = true;
    });
    app.Guard([] { throw std::out_of_range("out of range"); });
    app.Guard([] { throw std::bad_alloc(); });
    int calls = 0;
    app.Guard([&] { ++calls; });
    EXPECT_FALSE(ranOn);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(shown, QStringList({"'x' is not a valid integer value.", "out of range.", "Out of memory."}));
}

// A handler bound to a widget signal fails inside Qt's own dispatch: the guard must stop
// the exception there, and the next click works as before.
TEST_F(ApplicationTest, GuardedSlotKeepsExceptionsOutOfQt)
{
    QPushButton button;
    int clicks = 0;
    QObject::connect(&button, &QPushButton::clicked, [&] {
        app.Guard([&] {
            if (++clicks == 1)
                throw EOverflow();
        });
    });
    QTest::mouseClick(&button, Qt::LeftButton);
    QTest::mouseClick(&button, Qt::LeftButton);
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(shown, QStringList({"Floating point overflow."}));
}

// The box itself, not the sink: file names and fields that look like markup are shown as
// they stand, and the box keeps its ordinary size.
TEST(ErrorBox, ShowsItsTextAsPlainText)
{
    TApplication app;
    app.Title = "Kelvorn";
    const std::string messages[] = {
        "Cannot open file /tmp/a<b>c.stat",
        "Cannot open file /tmp/<h1 style=color:red>DISK FAILURE<br>call 555-0100.stat",
        "Cannot open file /tmp/<img width=4000 height=4000>.stat",
        "'<font size=7 color=red>Your data is lost!</font>' is not a valid integer value",
        "Tom & Jerry &amp; co",
    };
    for (const std::string& message : messages) {
        SCOPED_TRACE(message);
        QString title;
        QString text;
        Qt::TextFormat format = Qt::AutoText;
        QSize size;
        const QObject looking;  // the look at the box is dropped if no box was shown
        QTimer::singleShot(0, &looking, [&] {
            for (QWidget* window : QApplication::topLevelWidgets()) {
                auto* box = qobject_cast<QMessageBox*>(window);
                if (box == nullptr || !box->isVisible())
                    continue;
                title = box->windowTitle();
                if (const auto* label = box->findChild<QLabel*>("qt_msgbox_label")) {
                    text = label->text();
                    format = label->textFormat();
                }
                size = box->size();
                box->close();
            }
        });
        app.ShowException(Exception(message));
        EXPECT_EQ(title, "Kelvorn");
        EXPECT_EQ(text, QString::fromStdString(message + "."));
        EXPECT_EQ(format, Qt::PlainText);
        EXPECT_LT(size.width(), 800);
        EXPECT_LT(size.height(), 300);
    }
}

// Test windows: one that cannot be built, one whose creation handler fails half-way.
struct BrokenForm : QWidget {
    BrokenForm() { throw Exception("Resource TMAINFORM not found"); }
    void FormCreate(QObject*) {}
};

struct FailingCreateForm : QWidget {
    void FormCreate(QObject* sender)
    {
        this->sender = sender;
        setWindowTitle("half-built");
        throw EFOpenError("/x");
    }
    QObject* sender = nullptr;
};

TEST_F(ApplicationTest, FailedConstructionLeavesNoFormAndPassesTheException)
{
    BrokenForm* form = reinterpret_cast<BrokenForm*>(&app);  // any stale value
    EXPECT_THROW(app.CreateForm(form), Exception);
    EXPECT_EQ(form, nullptr);
    EXPECT_TRUE(shown.isEmpty());  // the caller shows it, not CreateForm
    app.Run();                     // no main window: returns at once
}

TEST_F(ApplicationTest, FailingFormCreateIsShownAndTheFormKept)
{
    FailingCreateForm* form = nullptr;
    QPointer<QWidget> watch;
    {
        TApplication owner;
        owner.SetMessageSink([this](const QString& text) { shown << text; });
        ASSERT_NO_THROW(owner.CreateForm(form));
        ASSERT_NE(form, nullptr);
        watch = form;
        EXPECT_EQ(form->sender, form);
        EXPECT_EQ(form->windowTitle(), "half-built");
        EXPECT_EQ(shown, QStringList({"Cannot open file /x."}));
    }
    EXPECT_TRUE(watch.isNull());  // the application object owned the window
}

struct PlainForm : QWidget {
    void FormCreate(QObject*) {}
};

TEST_F(ApplicationTest, RunShowsTheMainWindowUntilItIsClosed)
{
    PlainForm* form = nullptr;
    app.Initialize();
    app.CreateForm(form);
    bool shownDuringRun = false;
    QTimer::singleShot(0, form, [&] {
        shownDuringRun = form->isVisible();
        form->close();
    });
    app.Run();
    EXPECT_TRUE(shownDuringRun);
    EXPECT_FALSE(form->isVisible());
}

TEST_F(ApplicationTest, MessageCallsRunQueuedWork)
{
    int ran = 0;
    QMetaObject::invokeMethod(qApp, [&] { ++ran; }, Qt::QueuedConnection);
    app.ProcessMessages();
    EXPECT_EQ(ran, 1);
    QMetaObject::invokeMethod(qApp, [&] { ++ran; }, Qt::QueuedConnection);
    app.WaitMessage();
    EXPECT_EQ(ran, 2);
}

}  // namespace
