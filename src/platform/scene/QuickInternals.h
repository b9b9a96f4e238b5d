#pragma once

class QObject;
class QQuickItem;
class QQuickWindow;

// The few things that the scene layer needs of Qt Quick and that its public interface does not offer.

// The item's own `visible` flag, whatever its parents'.
bool IsVisibleItself(const QQuickItem* item);

// Runs pending layouts, which Qt Quick otherwise does only when it is about to draw.
void RunLayouts(QQuickWindow* window);

// Moves a running QML animation to a share of its length.
void SeekAnimation(QObject* animation, double share);
