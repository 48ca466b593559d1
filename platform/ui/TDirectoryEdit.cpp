#include "TDirectoryEdit.h"

#include "DisplayText.h"
#include "ShownPath.h"

#include <QFileDialog>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QToolButton>

#include <sys/stat.h>

#include <utility>

namespace {

QString Shown(const std::string& path)
{
    return QString::fromStdString(DisplayPath(path));
}

bool IsFolder(const std::string& path)
{
    struct stat info {};
    return path.find('\0') == std::string::npos && stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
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
    // textChanged fires exactly once per real change; SetText keeps it quiet for its own.
    connect(edit_, &QLineEdit::textChanged, this, &TDirectoryEdit::ShownTextChanged);
    connect(button_, &QToolButton::clicked, this, &TDirectoryEdit::Browse);
}

void TDirectoryEdit::SetText(const std::string& text)
{
    if (text == text_)
        return;
    text_ = text;
    {
        // Two texts may show alike (a name in UTF-8 and in code page 1251): the change is
        // the bytes', so it is announced here, once, whatever the line edit makes of it.
        const QSignalBlocker quiet(edit_);
        edit_->setText(Shown(text_));
    }
    emit OnChange();
}

void TDirectoryEdit::ShownTextChanged(const QString& shown)
{
    text_ = PathFromShownText(shown.toStdString());
    emit OnChange();
}

std::string TDirectoryEdit::DialogStartFolder() const
{
    const std::string& folder = text_.empty() ? initialDir_ : text_;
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
    // Qt's dialog knows names only as it decodes them, which loses a name in code page
    // 1251: such a folder may not be listed. What it gives back is found as typed text is.
    const QString folder = QFileDialog::getExistingDirectory(this, QStringLiteral("Select Directory"), Shown(start));
    if (folder.isEmpty())
        return std::nullopt;
    return PathFromShownText(folder.toStdString());
}
