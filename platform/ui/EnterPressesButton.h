#pragma once
// Return and keypad Enter press the focused button, as Space does. Keyboard users expect
// it of every button, and the window's own platform works so; Qt's buttons outside a
// dialog take only Space.

class QAbstractButton;

// From now on, Return or keypad Enter (with no modifier) on the focused `button` clicks
// it. The key handling lives as long as the button.
void PressOnEnter(QAbstractButton* button);
