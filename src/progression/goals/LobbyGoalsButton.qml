import QtQuick
import Felmarsh.Platform
import Felmarsh.Progression

GoalsButton {
    id: root

    width: 160
    height: 140

    PressButton {
        objectName: "goalsButton"
        anchors.fill: parent
        onClicked: root.ButtonPressed()

        Picture { anchors.horizontalCenter: parent.horizontalCenter; y: -4; width: 112; name: "ui/features/goals" }
        Plate {
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
            height: 44
            radius: height / 2
            gilded: true

            Label { anchors { fill: parent; margins: 4 } text: "GOALS"; color: Style.textGold; fontSize: Style.fontSmall }
        }
    }
}
