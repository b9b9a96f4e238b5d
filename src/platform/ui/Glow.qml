import QtQuick
import Felmarsh.Platform

GlowShape {
    id: root

    property bool pulsing

    tint: Style.textGold

    SequentialAnimation on scale {
        running: root.pulsing && root.visible
        loops: Animation.Infinite
        NumberAnimation { to: 1.12; duration: 900; easing.type: Easing.InOutSine }
        NumberAnimation { to: 1; duration: 900; easing.type: Easing.InOutSine }
    }
}
