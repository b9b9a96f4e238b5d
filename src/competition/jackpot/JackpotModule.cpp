/*
 * Fills the lobby tile from the live event's skin and the shared pool, and turns it over to the
 * winners popup. Init sets what changes with the event or the qualifier, while Update rewrites
 * only the amount as the pool glides. The manager runs Init again whenever the connection comes or
 * goes.
 */
#include "competition/jackpot/JackpotModule.h"

#include "backend/session/PlayFabHandler.h"
#include "competition/jackpot/JackpotDataHandler.h"
#include "competition/jackpot/JackpotWinnersPopup.h"
#include "foundation/time/KXNetwork.h"
#include "platform/audio/Audio.h"
#include "platform/text/Format.h"
#include "shop/events/EventData.h"

namespace {

constexpr int NEW_YEAR = 3;
constexpr int INDEPENDENCE_DAY = 11;
constexpr double FAKE_COINS = 1'000'000;

} // namespace

void JackpotModule::Init()
{
    skin = EventData::CurrentEventObjects();
    infoText2 = QString("To qualify, Bet <color=%1> %2</color> or more and <color=%1>5 Credits</color> per Hand.")
                    .arg(skin->moduleInfo2TextColor2.name().toUpper(), JackpotDataHandler::QualifierLabel());
    const double minimum = debugFake10000 ? FAKE_COINS : PlayFabHandler::jackpotResetValue;
    // Coins become whole dollars: 1,000,000 / 100 gives "Minimum WIN: $10,000".
    resetInfoText = skin->eventID > 0 ? "Minimum WIN: $" + Format::N0(Format::RoundHalfEven(minimum / 100)) : "";
    fireworks = skin->eventID == NEW_YEAR || skin->eventID == INDEPENDENCE_DAY;
    Update();
}

void JackpotModule::Update()
{
    jackpotAmountText =
        JackpotDataHandler::PoolText(JackpotDataHandler::CurrentJackpotValue + (debugFake10000 ? FAKE_COINS : 0));
}

void JackpotModuleManager::UpdateJackpotModuleStyle()
{
    offline = !KXNetwork::InternetReachable;
    jackpotModule->Init();
    jackpotModule->SetActive(!offline);
}

void JackpotModuleManager::Update()
{
    // The two are opposites while the tile is up to date. Being equal means that the connection
    // has changed: not offline and not reachable is a fresh loss.
    if (offline == KXNetwork::InternetReachable)
        UpdateJackpotModuleStyle();
}

void JackpotModuleManager::SeeWinnersPressed()
{
    Audio::PlayClick();
    auto* screen = Require<JackpotWinnersPopup>();
    flip->Open(screen, {screen, &JackpotWinnersPopup::ShowContent});
}

void JackpotModuleManager::ResetJackpotModule()
{
    flip->Close();
}
