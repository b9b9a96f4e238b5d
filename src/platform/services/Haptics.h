/*
 * Lets the game ask for a vibration by its kind, through whichever implementation is installed.
 */
#pragma once

#include "platform/services/Service.h"

enum class HapticPulse { SelectionChange, ImpactLight, ImpactMedium, ImpactHeavy, Success, Warning, Failure };

// The device's vibration motor.
class Haptics : public Service<Haptics> {
public:
    virtual bool IsSupported() const = 0;
    virtual void Pulse(HapticPulse pulse) = 0;
};
