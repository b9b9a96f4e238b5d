import QtQuick
import Felmarsh.Platform

// One of a skin's icons, placed within its parent.
Picture {
    property var icon
    readonly property real fullSize: 240

    x: parent.width * icon.position.x - width / 2
    y: parent.height * icon.position.y - height / 2
    width: fullSize * icon.scale
    height: width
    rotation: icon.rotation
    name: icon.sprite
}
