import QtQuick
import Felmarsh.Platform
import Felmarsh.Shell

SceneLoader {
    id: root

    Blocker { anchors.fill: parent }
    // A plain disc loses nothing by being drawn small and enlarged, and it is drawn anew in every frame of the wipe.
    RadialFill {
        anchors.centerIn: parent
        width: 256
        height: width
        scale: 1.05 * Math.hypot(root.width, root.height) / width
        opacity: root.alpha
        value: root.fillAmount
        color: Style.night
    }
    Item {
        anchors.centerIn: parent
        opacity: root.fillAmount

        Glow { anchors.centerIn: parent; width: 1700; height: 1100; tint: Style.royal }
        Picture { anchors { centerIn: parent; verticalCenterOffset: -70 } width: 700; name: "ui/logo" }
        Spinner { anchors { centerIn: parent; verticalCenterOffset: 190 } }
    }
}
