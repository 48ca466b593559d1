#pragma once
// The application object over QApplication: the title, the main window, the message loop,
// and the one place where exceptions from event handlers are caught and shown. It needs a
// QApplication to exist already and registers itself as `Application` while it lives.

#include <QString>

#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class QWidget;

class TApplication {
public:
    TApplication();
    ~TApplication();
    TApplication(const TApplication&) = delete;
    TApplication& operator=(const TApplication&) = delete;

    // Lets closing the last window end Run.
    void Initialize();
    QString Title;

    // Builds a window (Form's constructor, then its FormCreate through Guard), owns it and
    // stores it in `form`; the first window so built is the main window. When the
    // construction fails, `form` is null and the exception passes on; an exception of
    // FormCreate is shown and the window kept.
    template <class Form>
    void CreateForm(Form*& form);
    // Shows the main window and runs the message loop until the window is closed; returns
    // at once when there is no main window.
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
    void AdoptForm(std::unique_ptr<QWidget> window);

    // Every window built by CreateForm, in order; the first is the main window.
    std::vector<std::unique_ptr<QWidget>> forms_;
    MessageSink sink_;
};

// The message box text: the message, plus "." when its last character's code is above
// that of "." (compared as bytes, so any non-ASCII last character gets one). The bytes
// are shown as DisplayText shows them; exhausted memory (std::bad_alloc) gives the
// framework's "Out of memory". Shared by box and sink.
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
    Form* const created = window.get();
    AdoptForm(std::move(window));
    form = created;
    Guard([&] { form->FormCreate(form); });
}
