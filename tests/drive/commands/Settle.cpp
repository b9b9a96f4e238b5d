#include "drive/Command.h"
#include "drive/Rig.h"
#include "drive/Screen.h"
#include "platform/scene/Popup.h"

namespace {

constexpr double QUIET_SECONDS = 3;
constexpr double LOOK_SECONDS = 0.25;
constexpr double LONGEST_SECONDS = 240;

// The controls that take a popup a step towards its end without spending anything, the best first.
constexpr std::array WAYS_OUT{
    "spinButton", "skipButton", "collectButton", "claimButton", "continueButton", "okButton", "closeButton",
};

// Popups on which the above would do too much, or which have none of them. A null control is the back key.
const QHash<QString, const char*> OWN_WAYS_OUT{
    {"UIBonusPopup", "closeButton"},
    {"DoubleUpPopup", "closeButton"},
    {"UIGoalsPopup", nullptr},
    // The question of which save to keep closes only on a choice; keeping this device's game loses nothing.
    {"SyncConflictPopup", "useLocalButton"},
};

bool TryTap(Rig& rig, Popup* popup, const char* name)
{
    for (QQuickItem* control : Screen::Find({name}, popup)) {
        if (const std::optional<QPointF> place = Screen::Reach(control)) {
            Screen::Tap(rig, *place);
            return true;
        }
    }
    return false;
}

void Dismiss(Rig& rig, Popup* popup)
{
    const auto tap = [&](const char* name) { return name && TryTap(rig, popup, name); };
    const auto own = OWN_WAYS_OUT.find(popup->objectName());
    if (!(own != OWN_WAYS_OUT.end() ? tap(*own) : std::ranges::any_of(WAYS_OUT, tap)))
        Screen::Key(Qt::Key_Escape);
}

const Command SETTLE("settle", [](Rig& rig, const Line&) {
    for (double spent = 0; rig.RunUntil(Popup::Front, QUIET_SECONDS); spent += LOOK_SECONDS) {
        if (spent > LONGEST_SECONDS)
            throw JourneyFailure(Popup::Front()->objectName() + " does not close");
        rig.RunSeconds(LOOK_SECONDS);
        if (Popup* front = Popup::Front())
            Dismiss(rig, front);
    }
});

} // namespace
