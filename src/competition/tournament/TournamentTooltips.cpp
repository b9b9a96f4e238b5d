/*
 * Fills the tournament screen's tooltips from the static tournament data each time one opens. Show
 * toggles the component and, on opening, runs the virtual Init, in which a subclass builds the
 * text or rows that its view displays.
 */
#include "competition/tournament/TournamentTooltips.h"

#include "competition/tournament/TournamentHandler.h"
#include "competition/tournament/TournamentPopup.h"
#include "platform/audio/Audio.h"
#include "platform/text/Format.h"

namespace {

constexpr int MOST_BRACKETS = 9;

} // namespace

void TournamentTooltip::Show()
{
    SetActive(!ActiveSelf());
    if (ActiveSelf())
        Init();
}

void TournamentTooltip::OnCloseButtonPressed()
{
    Audio::PlayClick();
    SetItemActive(infoTapArea, false);
    Hide();
}

void TournamentTooltipGameMode::Init()
{
    gameModeNameText = TournamentHandler::tournamentData.gameModeName;
    if (const std::optional<Paytable> known = Paytable::FromKey(TournamentHandler::GetGameModeID()))
        paytable = known;
    // With no paytable from this call or an earlier one there is nothing to list, so the tooltip
    // closes again at once.
    if (!paytable) {
        Hide();
        return;
    }
    QVariantList hands;
    for (const PaytableRow& row : paytable->rows)
        hands.append(QVariantMap{{"name", row.cc.GetName()}, {"value", row.PayColumn(PaytableRow::MAX_BET)}});
    lines = hands;
}

void TournamentTooltipPrizepool::Init()
{
    // The server places a player without a round below everyone else: that is no rank of theirs.
    const int ownRank =
        TournamentHandler::tournamentPlayerData.HasPlayed() ? TournamentPopup::loadedPlayerLeaderboardPos + 1 : 0;
    const QList<PrizeBracket> table = TournamentHandler::tournamentData.prizeTable.mid(0, MOST_BRACKETS);
    QVariantList brackets;
    for (qsizetype i = 0; i < table.size(); ++i) {
        const qint64 last = table[i].lastRank;
        // A bracket stores just its last rank, so it starts one past the bracket before: last
        // ranks 1, 2 and 5 give "Rank 1", "Rank 2" and "Rank 3-5".
        const qint64 first = i == 0 ? last : table[i - 1].lastRank + qint64{1};
        const bool own = ownRank >= first && ownRank <= last;
        const QString label = first == last ? QString("Rank %1").arg(last) : QString("Rank %1-%2").arg(first).arg(last);
        brackets.append(QVariantMap{{"name", own ? "<color=#ffffff><u><b>" + label + "</b></u></color>" : label},
                                    {"value", Format::Coins(table[i].prize)},
                                    {"own", own}});
    }
    lines = brackets;
}

void TournamentTooltipSchedule::Init()
{
    // The text spells a line break as a backslash and an n. An empty one leaves the current body
    // in place.
    if (QString text = TournamentHandler::tournamentScheduleText; !text.isEmpty())
        bodyText = text.replace("\\n", "\n");
}
