import QtQuick
import Felmarsh.Platform
import Felmarsh.Table

UITrainer {
    id: root

    visible: false
    implicitWidth: isOptimal ? 620 : 900
    implicitHeight: isOptimal ? 112 : 132
    // Set where the panel must be narrower than usual, as on a status line: it leaves out its sign and gives its text
    // the room.
    property bool compact

    Panel {
        id: panel
        anchors.fill: parent
        tone: root.isOptimal ? "green" : "violet"
        gilded: true

        Picture {
            id: sign
            x: root.compact ? 0 : Style.gap
            anchors.verticalCenter: parent.verticalCenter
            width: root.compact ? 0 : Math.min(84, root.height - Style.gapSmall)
            visible: !root.compact
            name: root.isOptimal ? "ui/checkBadge" : "ui/icons/trainer"
        }
        Column {
            anchors {
                left: sign.right
                right: root.isOptimal ? parent.right : bestCards.left
                margins: Style.gapSmall
                verticalCenter: parent.verticalCenter
            }

            // On a panel lower than its lines, the heading shrinks to leave the others room: their boxes' leading may
            // reach over the rim, their letters not.
            Heading {
                width: parent.width
                height: Math.min(implicitHeight, panel.height - (streak.visible ? streak.height : 0)
                                                 - (tip.visible ? tip.height : 0))
                text: root.isOptimal ? "OPTIMAL PLAY" : "BEST HOLD"
                fontSize: 50
                gilded: false
            }
            Label {
                id: streak
                width: parent.width
                visible: root.isOptimal && text !== ""
                text: root.optimalInARowText
                fontSize: Style.fontSmall
                weight: Font.Black
                shadow: true
            }
            Label {
                id: tip
                objectName: "toolTip"
                width: parent.width
                visible: !root.isOptimal && root.showsToolTip
                text: "Touch and hold to see it"
                fontSize: Style.fontTiny
                color: Style.textGold
            }
        }
        Row {
            id: bestCards
            anchors { right: parent.right; rightMargin: Style.gap; verticalCenter: parent.verticalCenter }
            visible: !root.isOptimal
            spacing: 6

            Repeater {
                model: root.bestFaces

                PlayingCard {
                    required property string modelData

                    width: Math.min(78, (root.height - 2 * Style.gapSmall) / 1.4, (root.width / 2 - 4 * bestCards.spacing) / 5)
                    card: modelData
                    faceUp: modelData !== ""
                    dimmed: !faceUp
                }
            }
        }
        PopIn { item: panel }
    }
    TouchArea {
        anchors.fill: parent
        onEntered: root.PointerEntered()
        onExited: root.PointerExited()
    }
}
