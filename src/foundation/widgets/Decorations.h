#pragma once

#include "platform/scene/Component.h"
#include "platform/ui/AnimationPlayer.h"

#include <QColor>

// Turns what is declared inside it by `value` degrees a second. A negative value turns clockwise.
class RotateByValueAnim : public Component {
    Q_OBJECT
    QML_ELEMENT
    VIEW_OPTION(double, value)

protected:
    void Update() override;
};

class RotateAnim : public RotateByValueAnim {
    Q_OBJECT
    QML_ELEMENT

public:
    RotateAnim() { value = -10; }
};

// A twinkling star. Each begins somewhere else in its cycle, so that a group never blinks in step.
class SparkleAnimation : public Component {
    Q_OBJECT
    QML_ELEMENT
    VIEW_STATE(QColor, tint, Qt::white)
    VIEW_STATE(double, phase)

public:
    Q_INVOKABLE void Color(const QColor& color) { tint = color; }

protected:
    void OnEnable() override;
};

// Begins a clip at a random point, so that copies of one decoration do not move in step.
class AnimationDelayOnCreate : public Component {
    Q_OBJECT
    QML_ELEMENT
    VIEW_ITEM(AnimationPlayer, animator)
    VIEW_OPTION(QString, animationName)

protected:
    void OnCreate() override;
};

// Slides a pattern that repeats every 324 units to the left, a step each frame.
class BarPatternAnim : public Component {
    Q_OBJECT
    QML_ELEMENT
    VIEW_ITEM(QQuickItem, holder)

protected:
    void Update() override;

private:
    double tempX = 0;
};

// Sets a shine's `strength` by where this item is within the one named "Shop", so that it changes as the shop scrolls.
class DynamicShine : public Component {
    Q_OBJECT
    QML_ELEMENT
    VIEW_ITEM(QQuickItem, effect)

protected:
    void Update() override;

private:
    QPointer<QQuickItem> holder;
};

// Tells an offer's tile that its lock has finished opening: first to report that, then to show itself unlocked.
class LockAnimScript : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    Q_INVOKABLE void OnAnimOver();

Q_SIGNALS:
    void animationFinished();
    void unlocked();
};
