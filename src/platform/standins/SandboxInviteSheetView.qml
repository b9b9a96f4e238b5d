import QtQuick
import Felmarsh.Platform

SandboxInviteSheet {
    id: root

    SandboxFrame {
        title: root.title.toUpperCase()
        note: "These are sandbox friends. No invitation leaves this device."
        confirm: "INVITE"
        decline: "CANCEL"
        canConfirm: root.chosenIds.length > 0
        onAnswered: confirmed => root.Answer(confirmed)

        Label { width: parent.width; height: 56; text: root.message; literal: true }
        Row {
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: Style.gapSmall }
            spacing: Style.gap

            Repeater {
                model: root.friends

                PressButton {
                    id: tile

                    readonly property bool chosen: root.chosenIds.includes(modelData.id)

                    objectName: "friendButton"
                    width: 268
                    height: 276
                    onClicked: root.Toggle(modelData.id)

                    Panel { anchors.fill: parent; gilded: tile.chosen }
                    Picture { anchors.horizontalCenter: parent.horizontalCenter; y: Style.gap; width: 176; name: modelData.portrait }
                    Label { anchors.horizontalCenter: parent.horizontalCenter; y: 212; width: 240; text: modelData.name; fontSize: Style.fontSmall }
                    Picture {
                        anchors { top: parent.top; right: parent.right; margins: Style.gapSmall }
                        width: 72
                        visible: tile.chosen
                        name: "ui/checkBadge"
                    }
                }
            }
        }
    }
}
