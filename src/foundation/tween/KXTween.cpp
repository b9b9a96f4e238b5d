/*
 * Animates an item's position, scale, rotation or opacity. The public functions pick a property
 * and a mode and create a Tween as a child of the item; its routine waits out the delay, reads the
 * starting values, settles the goals and then writes blended values step by step. An axis whose
 * goal is NONE is left alone. The same marker lets a later tween take axes from an earlier one and
 * makes an ended tween harmless.
 */
#include "foundation/tween/KXTween.h"

#include "foundation/core/RoutineHelper.h"
#include "foundation/tween/AxisTransform.h"
#include "foundation/tween/LerpHelper.h"
#include "platform/scene/Stage.h"

#include <numbers>

namespace KXTween {
namespace {

enum class Property { Position, Scale, Rotation, Alpha };
// To ends at the given values, From starts at them and ends where the item was, and By treats them
// as a change from the starting values.
enum class Mode { To, From, By };
using Axes = std::array<double, 3>;

// Rushes to the end and swings about it ever less.
qreal Spring(qreal t)
{
    // Both ends are exact: t = 0 gives 1 - 1 * 1 = 0, and at t = 1 the cubed factor is 0, which
    // leaves 1. At t = 2/7 the cosine is -1, so the result is 1 + (5/7)^3, about 1.36, an
    // overshoot.
    return 1 - std::pow(1 - t, 3) * std::cos(3.5 * std::numbers::pi * t);
}

// No name, or an unknown one, is linear.
QEasingCurve CurveNamed(const QString& easeType)
{
    static const QHash<QString, QEasingCurve::Type> TYPES{
        {EaseType_easeInQuad, QEasingCurve::InQuad},         {EaseType_easeOutQuad, QEasingCurve::OutQuad},
        {EaseType_easeInOutQuad, QEasingCurve::InOutQuad},   {EaseType_easeInCubic, QEasingCurve::InCubic},
        {EaseType_easeOutCubic, QEasingCurve::OutCubic},     {EaseType_easeInOutCubic, QEasingCurve::InOutCubic},
        {EaseType_easeInQuart, QEasingCurve::InQuart},       {EaseType_easeOutQuart, QEasingCurve::OutQuart},
        {EaseType_easeInOutQuart, QEasingCurve::InOutQuart}, {EaseType_easeInQuint, QEasingCurve::InQuint},
        {EaseType_easeOutQuint, QEasingCurve::OutQuint},     {EaseType_easeInOutQuint, QEasingCurve::InOutQuint},
        {EaseType_easeInSine, QEasingCurve::InSine},         {EaseType_easeOutSine, QEasingCurve::OutSine},
        {EaseType_easeInOutSine, QEasingCurve::InOutSine},   {EaseType_easeInExpo, QEasingCurve::InExpo},
        {EaseType_easeOutExpo, QEasingCurve::OutExpo},       {EaseType_easeInOutExpo, QEasingCurve::InOutExpo},
        {EaseType_easeInCirc, QEasingCurve::InCirc},         {EaseType_easeOutCirc, QEasingCurve::OutCirc},
        {EaseType_easeInOutCirc, QEasingCurve::InOutCirc},   {EaseType_easeInBounce, QEasingCurve::InBounce},
        {EaseType_easeOutBounce, QEasingCurve::OutBounce},   {EaseType_easeInOutBounce, QEasingCurve::InOutBounce},
        {EaseType_easeInBack, QEasingCurve::InBack},         {EaseType_easeOutBack, QEasingCurve::OutBack},
        {EaseType_easeInOutBack, QEasingCurve::InOutBack},   {EaseType_easeInElastic, QEasingCurve::InElastic},
        {EaseType_easeOutElastic, QEasingCurve::OutElastic}, {EaseType_easeInOutElastic, QEasingCurve::InOutElastic},
    };
    QEasingCurve curve(TYPES.value(easeType, QEasingCurve::Linear));
    // Qt has no built-in spring type, so this name is missing from the table and gets its own
    // function.
    if (easeType == EaseType_spring)
        curve.setCustomType(Spring);
    return curve;
}

// Axes the property does not use come back as 0. Scale and position use the first two, rotation
// holds the x tilt, the y tilt and the flat turn, and opacity uses the first. Write expects the
// same layout.
Axes Read(QQuickItem* item, Property property, bool local)
{
    switch (property) {
    case Property::Position: {
        // An item's position is in its parent's coordinates, so the mapping starts from the
        // parent. A tween that is not local therefore needs an item with a parent.
        const QPointF place =
            local ? item->position() : item->parentItem()->mapToItem(Stage::PersistentLayer(), item->position());
        return {place.x(), place.y()};
    }
    case Property::Scale: {
        const QPointF scale = AxisTransform::Scale(item);
        return {scale.x(), scale.y()};
    }
    case Property::Rotation: {
        const QPointF tilt = AxisTransform::Tilt(item);
        return {tilt.x(), tilt.y(), item->rotation()};
    }
    case Property::Alpha:
        break;
    }
    return {item->opacity()};
}

void Write(QQuickItem* item, Property property, bool local, const Axes& values)
{
    const QPointF xy(values[0], values[1]);
    switch (property) {
    case Property::Position:
        item->setPosition(local ? xy : item->parentItem()->mapFromItem(Stage::PersistentLayer(), xy));
        break;
    case Property::Scale:
        AxisTransform::SetScale(item, xy);
        break;
    case Property::Rotation:
        AxisTransform::SetTilt(item, xy);
        item->setRotation(values[2]);
        break;
    case Property::Alpha:
        item->setOpacity(values[0]);
        break;
    }
}

// NONE has to be a large negative number: any value of smaller magnitude counts as given, and NONE
// itself does not. Zero is thus a real goal.
bool IsGiven(double value)
{
    return std::abs(value) < -NONE;
}

// One tween. It is a child of its item, and so ends with it.
class Tween : public QObject {
public:
    Tween(QQuickItem* item, Property property, Mode mode, const KXTweenObject& record)
        : QObject(item), item(item), property(property), mode(mode), record(record),
          goal(property == Property::Alpha ? Axes{record.alpha, NONE, NONE} : Axes{record.x, record.y, record.z})
    {
        // Puts the item at the given values at once, before any delay, and makes its former values
        // the goal. For an item at x = 10, a From of 50 jumps to 50 and later moves back to 10.
        // The present values must be read first, because Show overwrites them.
        if (mode == Mode::From) {
            const Axes present = Read(item, property, record.islocal);
            Show(goal, 0);
            for (size_t axis = 0; axis < goal.size(); ++axis) {
                if (IsGiven(goal[axis]))
                    goal[axis] = present[axis];
            }
        }
    }
    // The routine is started globally and does not end with the item by itself; without this it
    // would go on using a destroyed tween.
    ~Tween() override { routine.Stop(); }

    // The class has no Q_OBJECT, so qobject_cast and findChildren cannot single it out. The list
    // also holds tweens still in their delay and ended ones awaiting deletion.
    static QList<Tween*> Of(QQuickItem* item)
    {
        QList<Tween*> tweens;
        for (QObject* child : item->children()) {
            if (auto* tween = dynamic_cast<Tween*>(child))
                tweens.append(tween);
        }
        return tweens;
    }

    void Start() { routine = RoutineHelper::StartGlobalRoutine(Run()); }

    // Deleted later, since a tween's own callback may be what stops it.
    void End()
    {
        // When one of the tween's own callbacks leads here, the code after that callback can still
        // run. The flag and the emptied goals keep it from moving the item or calling further
        // callbacks.
        ended = true;
        goal.fill(NONE);
        routine.Stop();
        deleteLater();
    }

private:
    Routine Run()
    {
        if (record.delay > 0)
            co_await Seconds(record.delay);
        // Read after the delay, so the motion starts from where the item is by then.
        const Axes from = Read(item, property, record.islocal);
        // Earlier tweens lose their axes only now, and so keep moving the item during this one's
        // delay.
        TakeOverAxes(from);
        record.onstart();
        Routine motion = LerpHelper::Interpolate(record.time, CurveNamed(record.easeType), [&](double t) {
            Show(from, t);
            // Writing the values can trigger change handlers that stop this tween, so the flag is
            // tested after Show.
            if (!ended)
                record.onupdate();
        });
        co_await motion;
        if (!ended) {
            // Ended first, so that a callback which stops or starts tweens on the item finds this
            // one finished. The deferred deletion keeps `record` alive for the call.
            End();
            record.oncomplete();
        }
    }

    void TakeOverAxes(const Axes& from)
    {
        const QList<Tween*> others = Of(item);
        for (size_t axis = 0; axis < goal.size(); ++axis) {
            if (!IsGiven(goal[axis]))
                continue;
            // Turns the change into an absolute goal: a scale of 2 by 1.5 ends at 3, a position of
            // 10 by 5 at 15.
            if (mode == Mode::By)
                goal[axis] = property == Property::Scale ? from[axis] * goal[axis] : from[axis] + goal[axis];
            for (Tween* other : others) {
                // The other tween is not ended: it runs out its time and still calls its
                // callbacks, but no longer moves this axis.
                if (other->moving && other->property == property)
                    other->goal[axis] = NONE;
            }
        }
        // Set after the loop because `others` includes this tween, which would otherwise clear its
        // own goals.
        moving = true;
    }

    void Show(const Axes& from, double t)
    {
        // Write sets all axes together, so those that are not this tween's are written back as
        // they stand now. This lets one tween move x while another moves y.
        Axes values = Read(item, property, record.islocal);
        for (size_t axis = 0; axis < goal.size(); ++axis) {
            // lerp does not clamp: from 0 to 100, a t of 1.1 gives 110, so a curve can overshoot
            // the goal.
            if (IsGiven(goal[axis]))
                values[axis] = std::lerp(from[axis], goal[axis], t);
        }
        Write(item, property, record.islocal, values);
    }

    QQuickItem* item;
    Property property;
    Mode mode;
    KXTweenObject record;
    Axes goal;
    RoutineHandle routine;
    bool moving = false;
    bool ended = false;
};

// The item owns the new tween as its QObject parent, and no pointer is kept here. It is deleted
// through End or together with the item.
void Start(QQuickItem* target, Property property, Mode mode, const KXTweenObject& record)
{
    (new Tween(target, property, mode, record))->Start();
}

} // namespace

void MoveTo(QQuickItem* target, const KXTweenObject& tween)
{
    Start(target, Property::Position, Mode::To, tween);
}

void MoveFrom(QQuickItem* target, const KXTweenObject& tween)
{
    Start(target, Property::Position, Mode::From, tween);
}

void MoveBy(QQuickItem* target, const KXTweenObject& tween)
{
    Start(target, Property::Position, Mode::By, tween);
}

void ScaleTo(QQuickItem* target, const KXTweenObject& tween)
{
    Start(target, Property::Scale, Mode::To, tween);
}

void ScaleFrom(QQuickItem* target, const KXTweenObject& tween)
{
    Start(target, Property::Scale, Mode::From, tween);
}

// The amounts are factors: 1 leaves an axis as it is.
void ScaleBy(QQuickItem* target, const KXTweenObject& tween)
{
    Start(target, Property::Scale, Mode::By, tween);
}

void RotateTo(QQuickItem* target, const KXTweenObject& tween)
{
    Start(target, Property::Rotation, Mode::To, tween);
}

void RotateFrom(QQuickItem* target, const KXTweenObject& tween)
{
    Start(target, Property::Rotation, Mode::From, tween);
}

void RotateBy(QQuickItem* target, const KXTweenObject& tween)
{
    Start(target, Property::Rotation, Mode::By, tween);
}

// Only the record's `alpha` counts here; x, y and z are ignored.
void FadeTo(QQuickItem* target, const KXTweenObject& tween)
{
    Start(target, Property::Alpha, Mode::To, tween);
}

void FadeFrom(QQuickItem* target, const KXTweenObject& tween)
{
    Start(target, Property::Alpha, Mode::From, tween);
}

void ScaleIn(QQuickItem* target, double time, double delay, const QString& easeType)
{
    ScaleTo(target, {1, 1, 1, time, delay, easeType});
}

void ScaleOut(QQuickItem* target, double time, double delay, const QString& easeType)
{
    ScaleTo(target, {0, 0, 0, time, delay, easeType});
}

// Starts from the item's current opacity, not from 0, and ends at `alpha`.
void FadeIn(QQuickItem* target, double time, double delay, const QString& easeType, double alpha)
{
    KXTweenObject fade(NONE, NONE, NONE, time, delay, easeType);
    fade.alpha = alpha;
    FadeTo(target, fade);
}

// The direction depends only on `alpha` against the current opacity, so the same motion serves
// both ways.
void FadeOut(QQuickItem* target, double time, double delay, const QString& easeType, double alpha)
{
    FadeIn(target, time, delay, easeType, alpha);
}

void Stop(QQuickItem* target, bool stopTweenOnChildren)
{
    // End defers deletion and the list is a separate one, so the loop is not disturbed. The item
    // stays as it is at that moment, and oncomplete is not called.
    for (Tween* tween : Tween::Of(target))
        tween->End();
    if (stopTweenOnChildren) {
        for (QQuickItem* child : target->childItems())
            Stop(child, true);
    }
}

} // namespace KXTween
