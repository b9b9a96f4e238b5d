/*
 * Shows the pool and judges the stake by two conditions: a large enough stored denomination and
 * the maximum bet. The offline state and the verdict are taken when the strip is enabled and only
 * the amount follows each Update, so a change of stake needs another call of CheckIfQualified.
 */
#include "competition/jackpot/JackpotModuleMini.h"

#include "backend/session/PlayFabHandler.h"
#include "competition/jackpot/JackpotDataHandler.h"
#include "engine/paytables/Paytable.h"
#include "foundation/time/KXNetwork.h"
#include "shop/events/EventData.h"
#include "wallet/Denomination.h"
#include "wallet/OpenScene.h"

void JackpotModuleMini::OnEnable()
{
    betText = "Bet <color=yellow>" + JackpotDataHandler::QualifierLabel() + "</color> or more AND";
    backgroundImage = EventData::CurrentEventObjects().setCreditBackground;
    offline = !KXNetwork::InternetReachable || !PlayFabHandler::IsClientLoggedIn();
    CheckIfQualified();
    Update();
}

void JackpotModuleMini::Update()
{
    jackpotAmountText = JackpotDataHandler::PoolText(JackpotDataHandler::CurrentJackpotValue);
}

void JackpotModuleMini::CheckIfQualified()
{
    const OpenTable* table = OpenTable::Current();
    denominationQualifies = Denomination::Stored() >= JackpotDataHandler::QualifierCoins();
    // Without an open table the bet does not qualify.
    betQualifies = table && table->BetNumber() == PaytableRow::MAX_BET;
    isQualifiedText = denominationQualifies && betQualifies ? "You qualify!" : "<color=red>You do NOT qualify!</color>";
}
