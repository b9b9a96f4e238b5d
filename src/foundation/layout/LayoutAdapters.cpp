/*
 * Adjusts a parent item once to the shape of the screen. `OnCreate` asks the subclass whether it
 * applies, then hands the parent to its `Adapt`. The screen tests are shared, so that adapters of
 * one family switch together.
 */
#include "foundation/layout/LayoutAdapters.h"

#include "foundation/core/DeviceScreen.h"
#include "foundation/tween/AxisTransform.h"
#include "platform/device/Device.h"
#include "platform/scene/Stage.h"

void LayoutAdapter::OnCreate()
{
    if (Applies())
        Adapt(parentItem());
}

void CanvasAdapter::Adapt(QQuickItem* item)
{
    const QSizeF stage = Stage::PersistentLayer()->size();
    // A weighted geometric mean: on a stage twice the layout's width and of equal height, 0 gives
    // 2, 1 gives 1 and 0.5 gives about 1.41.
    const double scale = std::pow(stage.width() / Stage::LAYOUT_SIZE.width(), 1 - matchWidthOrHeight) *
                         std::pow(stage.height() / Stage::LAYOUT_SIZE.height(), matchWidthOrHeight);
    item->setTransformOrigin(TopLeft);
    item->setScale(scale);
    // Dividing by the scale makes the scaled item cover the stage exactly.
    item->setSize(stage / scale);
}

void PositionAdapter::Adapt(QQuickItem* item)
{
    item->setPosition(QPointF(posX, posY) + (translate ? item->position() : QPointF()));
}

void SizeAdapter::Adapt(QQuickItem* item)
{
    item->setSize(QSizeF(sizeX, sizeY) + (translate ? item->size() : QSizeF(0, 0)));
}

void ScaleAdapter::Adapt(QQuickItem* item)
{
    AxisTransform::SetScale(item, {scaleX, scaleY});
}

bool IPadPosition::IsIPad()
{
    return DeviceScreen::Ratio() <= 1.5;
}

bool IPadCanvasScaler::Applies() const
{
    return IPadPosition::IsIPad() && !(ignoreOnAndroid && Device::IsAndroid());
}

bool IPhoneXResize::IsLargeScreen()
{
    // The flag is read as each adapter is created, so setting it later leaves existing items as
    // they are.
    return simulateIPhoneX || DeviceScreen::IsLargeScreen();
}

void IPhoneXHorizontalLayoutGroup::Adapt(QQuickItem* item)
{
    item->setProperty("leftPadding", item->property("leftPadding").toDouble() + extraLeft);
    item->setProperty("rightPadding", item->property("rightPadding").toDouble() + extraRight);
}

bool UltraLowRatioCanvasScaler::UseScaler() const
{
    return DeviceScreen::Ratio() <= ratioThreshold;
}
