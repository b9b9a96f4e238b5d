import QtQuick
import Felmarsh.Platform
import Felmarsh.Progression

// The end of the day's goals, with the reward for all of them until that is claimed.
Item {
    id: root

    required property UIGoalsPopup popup

    Row {
        anchors.centerIn: parent
        spacing: Style.gap

        Host { anchors.verticalCenter: parent.verticalCenter; width: 450; pose: "cheering" }
        Column {
            anchors.verticalCenter: parent.verticalCenter
            width: root.popup.allGoalsRewardOffered ? 470 : 760
            spacing: Style.gap

            Picture { anchors.horizontalCenter: parent.horizontalCenter; width: 128; name: "ui/checkBadge" }
            Heading { width: parent.width; height: 170; text: "ALL GOALS\nCOMPLETED!"; fontSize: Style.fontHuge }
            GoalsInfoText {
                id: note
                objectName: "noGoalsText"
                width: parent.width
                height: 150
                baseText: "Well played! Come back <color=yellow>tomorrow</color> for new Daily Goals."
                whaleText: "Well played! Your new Daily Goals, free extras included, arrive <color=yellow>tomorrow</color>."

                Label { anchors.fill: parent; text: note.infoText; wrap: true; shadow: true }
            }
        }
        Panel {
            id: holder
            objectName: "outOfGoalsHolder"
            width: 440
            height: 640
            visible: root.popup.allGoalsRewardOffered
            radius: Style.radiusLarge
            gilded: true

            Heading { y: Style.gap; width: parent.width; height: 70; text: "DAILY REWARD"; fontSize: Style.fontLarge }
            Sunburst { anchors.centerIn: pile; width: 420; opacity: 0.6 }
            Picture { id: pile; anchors.horizontalCenter: parent.horizontalCenter; y: 100; width: 360; name: "ui/piles/giftOpen"; Sparkle { anchors.fill: parent } }
            Heading {
                objectName: "allGoalsRewardText"
                anchors { left: claim.left; right: claim.right; top: pile.bottom; bottom: claim.top }
                text: root.popup.allGoalsRewardText
            }
            GameButton {
                id: claim
                objectName: "allGoalsClaimButton"
                anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: Style.gap }
                text: "CLAIM"
                tone: "green"
                shining: true
                onClicked: root.popup.ClaimAllGoalsCompleted()
            }
        }
    }
    PopIn { item: root }
}
