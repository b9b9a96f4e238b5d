#pragma once

// Haptic pulses, where the device has a motor and the player has not switched them off.
class HapticFeedbackController {
public:
    enum class FeedbackType {
        SelectionChange,
        ImpactLight,
        ImpactMedium,
        ImpactHeavy,
        Success,
        Warning,
        Failure,
        None
    };
    using enum FeedbackType;

    static bool IsSupported();
    static void Trigger(FeedbackType feedbackType);
    // The first at once, the others spaced in seconds.
    static void TriggerFeedbackMultipleTimes(FeedbackType type, int loopTimes, double delayBetweenTriggers);
};
