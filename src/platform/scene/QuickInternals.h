#pragma once

class QQuickItem;
class QQuickWindow;

// The two things that the scene layer needs of Qt Quick and that its public interface does not offer.

// The item's own `visible` flag, whatever its parents'.
bool IsVisibleItself(const QQuickItem* item);

// Runs pending layouts, which Qt Quick otherwise does only when it is about to draw.
void RunLayouts(QQuickWindow* window);
