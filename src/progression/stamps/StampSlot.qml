import QtQuick
import Felmarsh.Platform

// One place on the stamp card.
Picture {
    id: root

    property string text
    property bool stamped
    // The stamp comes down now.
    property bool landing
    // No two stamps are pressed on quite straight.
    property real tilt

    signal struck()

    name: "stamps/slot"
    z: landing ? 1 : 0
    onLandingChanged: landing ? stampBigInAnim.restart() : stampBigInAnim.complete()

    Glow { id: flash; anchors.centerIn: parent; width: 2 * root.width; height: width; opacity: 0; tint: Style.gold }
    Picture {
        id: stamp
        objectName: "stamp"
        anchors.fill: parent
        visible: root.stamped || root.landing
        name: "stamps/stamp"
        rotation: root.tilt

        Label {
            objectName: "coinLabel"
            anchors { centerIn: parent; verticalCenterOffset: parent.height * 0.16 }
            width: parent.width * 0.6
            height: parent.height * 0.22
            text: root.text
            weight: Font.Black
            shadow: true
        }
    }
    Sparkle { anchors.fill: parent; visible: root.landing }

    SequentialAnimation {
        id: stampBigInAnim

        ParallelAnimation {
            NumberAnimation { target: stamp; property: "scale"; from: 3.2; to: 0.9; duration: 300; easing.type: Easing.InCubic }
            NumberAnimation { target: stamp; property: "opacity"; from: 0; to: 1; duration: Style.normal }
        }
        ScriptAction { script: root.struck() }
        ParallelAnimation {
            NumberAnimation { target: stamp; property: "scale"; to: 1; duration: Style.normal; easing.type: Easing.OutBack }
            NumberAnimation { target: flash; property: "opacity"; from: 1; to: 0; duration: Style.slow }
        }
    }
}
