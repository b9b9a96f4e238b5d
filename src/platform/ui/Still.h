#pragma once

#include <QImage>
#include <QPointer>
#include <QQuickItem>

class Cover;

// Stands in for a shade that darkens the whole window, such as a popup's dimmer. While the shade is settled (shown at
// full opacity over the whole window, nothing above it in the item tree faded, moved, scaled or turned, the window not
// just resized, and nothing in front covering it), it takes once a still of the window as drawn up to and including
// the shade, and shows that still, opaque, in the shade's place. Nothing beneath is then drawn: without a graphics
// card, drawing the whole scene in every frame only for a fifth of it to show through the shade costs a large share
// of a frame. What moves beneath stands still meanwhile. It draws the live shade again as soon as it is no longer
// settled, and takes a new still once settled again.
class Still : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT

    // The item that it stands in for. Lies just before the Still in drawing order, and fills the same area.
    Q_PROPERTY(QQuickItem* shade READ shade WRITE setShade NOTIFY shadeChanged)
    // An item drawn after the shade, at the level of the shade or of an item that holds it, that stands still over
    // much of the window, such as a soft light: the still takes it in too, and it is not drawn while the still shows.
    // What lies between the shade and it must draw nothing; it may still take touches, and is left as it is.
    Q_PROPERTY(QQuickItem* takesIn READ takesIn WRITE setTakesIn NOTIFY takesInChanged)
    // Off keeps the shade live, for one whose scene is hidden anyway or must be seen to change.
    Q_PROPERTY(bool active READ active WRITE setActive NOTIFY activeChanged)
    // Whether the still is shown now.
    Q_PROPERTY(bool showing READ showing NOTIFY showingChanged)

public:
    explicit Still(QQuickItem* parent = nullptr);
    ~Still() override;

    QQuickItem* shade() const { return shadeItem; }
    void setShade(QQuickItem* item);
    QQuickItem* takesIn() const { return takenIn; }
    void setTakesIn(QQuickItem* item);
    bool active() const { return isActive; }
    void setActive(bool value);
    bool showing() const { return shown; }

Q_SIGNALS:
    void shadeChanged();
    void takesInChanged();
    void activeChanged();
    void showingChanged();

protected:
    void itemChange(ItemChange change, const ItemChangeData& data) override;
    QSGNode* updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData*) override;

private:
    // Whether the shade may be replaced by a still now.
    bool Settled() const;
    // Whether another still, in a dimmer inside this one's, stands in for both.
    bool DefersToInner() const;
    // Takes the still, or drops it, as the scene now is. Runs after each frame's logic.
    void Follow();
    void Take();
    void Drop();
    void Watch(QQuickWindow* window);
    // How the item taken in shows now: a still waits until that stays put, and is dropped as soon as it changes.
    struct Look {
        bool shown = false;
        qreal opacity = 0;
        QRectF place;
        bool operator==(const Look&) const = default;
    };
    Look TakenInLook() const;

    QPointer<QQuickItem> shadeItem;
    QPointer<QQuickItem> takenIn;
    Look lastTakenInLook;
    // Whether this still culled the item taken in, which then shows again when the still is dropped.
    bool culledTakenIn = false;
    bool isActive = true;
    bool shown = false;
    // The shade's place in the window, and the window's size, as last seen: a still waits until both stay put.
    QRectF lastPlace;
    QSize lastWindowSize;
    int framesStill = 0;
    // A grab draws at the size of the window's last drawing, which lags behind a resize until the window is drawn:
    // after a resize, or a grab of the wrong size, it waits for a drawing, or else tries again after a while.
    bool awaitingDrawing = false;
    int framesAwaited = 0;
    // Taken on the game's thread, uploaded when next drawn; the texture keeps it after that.
    QImage still;
    bool stillChanged = false;
    Cover* cover = nullptr;
    QList<QMetaObject::Connection> connections;
};
