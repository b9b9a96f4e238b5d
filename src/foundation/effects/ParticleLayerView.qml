import QtQuick
import Felmarsh.Foundation

ParticleLayer {
    id: root

    ShaderEffectSource {
        anchors.fill: parent
        hideSource: true
        sourceItem: root.particleCamera ? root.particleCamera.particles : null
        textureSize: root.particleCamera ? root.particleCamera.textureSize : Qt.size(0, 0)
    }
}
