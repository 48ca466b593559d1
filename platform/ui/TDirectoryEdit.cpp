#include "TDirectoryEdit.h"

#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QToolButton>

#include <utility>

namespace {

QString ToQString(const std::string& path)
{
    return QFile::decodeName(QByteArray::fromStdString(path));
}

std::string ToStdString(const QString& path)
{
    return QFile::encodeName(path).toStdString();
}

bool IsFolder(const std::string& path)
{
    return QFileInfo(ToQString(path)).isDir();
}

}  // namespace

TDirectoryEdit::TDirectoryEdit(QWidget* parent)
    : QWidget(parent), edit_(new QLineEdit(this)), button_(new QToolButton(this))
{
    button_->setText(QStringLiteral("..."));
    button_->setFocusPolicy(Qt::NoFocus);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(edit_);
    layout->addWidget(button_);
    setFocusProxy(edit_);
    // textChanged fires exactly once per real change, typed or written by the program.
    connect(edit_, &QLineEdit::textChanged, this, &TDirectoryEdit::OnChange);
    connect(button_, &QToolButton::clicked, this, &TDirectoryEdit::Browse);
}

std::string TDirectoryEdit::Text() const
{
    return ToStdString(edit_->text());
}

void TDirectoryEdit::SetText(const std::string& text)
{
    edit_->setText(ToQString(text));
}

std::string TDirectoryEdit::DialogStartFolder() const
{
    const std::string text = Text();
    const std::string& folder = text.empty() ? initialDir_ : text;
    if (folder.empty() || !IsFolder(folder))
        return "/";
    return folder;
}

void TDirectoryEdit::SetFolderChooser(FolderChooser chooser)
{
    chooser_ = std::move(chooser);
}

void TDirectoryEdit::Browse()
{
    const std::string start = DialogStartFolder();
    const std::optional<std::string> chosen = chooser_ ? chooser_(start) : AskForFolder(start);
    if (!chosen || chosen->empty())
        return;
    SetText(*chosen);
    if (IsFolder(*chosen))
        SetInitialDir(*chosen);
}

std::optional<std::string> TDirectoryEdit::AskForFolder(const std::string& start)
{
    const QString folder =
        QFileDialog::getExistingDirectory(this, QStringLiteral("Select Directory"), ToQString(start));
    if (folder.isEmpty())
        return std::nullopt;
    return ToStdString(folder);
}
