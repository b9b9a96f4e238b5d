import QtQuick
import Felmarsh.Platform

SandboxSheet {
    id: root

    property int stars

    SandboxFrame {
        title: root.question.title
        note: root.question.note
        confirm: root.question.confirm
        decline: root.question.decline
        canConfirm: !root.question.asksForStars || root.stars > 0
        onAnswered: confirmed => root.Answer(confirmed)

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
    }
}
