#pragma once

#include "app/GameOptions.h"

#include <QRect>
#include <QSettings>

class QQuickWindow;

// Where and how the window was left: its place and size, maximised, full screen. It belongs to this device, not to
// the player's progress, so it is kept in a file of the profile beside the preferences and never goes to the cloud.
class WindowPlacement : public QObject {
public:
    // Before the window is first shown: as the options say, else as it was left, else 1280x720 where the system
    // puts it. A place that is off every screen now is not used.
    WindowPlacement(QQuickWindow& window, const GameOptions& options);

    static constexpr QSize USUAL_SIZE{1280, 720};

    // Shows the window for the first time, maximised or full screen if it is to be.
    void Show();

    // Whether a window there can be reached: enough of its top edge, where it is taken hold of, is on a screen.
    static bool IsOnAScreen(const QRect& geometry, const QList<QRect>& screens);

    // Keeps how the window is now for the next run. Changes are kept as they come; this is for the last one.
    void Store();

private:
    bool eventFilter(QObject* watched, QEvent* event) override;

    QQuickWindow& window;
    QSettings file;
    // A run given its size keeps it to itself.
    bool remembers;
    // The last place and size that the window had while neither maximised nor full screen, to come back to.
    QRect normalGeometry;
    Qt::WindowStates shownStates;
};
