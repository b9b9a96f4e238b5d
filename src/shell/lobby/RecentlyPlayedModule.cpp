/*
 * Fills the drawer of recently played games and slides it in and out. Setup runs when the
 * component is enabled and at each change of tab: it gives every slot its entry and shuts the
 * drawer. A press then animates towards the opposite state, and SetupForState settles the final
 * values for both paths.
 */
#include "shell/lobby/RecentlyPlayedModule.h"

#include "engine/modes/GameMode.h"
#include "foundation/tween/LerpHelper.h"
#include "platform/audio/Audio.h"
#include "shell/lobby/ModeSelection.h"

namespace {

using ModuleState = RecentlyPlayedModule::ModuleState;
using enum ModuleState;

constexpr double SLIDE_SECONDS = 0.3;
constexpr double REST_SECONDS = 0.1;

// Inactive and Closed share -900, so a drawer without games rests where a shut one does.
double XPosition(ModuleState state)
{
    return state == FourModulesActive ? 0 : state == TwoModulesActive ? -430 : -900;
}

bool IsOpen(ModuleState state)
{
    return state == TwoModulesActive || state == FourModulesActive;
}

// The index in the recent list for each slot. The newest games take the leftmost column that is out.
QList<int> SlotEntries(qsizetype recentCount)
{
    if (recentCount < 2)
        return {};
    // Slots 0 and 1 come out first. With three recent games they show entries 0 and 1; with five
    // they show 2 and 3, and the newest two go to slots 2 and 3.
    return recentCount < 4 ? QList{0, 1} : QList{2, 3, 0, 1};
}

} // namespace

QList<GameModeType> RecentlyPlayedModule::CurrentRecentModes()
{
    return ModeSelection::singleModeIsActive ? GameMode::RecentGameModesSingle() : GameMode::RecentGameModesMulti();
}

void RecentlyPlayedModule::OnEnable()
{
    ModeSelection::OnModeChanged.AddListener(this, &RecentlyPlayedModule::Setup);
    // The lobby has chosen its first tab by now.
    Setup();
}

void RecentlyPlayedModule::OnDisable()
{
    ModeSelection::OnModeChanged.RemoveListeners(this);
}

void RecentlyPlayedModule::Setup()
{
    // A slide still under way would otherwise finish later and put its own state over the one set
    // here.
    StopAllRoutines();
    const int recentCount = static_cast<int>(CurrentRecentModes().size());
    const QList<int> entries = SlotEntries(recentCount);
    // A spare slot gets an index beyond the list, which empties it of the other tab's game and hides it.
    for (qsizetype slot = 0; slot < recentModules.size(); ++slot)
        recentModules[slot]->Activate(entries.value(slot, recentCount));
    SetupForState(entries.isEmpty() ? Inactive : Closed);
}

void RecentlyPlayedModule::ModuleButtonPressed()
{
    Audio::PlayClick();
    Require<ModeSelection>()->HideButtonMultiMenuPressed();
    // With four slots, three recent games open only the first two, in step with SlotEntries.
    const ModuleState open = CurrentRecentModes().size() < recentModules.size() ? TwoModulesActive : FourModulesActive;
    StartRoutine(AnimateModules(SLIDE_SECONDS, expanded() ? Closed : open));
}

void RecentlyPlayedModule::SetupForState(ModuleState state)
{
    available = state != Inactive;
    backgroundX = XPosition(state);
    expanded = IsOpen(state);
    slotsShown = IsOpen(state);
    moving = false;
}

Routine RecentlyPlayedModule::AnimateModules(double animationTime, ModuleState state)
{
    moving = true;
    // Set for closing as well, so the slots stay visible while they slide away; SetupForState
    // hides them at the end.
    slotsShown = true;
    expanded = IsOpen(state);
    // Captures the starting position by value, because backgroundX changes during the slide.
    // Halfway from -900 to -430 is -665.
    const auto slide = [this, from = backgroundX(), to = XPosition(state)](double t) {
        backgroundX = LerpHelper::Lerp(from, to, t);
    };
    Routine sliding = LerpHelper::Interpolate(animationTime, QEasingCurve(QEasingCurve::OutQuad), slide);
    co_await sliding;
    co_await Seconds(REST_SECONDS);
    SetupForState(state);
}
