import QtQuick
import Felmarsh.Platform
import Felmarsh.Progression

GoalsButton {
    id: root

    property bool interactable

    width: button.width
    height: button.height

    IconButton {
        id: button
        objectName: "goalsButton"
        interactable: root.interactable && root.available
        icon: "goals"
        onClicked: root.ButtonPressed()
    }
}
