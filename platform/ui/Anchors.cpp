#include "Anchors.h"

#include <QEvent>
#include <QPointer>
#include <QRect>
#include <QResizeEvent>
#include <QWidget>

#include <algorithm>
#include <vector>

namespace {

// One child's anchors and its distances to the parent's sides when they were set.
struct Anchored {
    QPointer<QWidget> child;
    int sides;
    QRect start;      // the child's geometry at that time
    QSize parentSize; // the parent's size at that time
};

// Where a child lies on one axis after the parent's extent on that axis changed from
// `before` to `after`, given its anchors to the near and far side.
struct Span {
    int pos;
    int length;
};

Span Reposition(Span start, int before, int after, bool nearSide, bool farSide)
{
    const int farDistance = before - (start.pos + start.length);
    if (nearSide && farSide)
        return {start.pos, std::max(0, after - farDistance - start.pos)};
    if (farSide)
        return {after - farDistance - start.length, start.length};
    return start;
}

QRect Place(const Anchored& a, QSize parentSize)
{
    const Span x = Reposition({a.start.x(), a.start.width()}, a.parentSize.width(),
                              parentSize.width(), a.sides & akLeft, a.sides & akRight);
    const Span y = Reposition({a.start.y(), a.start.height()}, a.parentSize.height(),
                              parentSize.height(), a.sides & akTop, a.sides & akBottom);
    return {x.pos, y.pos, x.length, y.length};
}

// Watches one parent and places its anchored children on every resize. It is a child of
// that parent, so it goes with it.
class AnchorKeeper : public QObject {
    Q_OBJECT

public:
    explicit AnchorKeeper(QWidget* parent) : QObject(parent) { parent->installEventFilter(this); }

    static AnchorKeeper* Of(QWidget* parent)
    {
        auto* keeper = parent->findChild<AnchorKeeper*>(QString(), Qt::FindDirectChildrenOnly);
        return keeper != nullptr ? keeper : new AnchorKeeper(parent);
    }

    void Keep(QWidget* child, int sides, QSize parentSize)
    {
        std::erase_if(children_, [&](const Anchored& a) { return a.child == child; });
        children_.push_back({child, sides, child->geometry(), parentSize});
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Resize)
            PlaceAll(static_cast<QResizeEvent*>(event)->size());
        return QObject::eventFilter(watched, event);
    }

private:
    void PlaceAll(QSize parentSize)
    {
        std::erase_if(children_, [](const Anchored& a) { return a.child.isNull(); });
        for (const Anchored& a : children_)
            a.child->setGeometry(Place(a, parentSize));
    }

    std::vector<Anchored> children_;
};

}  // namespace

void SetAnchors(QWidget* child, int sides)
{
    QWidget* parent = child->parentWidget();
    if (parent == nullptr)
        return;
    AnchorKeeper::Of(parent)->Keep(child, sides, parent->size());
}

#include "Anchors.moc"
