#include "drive/Ledger.h"

#include "backend/identity/PlayFabUserData.h"
#include "backend/session/PlayFabHandler.h"
#include "competition/tournament/TournamentHandler.h"
#include "drive/Line.h"
#include "drive/Rig.h"
#include "foundation/PlayerPrefKeys.h"
#include "platform/storage/Prefs.h"
#include "platform/text/Format.h"
#include "wallet/CoinHandler.h"
#include "wallet/TableState.h"
#include "wallet/rewards/UIGotCoinsPopup.h"

#include <QPointer>
#include <QRegularExpression>

Ledger::Ledger(Rig& rig)
    : expected(CoinHandler::currentCoins), player(PlayFabUserData::PlayFabID()),
      lastPaidRound(Prefs::GetString(PlayerPrefKeys::PaidTournamentRound))
{
    const auto staked = [this](double coins) {
        if (!TableState::isTournament)
            Enter("stakes", -coins);
    };
    const auto won = [this](double coins) { Enter("wins", coins); };
    GameCoreState::OnDidBet.AddListener(this, staked);
    GameCoreMultiState::OnDidBet.AddListener(this, staked);
    GameCoreState::OnDidWin.AddListener(this, won);
    GameCoreMultiState::OnDidWin.AddListener(this, won);

    // Each presentation shows its pile anew, also one that cuts another short.
    // Once the scene is torn down, which a journey that keeps the account to its end sees, there is nothing to enter.
    QPointer<UIGotCoinsPopup> popup = Require<UIGotCoinsPopup>();
    QQuickItem* pile = popup->animationHolder;
    connect(pile, &QQuickItem::visibleChanged, this, [this, popup, pile] {
        if (popup && pile->isVisible())
            EnterGrant(popup);
    });
    rig.OnFrameStepped.AddListener(this, &Ledger::WatchFrame);
}

void Ledger::Audit()
{
    wallet = CoinHandler::currentCoins;
    const QString stored = Prefs::GetString(PlayerPrefKeys::Coins);
    if (std::floor(Format::ParseDouble(stored).value_or(-1)) != std::floor(wallet))
        throw JourneyFailure(QString("the wallet holds %1, but %2 is stored").arg(Format::G17(wallet), stored));
    if (!saveReplaced && std::abs(wallet - expected) >= tolerance) {
        throw JourneyFailure(QString("the wallet holds %1, not %2, after %3")
                                 .arg(Format::G17(wallet), Format::G17(expected), entries.join(", ")));
    }
    expected = wallet;
    tolerance = 1;
    saveReplaced = false;
    entries.clear();
}

QString Ledger::Summary() const
{
    QStringList parts;
    for (const char* kind : {"stakes", "wins", "grants", "fees"})
        parts.append(QString("%1 %2").arg(counts[kind]).arg(kind));
    return parts.join(", ");
}

void Ledger::Enter(const QString& kind, double coins)
{
    expected += coins;
    entries.append(kind + ' ' + Format::G17(coins));
    ++counts[kind];
}

void Ledger::EnterGrant(const UIGotCoinsPopup* popup)
{
    static const QRegularExpression AMOUNT("([0-9,]+)<sprite");
    auto amounts = AMOUNT.globalMatch(popup->balanceText);
    const double before = *Format::ParseDouble(amounts.next().captured(1));
    Enter("grants", *Format::ParseDouble(amounts.next().captured(1)) - before);
    ++tolerance;
}

void Ledger::WatchFrame()
{
    const QString now = PlayFabUserData::PlayFabID();
    saveReplaced |= PlayFabHandler::hasConflictToResolve || (!now.isEmpty() && std::exchange(player, now) != now);

    // A fee is one of the tournament's prices, taken in the frame in which the game records the round that the player
    // holds as paid for. That is not always the frame in which the round arrives: a reload, such as the one on coming
    // back to the front, can bring the round that the server has just started before the start's own reply, which is
    // the one that pays. A second fee for the same round changes no record, and so fails the audit.
    const double paid = std::exchange(wallet, CoinHandler::currentCoins) - CoinHandler::currentCoins;
    const QString paidRound = Prefs::GetString(PlayerPrefKeys::PaidTournamentRound);
    const bool newlyPaid = std::exchange(lastPaidRound, paidRound) != paidRound &&
                           paidRound == Format::G17(TournamentHandler::tournamentPlayerData.endDate);
    if (newlyPaid && paid > 0 && TournamentHandler::tournamentData.entryCosts.contains(qRound(paid)))
        Enter("fees", -paid);
}
