#include "TApplication.h"

#include <QApplication>
#include <QByteArrayView>
#include <QEventLoop>
#include <QMessageBox>
#include <QStringDecoder>
#include <QWidget>

#include <stdexcept>
#include <utility>

TApplication* Application = nullptr;

namespace {

// Messages are 8-bit text; some carry bytes from a file (the text of a bad integer
// field), which need not be UTF-8. Latin-1 shows every such byte as some character.
QString DecodeMessage(const std::string& bytes)
{
    const QByteArrayView view(bytes.data(), static_cast<qsizetype>(bytes.size()));
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(view);
    return utf8.hasError() ? QString::fromLatin1(view) : text;
}

}  // namespace

QString ExceptionMessageText(const std::exception& e)
{
    const std::string message = e.what();
    QString text = DecodeMessage(message);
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
    if (sink_)
        sink_(text);
    else
        QMessageBox::critical(QApplication::activeWindow(), Title, text);
}
