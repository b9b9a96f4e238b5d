#include "platform/ui/Cover.h"

#include "platform/scene/GameLoop.h"
#include "platform/scene/QuickInternals.h"

#include <QQuickWindow>

#include <algorithm>

namespace {

QList<QPointer<Cover>> covers;
// What the covers keep from being drawn now, in each window.
QHash<QQuickWindow*, QList<QPointer<QQuickItem>>> culledIn;
QSet<QQuickWindow*> watched;

// What is drawn before the item, at every level from the window down to it.
void AddBeneath(QQuickItem* item, QSet<QQuickItem*>& beneath)
{
    for (QQuickItem* above = item->parentItem(); above; item = above, above = above->parentItem()) {
        const QList<QQuickItem*> order = ChildrenInDrawingOrder(above);
        for (QQuickItem* sibling : order.first(std::max<qsizetype>(0, order.indexOf(item)))) {
            if (sibling->isVisible())
                beneath.insert(sibling);
        }
    }
}

} // namespace

Cover::Cover(QQuickItem* parent) : QQuickItem(parent)
{
    covers.append(this);
}

Cover::~Cover()
{
    covers.removeAll(this);
    covers.removeAll(nullptr);
}

void Cover::itemChange(ItemChange change, const ItemChangeData& data)
{
    QQuickItem::itemChange(change, data);
    QQuickWindow* window = data.window;
    if (change != ItemSceneChange || !window || watched.contains(window))
        return;
    watched.insert(window);
    // Before each drawing, on the thread that draws; and after each frame's logic, since a culled item also takes no
    // touches, and a window that draws only when asked must still let them through once the cover is gone.
    connect(
        window, &QQuickWindow::beforeSynchronizing, window, [window] { Update(window); }, Qt::DirectConnection);
    GameLoop::OnFrameEnded.AddListener(window, [window] { Update(window); });
    connect(window, &QObject::destroyed, [window] {
        watched.remove(window);
        culledIn.remove(window);
    });
}

bool Cover::Hides() const
{
    const QQuickItem* covering = parentItem();
    if (!covering || !isVisible())
        return false;
    // A see-through or clipping item above it would let what lies beneath show.
    for (const QQuickItem* item = covering; item; item = item->parentItem()) {
        if (item->opacity() < 1 || (item != covering && item->clip()))
            return false;
    }
    const QRectF windowArea(QPointF(), window()->size());
    return covering->mapRectToScene(covering->boundingRect()).contains(windowArea) && covering->rotation() == 0;
}

void Cover::Update(QQuickWindow* window)
{
    QSet<QQuickItem*> hidden;
    for (const Cover* cover : std::as_const(covers)) {
        if (cover && cover->window() == window && cover->Hides())
            AddBeneath(cover->parentItem(), hidden);
    }
    QList<QPointer<QQuickItem>>& culled = culledIn[window];
    culled.removeIf([&](const QPointer<QQuickItem>& item) {
        if (item && hidden.remove(item))
            return false;
        if (item)
            SetCulled(item, false);
        return true;
    });
    for (QQuickItem* item : std::as_const(hidden)) {
        if (SetCulled(item, true))
            culled.append(item);
    }
}
