/*
 * Grabs the window or takes a given picture, cuts out the wanted part and returns it as RGB888.
 */
#include "foundation/core/ScreenshotTool.h"

#include "platform/scene/Stage.h"

#include <QQuickWindow>

QImage ScreenshotTool::TakeScreenshot()
{
    return Stage::Window()->grabWindow().convertToFormat(QImage::Format_RGB888);
}

QImage ScreenshotTool::TakeScreenshot(int startX, int startY, int width, int height)
{
    // The whole window is grabbed even for a small part.
    return TakeScreenshot().copy(startX, startY, width, height);
}

QImage ScreenshotTool::TakeScreenshot(const QImage& renderTexture)
{
    // The window's size sets the part that is copied, whatever the picture's own size.
    return TakeScreenshot(0, 0, Stage::ScreenSize().width(), Stage::ScreenSize().height(), renderTexture);
}

QImage ScreenshotTool::TakeScreenshot(int startX, int startY, int width, int height, const QImage& renderTexture)
{
    return renderTexture.copy(startX, startY, width, height).convertToFormat(QImage::Format_RGB888);
}
