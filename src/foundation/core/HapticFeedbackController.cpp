/*
 * Casts a feedback type to the platform's pulse by its number, once the player's switch and the
 * device allow it.
 */
#include "foundation/core/HapticFeedbackController.h"

#include "foundation/PlayerPrefKeys.h"
#include "foundation/core/RoutineHelper.h"
#include "foundation/text/NumberExtensions.h"
#include "platform/services/Haptics.h"
#include "platform/storage/Prefs.h"

// `Trigger` casts between the two enums, so a new or moved value needs the same place in both.
static_assert(static_cast<int>(HapticFeedbackController::Failure) == static_cast<int>(HapticPulse::Failure));

bool HapticFeedbackController::IsSupported()
{
    return Haptics::Get().IsSupported();
}

void HapticFeedbackController::Trigger(FeedbackType feedbackType)
{
    const bool switchedOff = IntExtension::Bool(Prefs::GetInt(PlayerPrefKeys::HapticsDeactive));
    if (feedbackType != None && !switchedOff && IsSupported())
        Haptics::Get().Pulse(static_cast<HapticPulse>(feedbackType));
}

void HapticFeedbackController::TriggerFeedbackMultipleTimes(FeedbackType type, int loopTimes,
                                                            double delayBetweenTriggers)
{
    if (loopTimes > 0)
        Trigger(type);
    // Three times with a delay of 0.2 gives pulses now, at 0.2 s and at 0.4 s. Each checks the
    // switch again when it fires.
    for (int i = 1; i < loopTimes; ++i)
        RoutineHelper::instance()->CallAfter(i * delayBetweenTriggers, [type] { Trigger(type); });
}
