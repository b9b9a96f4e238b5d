/*
 * Scrolls a fixed ring of items from right to left across the track. Setup builds the ring once,
 * from the first list, and spreads the first items over the track; from then on Update starts the
 * next one when the current one has left room for it. Later lists change only the texts, and each
 * item swaps its own once it is out of sight.
 */
#include "competition/jackpot/JackpotWinnerTicker.h"

#include "foundation/layout/LayoutAdapters.h"
#include "platform/scene/QuickInternals.h"
#include "platform/scene/Stage.h"
#include "platform/ui/RichText.h"

namespace {

constexpr qsizetype NUMBER_OF_WINNERS = 3;
constexpr int PASSES = 2;
constexpr double ITEM_DISTANCE = 50;
constexpr double UNITS_PER_SECOND = 90;

} // namespace

void JackpotWinnerTickerItem::ShowWinner(const JackpotWinnerData& winner)
{
    avatarID = winner.avatarID;
    winnerText =
        QString("%1 won <color=yellow>%2</color> <color=#aaaaaa>(%3)</color>")
            .arg(RichText::Escape(winner.playerName), winner.winAmountDollarString(), winner.GetTimeSpanString());
}

void JackpotWinnerTickerItem::StartMoving(double alreadyTravelled)
{
    travelled = alreadyTravelled;
    moving = true;
}

void JackpotWinnerTickerItem::Update()
{
    const double tickerWidth = parentItem()->width();
    if (moving)
        travelled += UNITS_PER_SECOND * GameLoop::DeltaTime();
    // Its right edge has passed the ticker's left one: in a ticker 1000 wide, an item 200 wide is
    // at x = -200 after 1200 units. Going back to 0 parks it beyond the right edge again.
    if (travelled >= tickerWidth + width()) {
        travelled = 0;
        moving = false;
        if (const auto winner = std::exchange(nextWinner, std::nullopt))
            ShowWinner(*winner);
    }
    setX(tickerWidth - travelled);
}

void JackpotWinnerTicker::OnStart()
{
    UpdateWinners();
    JackpotWinners::onGetLatestWinnersData.AddListener(this, &JackpotWinnerTicker::UpdateWinners);
}

void JackpotWinnerTicker::Update()
{
    if (!setupDone || allItemsList[nextItemID]->IsMoving())
        return;
    // An item 200 wide lets the next one follow after 250 units, which leaves a gap of 50.
    if (!currentItem->IsMoving() || currentItem->Travelled() >= currentItem->width() + ITEM_DISTANCE)
        MoveNextItem();
}

void JackpotWinnerTicker::UpdateWinners()
{
    if (!JackpotWinners::latestWinnersData)
        return;
    if (!setupDone) {
        Setup();
        return;
    }
    const QList<JackpotWinnerData>& winners = *JackpotWinners::latestWinnersData;
    const qsizetype passLength = allItemsList.size() / PASSES;
    for (qsizetype i = 0; i < allItemsList.size(); ++i) {
        // Place 0 of each pass is the title, which gives -1 and is left alone. With three winners
        // a pass has four places, so item 5 gives 5 % 4 - 1 = 0, the newest winner.
        if (const qsizetype winner = i % passLength - 1; winner >= 0 && winner < winners.size())
            allItemsList[i]->UpdateWinnerData(winners[winner]);
    }
}

void JackpotWinnerTicker::Setup()
{
    setupDone = true;
    const QList<JackpotWinnerData> winners = JackpotWinners::latestWinnersData->mid(0, NUMBER_OF_WINNERS);
    for (int pass = 0; pass < PASSES; ++pass) {
        AddItem()->winnerText = "RUDO VIDADER WINNERS";
        for (const JackpotWinnerData& winner : winners)
            AddItem()->ShowWinner(winner);
    }
    // The loop below needs the items' widths, which depend on the texts just set.
    RunLayouts(Stage::Window());

    // It begins filled, from near its left edge.
    double travelled = track->width() - (IPhoneXResize::IsLargeScreen() ? 300 : 200);
    do {
        // On a track 1000 wide and a small screen the first item starts at 800, so at x = 200. If
        // it is 300 wide, the second starts at 450, so at x = 550, right after the gap.
        MoveNextItem(std::max(travelled, 0.0));
        travelled -= currentItem->width() + ITEM_DISTANCE;
    } while (travelled > 0 && nextItemID != 0);
}

JackpotWinnerTickerItem* JackpotWinnerTicker::AddItem()
{
    QQuickItem* item =
        Stage::Instantiate(Stage::View("Competition", "JackpotWinnerTickerItemView"), track, {{"x", track->width()}});
    return allItemsList.emplace_back(static_cast<JackpotWinnerTickerItem*>(item));
}

void JackpotWinnerTicker::MoveNextItem(double alreadyTravelled)
{
    currentItem = allItemsList[nextItemID];
    currentItem->StartMoving(alreadyTravelled);
    nextItemID = (nextItemID + 1) % allItemsList.size();
}
