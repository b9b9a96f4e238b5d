#include "platform/scene/QuickInternals.h"

#include <private/qquickitem_p.h>
#include <private/qquickwindow_p.h>

bool IsVisibleItself(const QQuickItem* item)
{
    return QQuickItemPrivate::get(item)->explicitVisible;
}

void RunLayouts(QQuickWindow* window)
{
    QQuickWindowPrivate::get(window)->polishItems();
}
