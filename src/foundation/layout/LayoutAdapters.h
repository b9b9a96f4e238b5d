#pragma once

#include "platform/scene/Component.h"

// An adapter is declared inside the item that it adapts to tablets or to long phones. It acts once, when it is
// created, and only on a screen of its shape. It cannot move or size an item along an axis that anchors hold.
class LayoutAdapter : public Component {
    Q_OBJECT
    QML_ANONYMOUS

protected:
    virtual bool Applies() const = 0;
    virtual void Adapt(QQuickItem* item) = 0;

    void OnCreate() override;
};

// Fills the stage with the item, scaled so that the layout matches the screen's width (0) or its height (1).
class CanvasAdapter : public LayoutAdapter {
    Q_OBJECT
    QML_ANONYMOUS
    VIEW_OPTION(double, matchWidthOrHeight)

    void Adapt(QQuickItem* item) override;
};

class PositionAdapter : public LayoutAdapter {
    Q_OBJECT
    QML_ANONYMOUS
    VIEW_OPTION(double, posX)
    VIEW_OPTION(double, posY)
    // Whether the values are added or replace the item's own.
    VIEW_OPTION(bool, translate)

    void Adapt(QQuickItem* item) override;
};

class SizeAdapter : public LayoutAdapter {
    Q_OBJECT
    QML_ANONYMOUS
    VIEW_OPTION(double, sizeX)
    VIEW_OPTION(double, sizeY)
    VIEW_OPTION(bool, translate)

    void Adapt(QQuickItem* item) override;
};

class ScaleAdapter : public LayoutAdapter {
    Q_OBJECT
    QML_ANONYMOUS
    VIEW_OPTION(double, scaleX, 1)
    VIEW_OPTION(double, scaleY, 1)

    void Adapt(QQuickItem* item) override;
};

class IPadPosition : public PositionAdapter {
    Q_OBJECT
    QML_ELEMENT

public:
    IPadPosition() { translate = true; }

    // The long side is at most 1.5 times the short one.
    static bool IsIPad();

private:
    bool Applies() const override { return IsIPad(); }
};

class IPadCanvasScaler : public CanvasAdapter {
    Q_OBJECT
    QML_ELEMENT
    VIEW_OPTION(bool, ignoreOnAndroid)

    bool Applies() const override;
};

class IPadRectSize : public SizeAdapter {
    Q_OBJECT
    QML_ELEMENT

public:
    IPadRectSize() { translate = true; }

private:
    bool Applies() const override { return IPadPosition::IsIPad(); }
};

class IPadScale : public ScaleAdapter {
    Q_OBJECT
    QML_ELEMENT

    bool Applies() const override { return IPadPosition::IsIPad(); }
};

class IPhoneXResize : public ScaleAdapter {
    Q_OBJECT
    QML_ELEMENT

public:
    static inline bool simulateIPhoneX = false;

    // The long side is at least twice the short one.
    static bool IsLargeScreen();

private:
    bool Applies() const override { return IsLargeScreen(); }
};

class IPhoneXCanvas : public CanvasAdapter {
    Q_OBJECT
    QML_ELEMENT

    bool Applies() const override { return IPhoneXResize::IsLargeScreen(); }
};

class IPhoneXPosition : public PositionAdapter {
    Q_OBJECT
    QML_ELEMENT

    bool Applies() const override { return IPhoneXResize::IsLargeScreen(); }
};

class IPhoneXRectSize : public SizeAdapter {
    Q_OBJECT
    QML_ELEMENT
    VIEW_OPTION(bool, stretched)

    bool Applies() const override { return IPhoneXResize::IsLargeScreen() && !stretched; }
};

// Widens the padding of a Row. Items have a `left` and a `right` of their own, hence the longer names.
class IPhoneXHorizontalLayoutGroup : public LayoutAdapter {
    Q_OBJECT
    QML_ELEMENT
    VIEW_OPTION(int, extraLeft)
    VIEW_OPTION(int, extraRight)

    bool Applies() const override { return IPhoneXResize::IsLargeScreen(); }
    void Adapt(QQuickItem* item) override;
};

class UltraLowRatioCanvasScaler : public CanvasAdapter {
    Q_OBJECT
    QML_ELEMENT
    VIEW_OPTION(double, ratioThreshold, 1.3)

public:
    bool UseScaler() const;

private:
    bool Applies() const override { return UseScaler(); }
};

// A marker that scenes place on items which are sized by hand. It changes nothing on any screen.
class UIComponentScaler : public Component {
    Q_OBJECT
    QML_ELEMENT
};
