import QtQuick
import Felmarsh.Platform

SandboxBanner {
    id: root
    anchors.horizontalCenter: parent ? parent.horizontalCenter : undefined
    y: lowered ? Style.gap : -height
    width: 1100
    height: 170

    Behavior on y { NumberAnimation { duration: Style.slow; easing.type: Easing.OutCubic } }

    PressButton {
        objectName: "notificationBanner"
        anchors.fill: parent
        visible: root.y > -root.height
        onClicked: root.Tapped()

        Panel { anchors.fill: parent; gilded: true }
        Picture { id: icon; x: Style.gap; anchors.verticalCenter: parent.verticalCenter; width: 116; name: "ui/app-icon" }
        Column {
            anchors { left: icon.right; right: dismiss.left; margins: Style.gap; verticalCenter: parent.verticalCenter }

            Label {
                width: parent.width; height: 30
                text: "SANDBOX NOTIFICATION"
                horizontalAlignment: Text.AlignLeft
                fontSize: Style.fontTiny
                color: Style.textSoft
            }
            Label {
                width: parent.width; height: 52
                text: root.title
                literal: true
                horizontalAlignment: Text.AlignLeft
                color: Style.textGold
            }
            Label {
                width: parent.width; height: 42
                text: root.text
                literal: true
                horizontalAlignment: Text.AlignLeft
                fontSize: Style.fontSmall
            }
        }
        IconButton {
            id: dismiss
            objectName: "dismissButton"
            anchors { right: parent.right; margins: Style.gap; verticalCenter: parent.verticalCenter }
            icon: "close"
            onClicked: root.Dismiss()
        }
    }
}
