/*
 * Reaches through Qt Quick's private classes, which may change between Qt versions, and keeps no
 * state of its own between calls.
 */
#include "platform/scene/QuickInternals.h"

// A private header of Qt 6.4 uses this keyword, which our build switches off.
#define emit
#include <private/qquickanimation_p.h>
#undef emit

#include <private/qquickitem_p.h>
#include <private/qquickwindow_p.h>
#include <private/qsgadaptationlayer_p.h>

bool IsVisibleItself(const QQuickItem* item)
{
    return QQuickItemPrivate::get(item)->explicitVisible;
}

void RunLayouts(QQuickWindow* window)
{
    QQuickWindowPrivate::get(window)->polishItems();
}

QList<QQuickItem*> ChildrenInDrawingOrder(QQuickItem* item)
{
    return QQuickItemPrivate::get(item)->paintOrderChildItems();
}

bool SetCulled(QQuickItem* item, bool culled)
{
    QQuickItemPrivate* inside = QQuickItemPrivate::get(item);
    // Already culled, by Qt Quick or by an earlier call: false tells the caller that this cull is
    // not its to lift.
    if (culled && inside->culled)
        return false;
    inside->setCulled(culled);
    return true;
}

bool IsCulled(const QQuickItem* item)
{
    for (; item; item = item->parentItem()) {
        if (QQuickItemPrivate::get(item)->culled)
            return true;
    }
    return false;
}

void SeekAnimation(QObject* animation, double share)
{
    // A job of 250 ms at a share of 0.5 goes to 125 ms; without a job nothing happens.
    if (QAbstractAnimationJob* job = static_cast<QQuickAbstractAnimation*>(animation)->qtAnimation())
        job->setCurrentTime(qRound(job->duration() * share));
}

std::optional<QImage> DrawnPicture(QSGTexture* texture, bool anyway)
{
    auto* layer = qobject_cast<QSGLayer*>(texture);
    // The update comes first in the test so that it runs even with `anyway`, which only lets an
    // unchanged picture through.
    if (!layer || (!layer->updateTexture() && !anyway))
        return std::nullopt;
    return layer->toImage();
}
