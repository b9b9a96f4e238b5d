#pragma once

#include "platform/core/Callback.h"

#include <limits>

class QQuickItem;
struct KXTweenObject;

// Tweens of an item's position, scale, rotation and opacity, on game time. A tween runs until it ends, is stopped or
// its item dies. Tweens run side by side; where two drive the same axis, the one that began later takes it over.
//
// The values are Qt's: a position is the item's `x` and `y` (so it must not be anchored), y grows downwards, and
// the angle z turns clockwise, in degrees. The z of a position or scale is ignored.
namespace KXTween {

// Marks a value that the tween leaves alone.
inline constexpr double NONE = std::numeric_limits<float>::lowest();

inline constexpr auto EaseType_easeInQuad = "easeInQuad";
inline constexpr auto EaseType_easeOutQuad = "easeOutQuad";
inline constexpr auto EaseType_easeInOutQuad = "easeInOutQuad";
inline constexpr auto EaseType_easeInCubic = "easeInCubic";
inline constexpr auto EaseType_easeOutCubic = "easeOutCubic";
inline constexpr auto EaseType_easeInOutCubic = "easeInOutCubic";
inline constexpr auto EaseType_easeInQuart = "easeInQuart";
inline constexpr auto EaseType_easeOutQuart = "easeOutQuart";
inline constexpr auto EaseType_easeInOutQuart = "easeInOutQuart";
inline constexpr auto EaseType_easeInQuint = "easeInQuint";
inline constexpr auto EaseType_easeOutQuint = "easeOutQuint";
inline constexpr auto EaseType_easeInOutQuint = "easeInOutQuint";
inline constexpr auto EaseType_easeInSine = "easeInSine";
inline constexpr auto EaseType_easeOutSine = "easeOutSine";
inline constexpr auto EaseType_easeInOutSine = "easeInOutSine";
inline constexpr auto EaseType_easeInExpo = "easeInExpo";
inline constexpr auto EaseType_easeOutExpo = "easeOutExpo";
inline constexpr auto EaseType_easeInOutExpo = "easeInOutExpo";
inline constexpr auto EaseType_easeInCirc = "easeInCirc";
inline constexpr auto EaseType_easeOutCirc = "easeOutCirc";
inline constexpr auto EaseType_easeInOutCirc = "easeInOutCirc";
inline constexpr auto EaseType_linear = "linear";
inline constexpr auto EaseType_spring = "spring";
inline constexpr auto EaseType_easeInBounce = "easeInBounce";
inline constexpr auto EaseType_easeOutBounce = "easeOutBounce";
inline constexpr auto EaseType_easeInOutBounce = "easeInOutBounce";
inline constexpr auto EaseType_easeInBack = "easeInBack";
inline constexpr auto EaseType_easeOutBack = "easeOutBack";
inline constexpr auto EaseType_easeInOutBack = "easeInOutBack";
inline constexpr auto EaseType_easeInElastic = "easeInElastic";
inline constexpr auto EaseType_easeOutElastic = "easeOutElastic";
inline constexpr auto EaseType_easeInOutElastic = "easeInOutElastic";

// "From" jumps to the values and returns to the present ones. "By" adds them, or for a scale multiplies by them.
void MoveTo(QQuickItem* target, const KXTweenObject& tween);
void MoveFrom(QQuickItem* target, const KXTweenObject& tween);
void MoveBy(QQuickItem* target, const KXTweenObject& tween);
void ScaleTo(QQuickItem* target, const KXTweenObject& tween);
void ScaleFrom(QQuickItem* target, const KXTweenObject& tween);
void ScaleBy(QQuickItem* target, const KXTweenObject& tween);
void RotateTo(QQuickItem* target, const KXTweenObject& tween);
void RotateFrom(QQuickItem* target, const KXTweenObject& tween);
void RotateBy(QQuickItem* target, const KXTweenObject& tween);
void FadeTo(QQuickItem* target, const KXTweenObject& tween);
void FadeFrom(QQuickItem* target, const KXTweenObject& tween);

void ScaleIn(QQuickItem* target, double time, double delay, const QString& easeType);
void ScaleOut(QQuickItem* target, double time, double delay, const QString& easeType);
// Both fade to `alpha`.
void FadeIn(QQuickItem* target, double time, double delay, const QString& easeType, double alpha);
void FadeOut(QQuickItem* target, double time, double delay, const QString& easeType, double alpha);

void Stop(QQuickItem* target, bool stopTweenOnChildren = false);

} // namespace KXTween

struct KXTweenObject {
    KXTweenObject() = default;
    KXTweenObject(double x, double y, double z, double time, double delay, QString easeType, bool islocal = true)
        : time(time), delay(delay), easeType(std::move(easeType)), x(x), y(y), z(z), islocal(islocal)
    {}

    double time = 0;
    double delay = 0;
    QString easeType;
    double x = KXTween::NONE;
    double y = KXTween::NONE;
    double z = KXTween::NONE;
    double alpha = KXTween::NONE;
    // Whether a position is in the parent's space or the stage's.
    bool islocal = true;
    Action onstart;
    Action onupdate;
    Action oncomplete;
};
