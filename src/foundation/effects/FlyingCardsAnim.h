#pragma once

#include "platform/scene/Component.h"

// One card that falls and bounces between two markers, trailed by copies of itself. It destroys itself.
class FlyingCard : public Component {
    Q_OBJECT
    QML_ELEMENT
    VIEW_STATE(QString, picture)
    VIEW_ITEM(QQuickItem, cardMain)
    VIEW_ITEMS(QQuickItem, cardTrail)

public:
    void InitCard(QQuickItem* top, QQuickItem* bottom, const QString& cardImage);
    void Remove();

private:
    void Fly(QQuickItem* card, double seconds);
    Routine FadeAndRemove();

    QQuickItem* marker_top = nullptr;
    QQuickItem* marker_bottom = nullptr;
};

// A shower of cards that begins thick and thins out. `FlyingCardsAnimView` is ready to lay over a screen.
class FlyingCardsAnim : public Component {
    Q_OBJECT
    QML_ELEMENT
    VIEW_ITEMS(QQuickItem, marker_top)
    VIEW_ITEMS(QQuickItem, marker_bottom)
    VIEW_OPTION(QStringList, cardImages)

public:
    // Runs until `Hide`. A second call begins the stream anew.
    Q_INVOKABLE void Show(double startDelay);
    Q_INVOKABLE void Hide();

protected:
    // The cards' routines end here, and they would hang in the air when the screen is next shown.
    void OnDisable() override { Hide(); }

private:
    Routine Stream(double startDelay);
    void SpawnCard();
};
