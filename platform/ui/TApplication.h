#pragma once
// The application object over QApplication: the title, the main window, the message loop,
// and the one place where exceptions from event handlers are caught and shown.

#include <QString>

#include <exception>
#include <functional>
#include <memory>
#include <string>

class QApplication;
class QWidget;

class TApplication {
public:
    TApplication(int& argc, char** argv);
    ~TApplication();
    TApplication(const TApplication&) = delete;
    TApplication& operator=(const TApplication&) = delete;

    void Initialize();
    QString Title;

    // Builds the main window (Form's constructor, then its FormCreate through Guard) and
    // stores it in `form`; on failure `form` is null and the exception passes on.
    template <class Form>
    void CreateForm(Form*& form);
    // Shows the main window and runs the message loop until the window is closed.
    void Run();
    // Runs every pending event, then returns.
    void ProcessMessages();
    // Blocks until at least one event arrives, then runs the pending ones.
    void WaitMessage();

    // The standard error message: a critical box captioned with Title, or the sink.
    void ShowException(const std::exception& e);
    // Tests and the probe record the message text instead of opening a modal box.
    using MessageSink = std::function<void(const QString& text)>;
    void SetMessageSink(MessageSink sink);

    // Runs an event handler; an exception leaving it is shown and goes no further.
    template <class Handler>
    void Guard(Handler&& handler) noexcept;

private:
    void AdoptMainWindow(std::unique_ptr<QWidget> window);

    std::unique_ptr<QApplication> app_;
    std::unique_ptr<QWidget> mainWindow_;
    MessageSink sink_;
};

// The message box text: the message, plus "." when its last character's code is above
// that of ".". Shared by the box and the sink.
QString ExceptionMessageText(const std::exception& e);

// The one application object of the program; null while none exists.
extern TApplication* Application;

template <class Handler>
void TApplication::Guard(Handler&& handler) noexcept
{
    try {
        handler();
    } catch (const std::exception& e) {
        ShowException(e);
    }
}

template <class Form>
void TApplication::CreateForm(Form*& form)
{
    form = nullptr;
    auto window = std::make_unique<Form>();
    form = window.get();
    Guard([&] { form->FormCreate(form); });
    AdoptMainWindow(std::move(window));
}
