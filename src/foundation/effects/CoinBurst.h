#pragma once

#include "platform/scene/Component.h"

// One flying coin. It flies towards its own top, so its `rotation` is its heading.
class CoinExplosionCoin : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    void Advance(double distance);

    double turnSpeed = 0;
    double moveSpeed = 0;
};

// What both bursts share: coins that spray from the item's middle, two each frame.
class CoinBurst : public Component {
    Q_OBJECT
    QML_ANONYMOUS

public:
    // How many coins stand for a reward: 10 to 50.
    static int CoinCount(double reward);

protected:
    static constexpr double START_DELAY = 0.1;

    Routine Spray(int count);
    virtual void Launch(CoinExplosionCoin* coin) = 0;
    // Stops the burst and removes all that it made.
    void Clear();
    QQuickItem* Spawn(const QString& view, QPointF centre);

    QList<CoinExplosionCoin*> coins;

private:
    QList<QQuickItem*> spawned;
};

// The homing burst: its coins curve into `target`, the cash display.
class CoinsExplosionTarget : public CoinBurst {
    Q_OBJECT
    QML_ELEMENT
    VIEW_ITEM(QQuickItem, target)
    // Within this distance of the target's middle a coin stops curving and heads straight for it.
    VIEW_OPTION(double, focusRadius, 220)
    // Within this one it has arrived.
    VIEW_OPTION(double, arrivalRadius, 36)

public:
    // Replaces a burst that is still flying.
    void Init(double reward);

    // Raised for each coin that arrives, with the share that has arrived so far; exactly 1 for the last.
    Event<double> OnCoinHit;
    // Raised after the last coin's `OnCoinHit`.
    Event<> OnAllCoinsHit;

protected:
    void OnEnable() override { Clear(); }
    void Update() override;
    void Launch(CoinExplosionCoin* coin) override;

private:
    Routine Burst(double reward);
    // True when the coin has arrived.
    bool Fly(CoinExplosionCoin* coin, QPointF goal) const;
    void Arrive(CoinExplosionCoin* coin);

    int coinCount = 0;
    int coinsHitTargetCount = 0;
};

// The straight burst. It starts by itself, its coins fly outwards and fade, and then it destroys itself.
class CoinExplosion : public CoinBurst {
    Q_OBJECT
    QML_ELEMENT
    VIEW_OPTION(double, coinsRewarded)

protected:
    void OnStart() override { StartRoutine(Burst()); }
    void Update() override;
    void Launch(CoinExplosionCoin* coin) override;

private:
    Routine Burst();
};
