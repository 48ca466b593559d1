#include "EnterPressesButton.h"

#include <QAbstractButton>
#include <QKeyEvent>

namespace {

bool IsPlainEnter(const QKeyEvent& key)
{
    return (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter) &&
           (key.modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

// Watches the button's own key presses; a child of the button, so it goes with it.
class EnterKeyFilter : public QObject {
public:
    explicit EnterKeyFilter(QAbstractButton* button) : QObject(button), button_(button) {}

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != button_ || event->type() != QEvent::KeyPress)
            return false;
        const auto& key = *static_cast<QKeyEvent*>(event);
        if (!IsPlainEnter(key))
            return false;
        // A held key presses once, as Space does, rather than restarting a run over and over.
        if (!key.isAutoRepeat())
            button_->click();
        return true;
    }

private:
    QAbstractButton* button_;
};

}  // namespace

void PressOnEnter(QAbstractButton* button)
{
    button->installEventFilter(new EnterKeyFilter(button));
}
