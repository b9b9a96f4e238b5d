#include "drive/Command.h"
#include "drive/Rig.h"
#include "progression/wheels/SpinningWheelOverlay.h"
#include "wallet/OpenScene.h"

namespace {

const Command COIN_WHEEL("coin-wheel", [](Rig& rig, const Line& line) {
    rig.RequireStarted();
    Require<SpinningWheelOverlay>()->Show(static_cast<qint64>(line.Number(0)), OpenScene::CashUpdateAction());
});

} // namespace
