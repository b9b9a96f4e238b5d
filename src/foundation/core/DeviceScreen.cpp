/*
 * Judges the window by its side ratio, and compares its shape each frame with the orientation last
 * reported.
 */
#include "foundation/core/DeviceScreen.h"

#include "platform/scene/Stage.h"

double DeviceScreen::Ratio()
{
    // At least 1 by 1, so a window without a size gives 1 and not a division by zero.
    const QSizeF size = Stage::ScreenSize().expandedTo({1, 1});
    return std::max(size.width(), size.height()) / std::min(size.width(), size.height());
}

bool DeviceScreen::IsIPad()
{
    const double ratio = Ratio();
    return ratio > 1 && ratio <= 1.35;
}

bool DeviceScreen::IsLargeScreen()
{
    return Ratio() >= 2;
}

void DeviceOrientation::Update()
{
    const QSize size = Stage::ScreenSize();
    if (size.width() == size.height())
        return;
    const char* orientation = size.width() > size.height() ? Landscape : Portrait;
    if (currentOrientation == orientation)
        return;
    // Raised before the field changes, so a listener still finds the previous orientation there.
    OrientationChangedEvent.Invoke(orientation);
    currentOrientation = orientation;
}
