/*
 * Opens the coin wheel for a journey and checks what a wheel's win left in the stored preferences.
 */
#include "drive/Command.h"
#include "drive/Rig.h"
#include "platform/storage/Prefs.h"
#include "platform/text/Format.h"
#include "progression/wheels/DailyBonusWheelOverlay.h"
#include "progression/wheels/SpinningWheelOverlay.h"
#include "wallet/OpenScene.h"

namespace {

const Command COIN_WHEEL("coin-wheel", [](Rig& rig, const Line& line) {
    rig.RequireStarted();
    Require<SpinningWheelOverlay>()->Show(static_cast<qint64>(line.Number(0)), OpenScene::CashUpdateAction());
});

const Command WON("won", [](Rig& rig, const Line& line) {
    rig.RequireStarted();
    const WheelAnimation* wheel = line.Text(0) == "daily" ? Require<DailyBonusWheelOverlay>()->wheelAnimation
                                                          : Require<SpinningWheelOverlay>()->wheelAnimation;
    // With a win of 300 and a third word of 1000, the stored text must equal the formatted 1300.
    // The comparison is between strings, so another spelling of the same number fails.
    const QString expected = Format::Double(wheel->WinCoins() + line.Number(2));
    if (const QString stored = Prefs::GetString(line.Text(1)); stored != expected)
        throw JourneyFailure(line.Text(1) + " holds " + stored + ", not " + expected);
});

} // namespace
