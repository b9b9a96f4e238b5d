import QtQuick
import Felmarsh.Platform
import Felmarsh.Progression

NewUnlocks {
    id: root

    // Enter presses the main button, as on a popup in a frame.
    KeyTap { keys: [Qt.Key_Return, Qt.Key_Enter]; findsMainButton: true }
    // The heading above the avatar is its title.
    titled: true

    Lazy {
        anchors.fill: parent

        Item {
            anchors.fill: parent

            Dimmer {}
            Glow { anchors.centerIn: avatar; width: 1500; height: width; tint: root.baseColor }
            Sunburst { anchors.centerIn: avatar; width: 1300; tint: Qt.lighter(root.baseColor, 1.7); opacity: 0.7 }
            Confetti {}
            Heading {
                anchors { horizontalCenter: parent.horizontalCenter; bottom: avatar.top; bottomMargin: Style.gapLarge }
                text: "NEW AVATAR UNLOCKED!"
                fontSize: Style.fontHuge
            }
            Rectangle {
                id: banner
                anchors { horizontalCenter: parent.horizontalCenter; top: avatar.bottom; topMargin: -36 }
                width: 1160
                height: 190
                radius: Style.radiusLarge
                border { width: 6; color: root.highlitghtColor }
                gradient: Gradient {
                    GradientStop { position: 0; color: Qt.lighter(root.baseColor, 1.2) }
                    GradientStop { position: 1; color: Qt.darker(root.baseColor, 1.8) }
                }

                Label {
                    objectName: "infoText"
                    anchors { fill: parent; margins: Style.gapLarge; topMargin: 46; bottomMargin: Style.gap }
                    text: root.infoText
                    fontSize: Style.fontLarge
                    weight: Font.Black
                    wrap: true
                    shadow: true
                }
                PopIn { item: banner }
            }
            AvatarDisc {
                id: avatar
                anchors { centerIn: parent; verticalCenterOffset: -90 }
                width: 420
                picture: root.avatarImage
                shining: true

                Sparkle { anchors { fill: parent; margins: -60 } }
                NumberAnimation on scale { running: avatar.visible; from: 0.2; to: 1; duration: 2 * Style.slow; easing.type: Easing.OutElastic; easing.period: 0.6 }
            }
            Row {
                anchors { horizontalCenter: parent.horizontalCenter; top: banner.bottom; topMargin: Style.gapLarge }
                spacing: Style.gapLarge

                GameButton { objectName: "closeButton"; text: "CLOSE"; tone: "blue"; onClicked: root.CloseButtonPressed() }
                GameButton {
                    objectName: "editButton"
                    width: 480
                    text: "EDIT AVATAR"
                    icon: "edit"
                    shining: true
                    onClicked: root.EditAvatarPressed()
                }
            }
        }
    }
}
