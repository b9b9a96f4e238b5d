import QtQuick
import Felmarsh.Platform
import Felmarsh.Backend

// The lobby's player panel. The scene puts a widget that shows `avatarId` into `avatar`, a square at its left end.
PlayerProfile {
    id: root

    property alias avatar: avatarPlace.data
    readonly property alias avatarId: info.avatarId

    implicitWidth: 320
    implicitHeight: Style.touchSize

    PlayerInfo {
        id: info
        anchors.fill: parent
        visible: !root.playerDeleted

        PressButton {
            objectName: "profileButton"
            anchors.fill: parent
            onClicked: info.OpenProfilePressed()

            Well {
                anchors { fill: parent; leftMargin: root.height / 2; topMargin: Style.gapSmall; bottomMargin: Style.gapSmall }
                radius: height / 2
            }
            Item { id: avatarPlace; width: root.height; height: width }
            Label {
                objectName: "playerName"
                anchors { fill: parent; leftMargin: avatarPlace.width + Style.gapSmall; rightMargin: Style.gap }
                text: info.playerName
                fontSize: Style.fontTiny
                minimumSize: Style.fontLegible
                wrap: true
                literal: true
            }
        }
    }
    Well {
        objectName: "playerDeleted"
        anchors { fill: parent; topMargin: Style.gapSmall; bottomMargin: Style.gapSmall }
        visible: root.playerDeleted
        radius: height / 2

        Picture {
            id: warning
            anchors { left: parent.left; leftMargin: Style.gap; verticalCenter: parent.verticalCenter }
            height: parent.height * 0.6
            name: "ui/icons/warning"
            tint: Style.textRed
        }
        Label {
            anchors { left: warning.right; right: parent.right; margins: Style.gapSmall; verticalCenter: parent.verticalCenter }
            text: "Account deleted"
            color: Style.textRed
            fontSize: Style.fontSmall
        }
    }
}
