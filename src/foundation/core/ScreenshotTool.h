#pragma once

#include <QImage>

// Copies pixels as 24-bit RGB, from the window or from a picture that was rendered earlier.
namespace ScreenshotTool {

QImage TakeScreenshot();
QImage TakeScreenshot(int startX, int startY, int width, int height);
QImage TakeScreenshot(const QImage& renderTexture);
QImage TakeScreenshot(int startX, int startY, int width, int height, const QImage& renderTexture);

} // namespace ScreenshotTool
