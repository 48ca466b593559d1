#pragma once
// The folder box: a line edit with a browse button that opens a folder dialog.
// OnChange fires once for every change of the text, typed or written by the program,
// and not when the same text is written again.
// The text is the folder's bytes. Names in code page 1251 cannot be shown as they are, so
// the box shows the path name by name as DisplayPath does, and a typed text stands for
// the path that PathFromShownText finds for it.

#include <QWidget>

#include <functional>
#include <optional>
#include <string>

class QLineEdit;
class QToolButton;

class TDirectoryEdit : public QWidget {
    Q_OBJECT

public:
    explicit TDirectoryEdit(QWidget* parent = nullptr);

    const std::string& Text() const noexcept { return text_; }
    // Keeps the bytes as they are.
    void SetText(const std::string& text);
    std::string InitialDir() const { return initialDir_; }
    void SetInitialDir(const std::string& folder) { initialDir_ = folder; }

    // The folder the dialog opens at: Text, else InitialDir, else "/"; "/" when that
    // folder does not exist.
    std::string DialogStartFolder() const;
    // Asks the user for a folder, starting at the given one; empty when cancelled.
    // Tests replace the modal dialog with their own answer.
    using FolderChooser = std::function<std::optional<std::string>(const std::string& start)>;
    void SetFolderChooser(FolderChooser chooser);
    // What the browse button does: ask, then set Text and, when it exists, InitialDir.
    void Browse();

    QLineEdit* Edit() const noexcept { return edit_; }
    QToolButton* BrowseButton() const noexcept { return button_; }

signals:
    void OnChange();

private:
    // The default chooser: the modal folder dialog.
    std::optional<std::string> AskForFolder(const std::string& start);
    // The user changed the shown text.
    void ShownTextChanged(const QString& shown);

    QLineEdit* edit_;
    QToolButton* button_;
    std::string text_;
    std::string initialDir_;
    FolderChooser chooser_;
};
