// Return and keypad Enter press the focused button as Space does; other keys and Enter
// with a modifier do not.
#include "EnterPressesButton.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <initializer_list>

namespace {

TEST(EnterPressesButton, ReturnAndKeypadEnterClickLikeSpace)
{
    const struct {
        const char* what;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        int clicks;
    } cases[] = {
        {"Return", Qt::Key_Return, Qt::NoModifier, 1},
        {"keypad Enter", Qt::Key_Enter, Qt::KeypadModifier, 1},
        {"Space", Qt::Key_Space, Qt::NoModifier, 1},
        {"Shift+Return", Qt::Key_Return, Qt::ShiftModifier, 0},
        {"Ctrl+Enter", Qt::Key_Enter, Qt::ControlModifier | Qt::KeypadModifier, 0},
        {"a letter", Qt::Key_A, Qt::NoModifier, 0},
    };
    QPushButton push;
    QToolButton tool;  // a checkable tool button stands for a speed button
    tool.setCheckable(true);
    for (QAbstractButton* button : std::initializer_list<QAbstractButton*>{&push, &tool}) {
        PressOnEnter(button);
        for (const auto& c : cases) {
            SCOPED_TRACE(c.what);
            QSignalSpy clicked(button, &QAbstractButton::clicked);
            QTest::keyClick(button, c.key, c.modifiers);
            EXPECT_EQ(clicked.count(), c.clicks);
        }
    }
    EXPECT_TRUE(tool.isChecked());  // Return, Enter and Space: three toggles
}

TEST(EnterPressesButton, HeldReturnPressesOnce)
{
    QPushButton button;
    PressOnEnter(&button);
    QSignalSpy clicked(&button, &QAbstractButton::clicked);
    for (const bool autoRepeat : {false, true, true}) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QString(), autoRepeat);
        QApplication::sendEvent(&button, &press);
    }
    EXPECT_EQ(clicked.count(), 1);
}

}  // namespace
