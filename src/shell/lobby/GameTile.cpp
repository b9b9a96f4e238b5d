/*
 * Turns a press on a lobby tile into a started game, an opened menu of hand counts or, for a few
 * special keys, a call to the shop or a promotion. A start first writes the number of hands to
 * TableState, because ModeSelection::StartGame reads it from there. All tiles share lastOpened,
 * through which a newly opened menu, a tap on the background and a switch of tabs find the menu to
 * close.
 */
#include "shell/lobby/GameTile.h"

#include "engine/modes/GameMode.h"
#include "foundation/core/HapticFeedbackController.h"
#include "platform/audio/Audio.h"
#include "shell/lobby/ModeSelection.h"
#include "shell/lobby/RecentlyPlayedModule.h"
#include "wallet/TableState.h"

namespace {

// Turns null by itself when the tile is destroyed. It stays set after a menu closes, so readers go
// through WithOpenMenu, which also checks that the menu is active.
QPointer<GameTile> lastOpened;

void PressFeedback()
{
    Audio::PlayClick();
    HapticFeedbackController::Trigger(HapticFeedbackController::SelectionChange);
}

} // namespace

GameTile* GameTile::WithOpenMenu()
{
    return lastOpened && lastOpened->multiMenuActive() ? lastOpened.data() : nullptr;
}

QString GameTile::ModeName() const
{
    const std::optional<GameModeType> mode = GameMode::FromPaytable(modeID);
    return mode ? GameMode::GetUpperCaseModeName(*mode) : QString();
}

void GameTile::ModeSelectedPressed()
{
    PressFeedback();
    if (!singleMode) {
        ShowMultiMenu();
        return;
    }
    TableState::isTournament = false;
    TableState::multiHands = 0;
    Require<ModeSelection>()->StartGame(modeID);
}

void GameTile::StartMultiGame(int hands)
{
    PressFeedback();
    TableState::multiHands = hands;
    Require<ModeSelection>()->StartGame(modeID);
}

void GameTile::ShowMultiMenu()
{
    if (GameTile* other = WithOpenMenu())
        other->HideMultiMenu(false);
    // Has to come after the call above: if this tile's own menu was already open, that call has
    // just started its closing timer, which would hide the menu again.
    menuClosing.Stop();
    lastOpened = this;
    multiMenuShown = true;
    multiMenuActive = true;
}

void GameTile::HideMultiMenu(bool skipAnimation)
{
    // A second close during the animation ends here, so the timer isn't restarted.
    if (!multiMenuActive())
        return;
    multiMenuActive = false;
    if (skipAnimation)
        multiMenuShown = false;
    else
        menuClosing = CallAfter(menuClosingSeconds, [this] { multiMenuShown = false; });
}

void GameTile::OnDisable()
{
    multiMenuActive = false;
    multiMenuShown = false;
}

void ModeSelectionButton::ModeSelectedPressed()
{
    static const QHash<QString, void (ModeSelection::*)()> SPECIAL_TILES{
        {FREE_COINS, &ModeSelection::OpenShop},
        {TARNWICK, &ModeSelection::OpenTwURL},
        {MORE_GAMES, &ModeSelection::OpenMoreGames},
    };
    // The key of an ordinary game isn't in the table, and value() then yields a null member
    // pointer.
    if (const auto open = SPECIAL_TILES.value(modeID)) {
        Audio::PlayClick();
        (Require<ModeSelection>()->*open)();
    } else {
        GameTile::ModeSelectedPressed();
    }
}

void RecentGameButton::Activate(int id)
{
    recentGameButtonID = id;
    SetupRecentModeModule();
}

void RecentGameButton::SetupRecentModeModule()
{
    const QList<GameModeType> modes = RecentlyPlayedModule::CurrentRecentModes();
    modeID = recentGameButtonID < modes.size() ? GameMode::GetPaytable(modes[recentGameButtonID]) : QString();
    singleMode = ModeSelection::singleModeIsActive;
    Q_EMIT modeIDChanged();
    Q_EMIT singleModeChanged();
    SetActive(!modeID.isEmpty());
}
