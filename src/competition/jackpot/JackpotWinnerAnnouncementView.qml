import QtQuick
import Felmarsh.Platform
import Felmarsh.Progression
import Felmarsh.Competition

JackpotWinnerAnnouncement {
    id: root
    anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: Style.gap }
    // Over the scene, under its popups.
    z: 900
    width: 1100
    height: 150
    banner: button
    userAvatar: avatar

    Button {
        id: button
        width: root.width
        height: root.height
        visible: false
        interactable: root.canBePressed
        onClicked: root.NotificationPressed()

        Panel { anchors.fill: parent; tone: "violet"; gilded: true; Shine { radius: Style.radius } }
        UserAvatarView { id: avatar; x: Style.gap; anchors.verticalCenter: parent.verticalCenter; width: 110 }
        Label { anchors { fill: parent; margins: 16; leftMargin: 156; rightMargin: 200 } wrap: true; text: root.contentText; shadow: true }
        Picture { anchors { right: parent.right; rightMargin: 16; verticalCenter: parent.verticalCenter } width: 176; name: "ui/jackpotCrest" }
    }
}
