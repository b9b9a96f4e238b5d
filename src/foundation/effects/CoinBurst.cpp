/*
 * Sprays coins in two ways: `CoinsExplosionTarget` steers them to an item and counts the arrivals,
 * while `CoinExplosion` lets them fly straight out and then destroys itself. Both run `Spray`,
 * which spawns coins over several frames and has `Launch` set their speeds, while `Update` moves
 * those already there. `Clear` stops the routines before it removes the items, or a running
 * `Spray` could go on adding coins.
 */
#include "foundation/effects/CoinBurst.h"

#include "foundation/helpers/ItemExtensions.h"
#include "foundation/tween/KXTween.h"
#include "platform/audio/Audio.h"
#include "platform/device/Random.h"

#include <QtMath>

void CoinExplosionCoin::Advance(double distance)
{
    const double heading = qDegreesToRadians(rotation());
    // The y axis points down, so a rotation of 0 moves the coin up and 90 moves it right.
    setPosition(position() + QPointF(std::sin(heading), -std::cos(heading)) * distance);
}

int CoinBurst::CoinCount(double reward)
{
    // A reward of 2000 gives 20 coins and 3000 gives 25, but 3001 is back at 20; 100,000 gives 40.
    const double count = reward > 1000 && reward <= 3000 ? reward / 200 + 10 : reward / 5000 + 20;
    return static_cast<int>(std::fmin(std::fmax(count, 10), 50));
}

Routine CoinBurst::Spray(int count)
{
    for (int i = 0; i < count; ++i) {
        if (i % 2 == 0)
            co_await EndOfFrame();
        auto* coin = static_cast<CoinExplosionCoin*>(Spawn("CoinExplosionCoinView", boundingRect().center()));
        coins.append(coin);
        coin->setRotation(Random::Range(-180.0f, 180.0f));
        coin->setScale(0);
        KXTween::ScaleIn(coin, 0.1, 0, KXTween::EaseType_linear);
        Launch(coin);
    }
}

void CoinBurst::Clear()
{
    StopAllRoutines();
    coins.clear();
    // The list is emptied before the items go, so a `Clear` called meanwhile finds nothing to
    // destroy twice.
    for (QQuickItem* item : std::exchange(spawned, {})) {
        SetItemActive(item, false);
        Destroy(item);
    }
}

QQuickItem* CoinBurst::Spawn(const QString& view, QPointF centre)
{
    QQuickItem* item = Stage::Instantiate(Stage::View("Foundation", view), this);
    PlaceCentre(item, centre);
    spawned.append(item);
    return item;
}

void CoinsExplosionTarget::Init(double reward)
{
    Clear();
    StartRoutine(Burst(reward));
}

Routine CoinsExplosionTarget::Burst(double reward)
{
    co_await Seconds(START_DELAY);
    coinsHitTargetCount = 0;
    // Set before the spray, since early coins can arrive while later ones are still being made: 50
    // coins take 25 frames.
    coinCount = CoinCount(reward);
    Audio::Play("coinExplosion");
    co_await Spray(coinCount);
}

void CoinsExplosionTarget::Launch(CoinExplosionCoin* coin)
{
    coin->turnSpeed = Random::Range(0.0f, 3.0f);
    coin->moveSpeed = Random::Range(550.0f, 700.0f);
}

void CoinsExplosionTarget::Update()
{
    // Over a copy, since a listener may begin another burst.
    for (CoinExplosionCoin* coin : QList(coins)) {
        // An arrived coin is hidden but stays in the list until `Clear`, so the visibility test
        // keeps it from counting twice.
        if (coin->isVisible() && Fly(coin, CentreIn(target, this)))
            Arrive(coin);
    }
}

bool CoinsExplosionTarget::Fly(CoinExplosionCoin* coin, QPointF goal) const
{
    // The speeds grow by the frame, not by the second.
    coin->turnSpeed = std::min(coin->turnSpeed + 0.05, 10.0);
    coin->moveSpeed += 10;
    const double travel = coin->moveSpeed * GameLoop::DeltaTime();
    coin->Advance(travel);

    const QPointF way = goal - CentreIn(coin, this);
    const double distance = Distance({}, way);
    // The remainder picks the shorter way round: from a heading of 170 to one of -170 the coin
    // turns by 20, not by -340.
    const double turn = std::remainder(qRadiansToDegrees(std::atan2(way.x(), -way.y())) - coin->rotation(), 360);
    const double share = distance > focusRadius ? std::min(1.0, GameLoop::DeltaTime() * coin->turnSpeed) : 1;
    coin->setRotation(coin->rotation() + turn * share);

    // A coin that covers more than the radius in a frame would jump to and fro across the target.
    return distance < std::max(arrivalRadius, travel);
}

void CoinsExplosionTarget::Arrive(CoinExplosionCoin* coin)
{
    coin->SetActive(false);
    Spawn("CoinHitView", CentreIn(coin, this));
    Audio::Play("coin_hit");
    const bool last = ++coinsHitTargetCount == coinCount;
    OnCoinHit.Invoke(static_cast<double>(coinsHitTargetCount) / coinCount);
    if (last)
        OnAllCoinsHit.Invoke();
}

Routine CoinExplosion::Burst()
{
    co_await Seconds(START_DELAY);
    co_await Spray(CoinCount(coinsRewarded));
    co_await Seconds(1);
    Destroy(this);
}

void CoinExplosion::Launch(CoinExplosionCoin* coin)
{
    coin->moveSpeed = 700;
    KXTween::FadeOut(coin, 0.1, 0.6, KXTween::EaseType_linear, 0);
}

void CoinExplosion::Update()
{
    // Nothing steers these coins, so each keeps the random heading that `Spray` gave it.
    for (CoinExplosionCoin* coin : std::as_const(coins))
        coin->Advance(coin->moveSpeed * GameLoop::DeltaTime());
}
