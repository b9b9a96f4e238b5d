import QtQuick
import Felmarsh.Platform
import Felmarsh.Table

GameSpeedPromptPopup {
    id: root

    Lazy {
        anchors.fill: parent

        TableNotice {
            title: "GAME SPEED"
            pose: "pointing"
            text: "Ready for a quicker deal? Choose from <color=yellow>four speeds</color> in the settings."
            button { objectName: "openSettingsButton"; text: "OPEN SETTINGS" }
            onAccepted: root.OnOpenSettingsPressed()
            onCloseClicked: root.CloseButtonPressed()

            Row {
                anchors.centerIn: parent
                spacing: Style.gap

                Repeater {
                    model: ["teal", "green", "orange", "red"]

                    Panel {
                        required property int index
                        required property string modelData

                        width: 160
                        height: 160
                        tone: modelData
                        gilded: true

                        Picture { anchors.centerIn: parent; width: 110; name: "ui/icons/speed" + (index + 1) }
                    }
                }
            }
        }
    }
}
