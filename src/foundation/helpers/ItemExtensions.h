#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Stage.h"

#include <QEvent>
#include <QImage>

namespace SceneObjectExtension {

void ActivateIfInactive(QQuickItem* item);
void DeactivateIfActive(QQuickItem* item);

// The item's child of that class, which is added when there is none.
template <std::derived_from<Component> T>
T* AddOrGetComponent(QQuickItem* item)
{
    T* component = item->findChild<T*>({}, Qt::FindDirectChildrenOnly);
    if (!component) {
        component = new T;
        Stage::Adopt(component, item);
    }
    return component;
}

} // namespace SceneObjectExtension

namespace ImageExtension {

inline void SetAlpha(QQuickItem* image, double alpha)
{
    image->setOpacity(alpha);
}

} // namespace ImageExtension

namespace Texture2DExtension {

inline QRect GetRect(const QImage& texture)
{
    return texture.rect();
}

} // namespace Texture2DExtension

namespace EventTriggerExtension {

// Calls the action whenever the item receives an event of that type, and lets the event through.
void AddEvent(QQuickItem* trigger, QEvent::Type type, Action action);

} // namespace EventTriggerExtension

// An item's middle in the space of another.
QPointF CentreIn(const QQuickItem* item, const QQuickItem* space);
// Moves an item's middle to a point of its parent.
void PlaceCentre(QQuickItem* item, QPointF centre);
double Distance(QPointF from, QPointF to);
