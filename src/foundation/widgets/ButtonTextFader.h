#pragma once

#include "platform/scene/Component.h"

#include <QColor>

// Declared inside a button: switches it on and off, and cross-fades its label and bubble to match.
class ButtonTextFader : public Component {
    Q_OBJECT
    QML_ELEMENT
    // Both are items with a `color`, and either may be left out.
    VIEW_OPTION(QQuickItem*, buttonText)
    VIEW_OPTION(QQuickItem*, bubble)
    VIEW_OPTION(QColor, activeColor, Qt::white)
    VIEW_OPTION(QColor, inactiveColor, Qt::gray)
    VIEW_OPTION(QColor, inactiveColorBubble, Qt::gray)
    VIEW_OPTION(double, fadeDuration, 0.1)

public:
    void SetInteractible(bool isInteractible);

protected:
    void OnDisable() override;

private:
    void CrossFade(QQuickItem* item, const QColor& color);
    void ShowColors();

    bool interactible = true;
};
