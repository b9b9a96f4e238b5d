import QtQuick
import Felmarsh.Platform
import Felmarsh.Foundation

// A spinning coin with a comet's tail. The tail points down, away from the heading.
CoinExplosionCoin {
    id: root

    readonly property int frameCount: 8
    property real spin

    width: 96
    height: 96

    NumberAnimation on spin {
        running: root.visible
        loops: Animation.Infinite
        from: 0
        to: root.frameCount
        duration: Style.slow
    }

    // A burst has up to fifty coins in flight at once. Their lights are pictures, not the shapes that a large soft
    // light is drawn with: two triangles each rather than 160, and with their faintness painted into the picture
    // rather than set as an opacity, so that the renderer draws more of them in one batch. Without a graphics card the
    // shapes of so many small lights cost more than their few pixels.
    Picture {
        anchors.horizontalCenter: parent.horizontalCenter
        y: -20
        width: 120
        height: 330
        fillMode: Picture.Stretch
        name: "ui/glow"
        tint: Qt.alpha(Style.orange, 0.6)
    }
    Picture {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 10
        width: 64
        height: 230
        fillMode: Picture.Stretch
        name: "ui/glow"
        tint: Style.textGold
    }
    Repeater {
        model: 3

        Picture {
            required property int index

            x: (root.width - width) / 2 + 20 * Math.sin(root.spin * Math.PI / 4 + 2 * index)
            y: root.height + 44 * index
            width: 44
            height: 44
            scale: 1 - 0.22 * index
            name: "ui/sparkleGold"
        }
    }
    Picture {
        anchors.fill: parent
        name: "ui/coinSpin" + Math.floor(root.spin) % root.frameCount
    }
}
