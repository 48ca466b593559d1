// Anchoring: children keep their distances to the anchored sides of a resized parent.
#include "Anchors.h"

#include <QRect>
#include <QWidget>

#include <gtest/gtest.h>

#include <cstddef>
#include <vector>

namespace {

struct AnchorCase {
    const char* what;
    int sides;
    QRect start;  // in a 400 x 300 parent
    QRect grown;  // after the parent became 600 x 500
};

const AnchorCase kCases[] = {
    {"no anchors", 0, {10, 10, 50, 20}, {10, 10, 50, 20}},
    {"left top", akLeft | akTop, {10, 10, 50, 20}, {10, 10, 50, 20}},
    {"top right", akTop | akRight, {300, 4, 80, 20}, {500, 4, 80, 20}},
    {"left top right", akLeft | akTop | akRight, {4, 4, 375, 21}, {4, 4, 575, 21}},
    {"all four", akLeft | akTop | akRight | akBottom, {4, 28, 392, 268}, {4, 28, 592, 468}},
    {"left bottom", akLeft | akBottom, {4, 230, 269, 69}, {4, 430, 269, 69}},
    {"right bottom", akRight | akBottom, {350, 250, 40, 40}, {550, 450, 40, 40}},
    {"top bottom", akTop | akBottom, {20, 20, 30, 200}, {20, 20, 30, 400}},
    {"bottom only", akBottom, {20, 200, 30, 50}, {20, 400, 30, 50}},
    {"right only", akRight, {200, 20, 30, 50}, {400, 20, 30, 50}},
};

// The parent is a child of a shown window, so its resizes reach the anchors at once.
class AnchorsTest : public ::testing::Test {
protected:
    AnchorsTest()
    {
        window.resize(800, 700);
        parent->setGeometry(0, 0, 400, 300);
        window.show();
    }

    QWidget* AddChild(int sides, QRect start)
    {
        auto* child = new QWidget(parent);
        child->setGeometry(start);
        SetAnchors(child, sides);
        return child;
    }

    QWidget window;
    QWidget* parent = new QWidget(&window);
};

TEST_F(AnchorsTest, ChildrenFollowTheirAnchoredSides)
{
    std::vector<QWidget*> children;
    for (const AnchorCase& c : kCases)
        children.push_back(AddChild(c.sides, c.start));
    parent->resize(600, 500);
    for (std::size_t i = 0; i < children.size(); ++i)
        EXPECT_EQ(children[i]->geometry(), kCases[i].grown) << kCases[i].what;
    // Back to the first size: every child is where it started, no drift.
    parent->resize(400, 300);
    for (std::size_t i = 0; i < children.size(); ++i)
        EXPECT_EQ(children[i]->geometry(), kCases[i].start) << kCases[i].what;
}

TEST_F(AnchorsTest, StretchedChildNeverGetsANegativeSize)
{
    QWidget* child = AddChild(akLeft | akTop | akRight | akBottom, {10, 10, 380, 280});
    parent->resize(15, 12);
    EXPECT_EQ(child->geometry(), QRect(10, 10, 0, 0));
}

TEST_F(AnchorsTest, AnchoringAgainReplacesTheFormerAnchors)
{
    QWidget* child = AddChild(akLeft | akTop, {10, 10, 50, 20});
    SetAnchors(child, akRight | akBottom);
    parent->resize(500, 400);
    EXPECT_EQ(child->geometry(), QRect(110, 110, 50, 20));
}

TEST_F(AnchorsTest, DeletedChildIsForgotten)
{
    QWidget* gone = AddChild(akRight, {10, 10, 50, 20});
    QWidget* kept = AddChild(akRight, {100, 10, 50, 20});
    delete gone;
    parent->resize(500, 300);
    EXPECT_EQ(kept->geometry(), QRect(200, 10, 50, 20));
}

// A hidden parent gets its resize when it is shown; the children are placed then.
TEST(Anchors, HiddenParentPlacesChildrenWhenShown)
{
    QWidget parent;
    parent.resize(400, 300);
    auto* child = new QWidget(&parent);
    child->setGeometry(300, 4, 80, 20);
    SetAnchors(child, akTop | akRight);
    parent.resize(600, 500);
    parent.show();
    EXPECT_EQ(child->geometry(), QRect(500, 4, 80, 20));
}

}  // namespace
