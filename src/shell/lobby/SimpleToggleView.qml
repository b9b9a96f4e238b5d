import QtQuick
import Felmarsh.Platform
import Felmarsh.Shell

SimpleToggle {
    id: root

    readonly property bool current: horizontalScrollSnap.currentIndex === pageID

    width: 64
    height: Style.touchSize
    onCurrentChanged: toggle(current)
    Component.onCompleted: toggle(current)

    Button { anchors.fill: parent; onClicked: root.TogglePressed() }
    Plate {
        anchors.centerIn: parent
        width: 28
        height: width
        finish: root.isOn ? Plate.Glossy : Plate.Sunken
        tone: root.isOn ? "gold" : "navy"
        radius: width / 2
    }
}
