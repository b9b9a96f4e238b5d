/*
 * Sizes a texture to half the screen each way, and logs an error for a layer without a camera.
 */
#include "foundation/effects/ParticleCamera.h"

#include "platform/scene/Stage.h"

void ParticleCamera::OnCreate()
{
    textureSize = QSize(Stage::ScreenSize().width() / 2, Stage::ScreenSize().height() / 2);
}

void ParticleLayer::OnCreate()
{
    if (!particleCamera)
        Log::Error(QString("Particle camera on %1 is null").arg(objectName()));
}
