import QtQuick
import Felmarsh.Platform

// The king, who presents the game.
Picture {
    id: root

    property string pose: "welcome"

    name: "ui/host/" + pose
    transform: Scale { id: chest; origin { x: root.width / 2; y: root.height } }

    SequentialAnimation {
        running: root.visible
        loops: Animation.Infinite
        NumberAnimation { target: chest; property: "yScale"; to: 1.016; duration: 1500; easing.type: Easing.InOutSine }
        NumberAnimation { target: chest; property: "yScale"; to: 1; duration: 1900; easing.type: Easing.InOutSine }
    }
}
