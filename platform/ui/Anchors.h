#pragma once
// Anchoring of a child widget to sides of its parent: on every resize of the parent the
// child keeps its distance to each anchored side; a widget anchored to both opposite
// sides stretches, one anchored to neither keeps its size and place on that axis.

class QWidget;

enum AnchorSide { akLeft = 1, akTop = 2, akRight = 4, akBottom = 8 };

// Records the child's present distances to its parent's sides and keeps them from now on.
void SetAnchors(QWidget* child, int sides);
