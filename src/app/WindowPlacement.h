#pragma once

#include "app/GameOptions.h"

#include <QRect>
#include <QSettings>
#include <QTimer>

#include <optional>

class QWindow;

// Where and how the window was left: its place and size, maximised, full screen. It belongs to this device, not to
// the player's progress, so it is kept in a file of the profile beside the preferences and never goes to the cloud.
class WindowPlacement : public QObject {
public:
    // Before the window is first shown: as the options say, else as it was left, made to fit the screen that it
    // opens on, else 1280x720 where the system puts it. A place that is off every screen now is not used.
    WindowPlacement(QWindow& window, const GameOptions& options);

    static constexpr QSize USUAL_SIZE{1280, 720};

    // Shows the window for the first time, maximised or full screen if it is to be.
    void Show();

    // The screen, of these areas, on which the window can be reached: enough of its top edge, where it is taken hold
    // of, lies on it. Before the window is first shown its frame is not known, so a kept place is tried as it stands;
    // the window is fitted again with its frame, title bar and all, once it has settled on the screen.
    static std::optional<QRect> ScreenHolding(const QRect& frame, const QList<QRect>& screens);

    // The frame made no larger than the area and moved no further than it must be to lie wholly inside it.
    static QRect Fitted(const QRect& frame, const QRect& area);

    // Keeps how the window is now for the next run. Changes are kept once they have settled; this is for the last one.
    void Store();

private:
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Once the window has stayed as it is for a moment.
    void Settle();
    // A window manager tells the size of its frame only once the window is shown, so a kept place and size is
    // fitted once more then, with the frame.
    void FitWithItsFrame();

    QWindow& window;
    QSettings file;
    // A run given its size keeps it to itself.
    bool remembers;
    // The last place and size that the window had while neither maximised nor full screen, to come back to; none
    // while it has not been so in this run and no kept place is used, for no window manager chose that place.
    std::optional<QRect> normalGeometry;
    // Whether it was maximised when last seen out of full screen: some window managers stop telling that it is
    // while it is full screen, and make it maximised again when it leaves.
    bool maximised;
    bool toFitWithItsFrame = false;
    Qt::WindowStates shownStates;
    // A window passes through normal on its way between maximised and full screen, and is told of each step: it is
    // taken to be normal only once it has stayed so for a moment. Its first showing starts the moment too, so that a
    // window that opens without moving is still fitted with its frame.
    QTimer settling;
};
