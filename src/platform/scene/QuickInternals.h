#pragma once

#include <QImage>

#include <optional>

class QObject;
class QSGTexture;
class QQuickItem;
class QQuickWindow;

// The few things that the platform layer needs of Qt Quick and that its public interface does not offer.

// The item's own `visible` flag, whatever its parents'.
bool IsVisibleItself(const QQuickItem* item);

// Runs pending layouts, which Qt Quick otherwise does only when it is about to draw.
void RunLayouts(QQuickWindow* window);

// The item's children in the order in which they are drawn.
QList<QQuickItem*> ChildrenInDrawingOrder(QQuickItem* item);

// Keeps the item and its children from being drawn, without touching its `visible`. Leaves alone, and answers false
// for, an item that Qt Quick itself keeps from being drawn already.
bool SetCulled(QQuickItem* item, bool culled);

// Whether the item, or any item that it lies in, is kept from being drawn so.
bool IsCulled(const QQuickItem* item);

// Moves a running QML animation to a share of its length.
void SeekAnimation(QObject* animation, double share);

// Brings a texture that items are drawn into up to date, as the item that shows it would before drawing, and answers
// the picture it holds, rows from the last to the first, when that changed or when asked for it anyway. Nothing for
// any other texture.
std::optional<QImage> DrawnPicture(QSGTexture* texture, bool anyway);
