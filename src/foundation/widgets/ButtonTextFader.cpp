/*
 * Keeps a button's `interactable` property and the colours of its label and bubble in step with
 * one flag. Colour changes go through ShowColors(), which drops the running fades before it starts
 * new ones.
 */
#include "foundation/widgets/ButtonTextFader.h"

#include "foundation/tween/ColorTool.h"

void ButtonTextFader::SetInteractible(bool isInteractible)
{
    interactible = isInteractible;
    parentItem()->setProperty("interactable", isInteractible);
    ShowColors();
}

void ButtonTextFader::OnDisable()
{
    // Hiding ends a fade, which must not leave the button half grey.
    ShowColors();
}

void ButtonTextFader::ShowColors()
{
    // Done once, ahead of both fades: inside CrossFade() it would end the label's fade as the
    // bubble's begins.
    StopAllRoutines();
    if (buttonText)
        CrossFade(buttonText, interactible ? activeColor : inactiveColor);
    if (bubble)
        CrossFade(bubble, interactible ? QColor(Qt::white) : inactiveColorBubble);
}

void ButtonTextFader::CrossFade(QQuickItem* item, const QColor& color)
{
    using namespace SpriteRendererExtension;
    if (!ActiveInHierarchy()) {
        SetColor(item, color);
        return;
    }
    // `from` is the colour at this moment, so a fade that was cut short carries on from where it
    // got to.
    StartRoutine(LerpHelper::Interpolate(
        fadeDuration, [item, from = Color(item), color](double t) { LerpColorStep(item, from, color, t); }));
}
