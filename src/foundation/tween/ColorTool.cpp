/*
 * Recolours items through their named properties, so it works on any item type that has them.
 * SetBrightness and SetSaturation share one recursive walk, which hands each colour to a function
 * that replaces a single HSV component. The functions for one item read and write `color` alone,
 * and LerpColor animates it by repeating LerpColorStep.
 */
#include "foundation/tween/ColorTool.h"

#include <QQuickItem>

namespace {

template <class Change>
void Recolour(QQuickItem* item, Change change)
{
    // The return also skips everything inside the rich-text item.
    const bool isRichText = item->property("plainText").isValid();
    if (isRichText)
        return;
    for (const char* name : {"styleColor", "color"}) {
        // A property the item lacks converts to an invalid colour, so nothing is set on it.
        if (const QColor color = item->property(name).value<QColor>(); color.isValid())
            item->setProperty(name, change(color).toRgb());
    }
    for (QQuickItem* child : item->childItems())
        Recolour(child, change);
}

// Grey has no hue in Qt; it counts as red.
QColor WithHueOf(const QColor& color, double saturation, double brightness)
{
    // Qt reports the hue of a grey as -1, which the maximum lifts to 0. The clamps matter because
    // fromHsvF gives an invalid colour for components out of range.
    return QColor::fromHsvF(std::max(0.0f, color.hsvHueF()), std::clamp(saturation, 0.0, 1.0),
                            std::clamp(brightness, 0.0, 1.0), color.alphaF());
}

} // namespace

void ColorTool::SetAlpha(QQuickItem* target, double alpha)
{
    target->setOpacity(alpha);
}

// Replaces the value component instead of scaling it: at 0.5, black and white both become the same
// mid grey.
void ColorTool::SetBrightness(QQuickItem* target, double brightness)
{
    Recolour(target, [=](const QColor& color) { return WithHueOf(color, color.hsvSaturationF(), brightness); });
}

void ColorTool::SetSaturation(QQuickItem* target, double saturation)
{
    Recolour(target, [=](const QColor& color) { return WithHueOf(color, saturation, color.valueF()); });
}

QColor SpriteRendererExtension::Color(const QQuickItem* sprite)
{
    return sprite->property("color").value<QColor>();
}

void SpriteRendererExtension::SetColor(QQuickItem* sprite, const QColor& color)
{
    sprite->setProperty("color", color);
}

// Changes the alpha of the colour, not the item's opacity, so children keep theirs.
void SpriteRendererExtension::SetAlpha(QQuickItem* sprite, double alpha)
{
    QColor color = Color(sprite);
    color.setAlphaF(std::clamp(alpha, 0.0, 1.0));
    SetColor(sprite, color);
}

void SpriteRendererExtension::LerpColorStep(QQuickItem* sprite, const QColor& from, const QColor& to, double t)
{
    const auto blend = [&](float (QColor::*channel)() const) {
        return LerpHelper::Lerp<double>((from.*channel)(), (to.*channel)(), t);
    };
    SetColor(sprite, QColor::fromRgbF(blend(&QColor::redF), blend(&QColor::greenF), blend(&QColor::blueF),
                                      blend(&QColor::alphaF)));
}

Routine SpriteRendererExtension::LerpColor(QQuickItem* sprite, const QColor& from, const QColor& to, double duration,
                                           LerpEasing lerpEasing)
{
    // The item may be destroyed while the routine runs; the QPointer is then null and the
    // remaining steps do nothing. The colours are copied because the caller's references need not
    // last that long.
    return LerpHelper::Interpolate(duration, lerpEasing, [sprite = QPointer(sprite), from, to](double t) {
        if (sprite)
            LerpColorStep(sprite, from, to, t);
    });
}
