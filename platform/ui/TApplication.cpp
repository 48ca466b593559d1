#include "TApplication.h"

#include "DisplayText.h"

#include <QApplication>
#include <QEventLoop>
#include <QMessageBox>
#include <QWidget>

#include <new>
#include <stdexcept>
#include <utility>

TApplication* Application = nullptr;

namespace {

// The framework's message for exhausted memory; the standard library's own text
// ("std::bad_alloc") would mean nothing to the user.
constexpr const char* OutOfMemoryMessage = "Out of memory";

std::string MessageOf(const std::exception& e)
{
    if (dynamic_cast<const std::bad_alloc*>(&e) != nullptr)
        return OutOfMemoryMessage;
    return e.what();
}

}  // namespace

QString ExceptionMessageText(const std::exception& e)
{
    const std::string message = MessageOf(e);
    QString text = QString::fromStdString(DisplayText(message));
    if (!message.empty() && static_cast<unsigned char>(message.back()) > '.')
        text += QLatin1Char('.');
    return text;
}

TApplication::TApplication()
{
    if (qobject_cast<QApplication*>(QCoreApplication::instance()) == nullptr)
        throw std::logic_error("TApplication needs a QApplication");
    Application = this;
}

TApplication::~TApplication()
{
    // The windows go first, while the application object they may refer to still exists.
    while (!forms_.empty())
        forms_.pop_back();
    if (Application == this)
        Application = nullptr;
}

void TApplication::Initialize()
{
    QApplication::setQuitOnLastWindowClosed(true);
}

void TApplication::AdoptForm(std::unique_ptr<QWidget> window)
{
    forms_.push_back(std::move(window));
}

void TApplication::Run()
{
    if (forms_.empty())
        return;
    forms_.front()->show();
    QApplication::exec();
}

void TApplication::ProcessMessages()
{
    QCoreApplication::processEvents();
}

void TApplication::WaitMessage()
{
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

void TApplication::SetMessageSink(MessageSink sink)
{
    sink_ = std::move(sink);
}

void TApplication::ShowException(const std::exception& e)
{
    const QString text = ExceptionMessageText(e);
    if (sink_) {
        sink_(text);
        return;
    }
    QMessageBox box(QMessageBox::Critical, Title, text, QMessageBox::Ok, QApplication::activeWindow());
    // File names and fields may look like markup; they are shown as they stand.
    box.setTextFormat(Qt::PlainText);
    box.exec();
}
