import QtQuick
import Felmarsh.Platform

SandboxSheet {
    id: root

    property int stars

    PopupFrame {
        title: root.question.title
        tone: "teal"
        panelWidth: 1240
        panelHeight: 700
        closable: false

        Item {
            id: showcase
            width: 380
            height: 360

            Glow { anchors.centerIn: parent; width: 460; height: 460; tint: Style.gold; opacity: 0.6 }
            Picture { anchors { fill: parent; margins: Style.gap } name: root.question.picture }
        }
        Column {
            anchors { left: showcase.right; leftMargin: Style.gap; right: parent.right; verticalCenter: showcase.verticalCenter }
            spacing: Style.gapSmall

            Heading { width: parent.width; height: 80; text: root.question.headline; fontSize: Style.fontTitle }
            Label {
                width: parent.width
                height: root.question.asksForStars ? 70 : 160
                text: root.question.text
                fontSize: Style.fontLarge
                literal: true
                wrap: true
            }
            Row {
                anchors.horizontalCenter: parent.horizontalCenter

                Repeater {
                    model: root.question.asksForStars ? 5 : 0

                    PressButton {
                        objectName: "starButton"
                        width: 120
                        height: 110
                        onClicked: root.stars = index + 1

                        Picture { anchors.fill: parent; name: index < root.stars ? "ui/star" : "ui/starEmpty" }
                    }
                }
            }
        }
        Well {
            anchors { top: showcase.bottom; topMargin: Style.gapSmall }
            width: parent.width
            height: 68

            Label { anchors.fill: parent; text: root.question.note; fontSize: Style.fontSmall; color: Style.textSoft }
        }
        Row {
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
            spacing: Style.gapLarge

            GameButton {
                objectName: "declineButton"
                width: 400
                text: root.question.decline
                tone: "blue"
                onClicked: root.Answer(false)
            }
            GameButton {
                objectName: "confirmButton"
                width: 400
                text: root.question.confirm
                interactable: !root.question.asksForStars || root.stars > 0
                onClicked: root.Answer(true)
            }
        }
    }
}
