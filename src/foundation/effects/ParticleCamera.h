#pragma once

#include "platform/scene/Component.h"

// Names particles that are to be drawn at half the screen's resolution, which is cheaper and softens them.
class ParticleCamera : public Component {
    Q_OBJECT
    QML_ELEMENT
    VIEW_ITEM(QQuickItem, particles)
    VIEW_STATE(QSize, textureSize)

protected:
    void OnCreate() override;
};

// Its view shows what a `ParticleCamera` sees.
class ParticleLayer : public Component {
    Q_OBJECT
    QML_ELEMENT
    VIEW_OPTION(ParticleCamera*, particleCamera)

protected:
    void OnCreate() override;
};
