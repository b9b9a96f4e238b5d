import QtQuick
import Felmarsh.Platform
import Felmarsh.Progression

// One unlockable avatar. While it is locked, its picture fills in as the task advances.
Panel {
    id: root

    required property var card
    readonly property bool selected: card.selected

    signal editClicked()

    objectName: "unlock" + card.id
    tone: card.unlocked ? "blue" : "navy"
    gilded: selected

    AvatarDisc {
        id: disc
        anchors { left: parent.left; leftMargin: 18; verticalCenter: parent.verticalCenter }
        width: 148
        picture: root.card.picture
        face.opacity: root.card.unlocked ? 1 : 0.35
        borderColor: !root.card.unlocked ? Style.grey : root.selected ? Style.gold : Style.text
        shining: root.selected

        RadialFill { anchors.fill: disc.face; visible: !root.card.unlocked; picture: disc.picture; value: root.card.progress }
        RadialFill {
            anchors.fill: parent
            visible: !root.card.unlocked
            value: root.card.progress
            thickness: disc.borderWidth + 1
            color: Style.textGreen
        }
        Picture { anchors { right: parent.right; bottom: parent.bottom } width: 52; visible: root.selected; name: "ui/checkBadge" }
    }
    Label {
        anchors { left: disc.right; right: parent.right; top: parent.top; bottom: footer.top; margins: 18; topMargin: Style.gapSmall; bottomMargin: 4 }
        anchors.rightMargin: editButton.visible ? editButton.width + Style.gap : 18
        text: root.card.infoText
        fontSize: Style.fontSmall - 2
        horizontalAlignment: Text.AlignLeft
        color: root.card.unlocked ? Style.text : Style.textSoft
        wrap: true
    }
    Item {
        id: footer
        anchors { left: disc.right; right: parent.right; bottom: parent.bottom; margins: 18 }
        height: 34

        Picture {
            id: lock
            height: parent.height
            name: root.card.unlocked ? "ui/icons/unlock" : "ui/icons/lock"
            tint: root.card.unlocked ? Style.textGold : Style.textSoft
        }
        ProgressBar {
            objectName: "lockHolder"
            anchors { left: lock.right; leftMargin: Style.gapSmall; right: parent.right; verticalCenter: parent.verticalCenter }
            height: 24
            visible: !root.card.unlocked
            value: root.card.progress
        }
        Label {
            objectName: "dateText"
            anchors { left: lock.right; leftMargin: Style.gapSmall; verticalCenter: parent.verticalCenter }
            visible: root.card.unlocked
            text: root.card.dateText
            fontSize: Style.fontTiny
            color: Style.textGold
        }
    }
    IconButton {
        id: editButton
        objectName: "editButton"
        anchors { right: parent.right; rightMargin: 16; verticalCenter: parent.verticalCenter }
        visible: root.card.unlocked && !root.selected
        icon: "edit"
        tone: "gold"
        onClicked: root.editClicked()
    }
}
