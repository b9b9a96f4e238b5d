#pragma once

#include "foundation/tween/LerpHelper.h"

#include <QColor>

class QQuickItem;

// Changes an item together with everything in it.
namespace ColorTool {

// Sets the item's opacity, which Qt passes on to its children.
void SetAlpha(QQuickItem* target, double alpha);
// These change the `color` of every item that has one, and a text's outline. Rich-text labels keep their colours.
void SetBrightness(QQuickItem* target, double brightness);
void SetSaturation(QQuickItem* target, double saturation);

} // namespace ColorTool

// For one item with a `color` property.
namespace SpriteRendererExtension {

QColor Color(const QQuickItem* sprite);
void SetColor(QQuickItem* sprite, const QColor& color);
void SetAlpha(QQuickItem* sprite, double alpha);
void LerpColorStep(QQuickItem* sprite, const QColor& from, const QColor& to, double t);
Routine LerpColor(QQuickItem* sprite, const QColor& from, const QColor& to, double duration, LerpEasing lerpEasing);

} // namespace SpriteRendererExtension
