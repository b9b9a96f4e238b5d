import QtQuick
import Felmarsh.Platform
import Felmarsh.Progression

GoalModule {
    id: root

    required property UIGoalsPopup popup

    width: 440
    height: 640
    visible: false

    Lazy {
        anchors.fill: parent

        GoalCardFace {
            light: root.light
            gilded: root.completed

            Picture {
                anchors.horizontalCenter: parent.horizontalCenter
                y: 14
                width: 360
                name: "goals/banner" + root.difficulty

                Row {
                    anchors { centerIn: parent; verticalCenterOffset: -6 }
                    spacing: Style.gapSmall

                    Heading { anchors.verticalCenter: parent.verticalCenter; text: root.headerText; fontSize: Style.fontSmall; gilded: false }
                    GoalStars { difficulty: root.difficulty; starSize: 32 }
                }
            }
            Sunburst { anchors.centerIn: ring; width: 420; visible: root.completed; opacity: 0.6 }
            Picture {
                id: ring

                component Arc: RadialFill { anchors.centerIn: parent; width: parent.width * 0.94; height: width; thickness: 20 }

                anchors.horizontalCenter: parent.horizontalCenter
                y: 106
                width: 270
                height: width
                name: "goals/ring" + root.difficulty

                Arc { value: root.circleFillAnim; color: Style.cream }
                Arc { value: root.circleFill; color: root.completed ? Style.textGreen : Style.gold }
                Picture { anchors.centerIn: parent; width: 160; name: root.icon }
                Picture {
                    id: checkmark
                    objectName: "checkmark"
                    x: parent.width - width + 16
                    y: parent.height - height - 10
                    width: Style.touchSize
                    visible: root.completed
                    name: "ui/checkBadge"

                    NumberAnimation { id: pop; target: checkmark; property: "scale"; from: 2; to: 1; duration: 600; easing.type: Easing.OutElastic }
                    Connections { target: root; function onFinished() { pop.restart() } }
                }
            }
            Picture { objectName: "newMarker"; x: 14; y: 92; width: 108; rotation: -12; visible: root.newMarker; name: "ui/badges/new" }
            IconButton {
                objectName: "twoPairInfoButton"
                x: parent.width - width - 14
                y: 100
                width: 80
                visible: root.infoShown
                icon: "help"
                onClicked: root.popup.ShowTwoPairInfo(true)
            }
            Label {
                id: progress
                objectName: "progressText"
                anchors { left: parent.left; right: parent.right; top: ring.bottom; leftMargin: Style.gap; rightMargin: Style.gap }
                height: 50
                text: root.progressText
                color: root.completed ? Style.textGreen : Style.textGold
                weight: Font.Black
            }
            Label {
                objectName: "descriptionText"
                anchors { left: progress.left; right: progress.right; top: progress.bottom; bottom: footer.top; margins: Style.gap; topMargin: 0; bottomMargin: Style.gapSmall }
                text: root.descriptionText
                wrap: true
                shadow: true
            }
            Item {
                id: footer
                anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: Style.gap }
                height: Style.touchSize

                Well {
                    anchors { left: parent.left; right: action.left; rightMargin: action.width > 0 ? Style.gapSmall : 0; verticalCenter: parent.verticalCenter }
                    height: 84

                    Heading { objectName: "rewardText"; anchors { fill: parent; margins: Style.gapSmall } text: root.rewardText; fontSize: Style.fontLarge }
                }
                Item {
                    id: action
                    anchors.right: parent.right
                    width: root.claimShown ? 200 : root.replaceShown ? height : 0
                    height: parent.height

                    GameButton {
                        objectName: "claimButton"
                        width: 200
                        height: parent.height
                        visible: root.claimShown
                        interactable: root.popup.canClose
                        text: "CLAIM"
                        tone: "green"
                        shining: true
                        onClicked: root.ClaimButtonPressed()
                    }
                    IconButton {
                        objectName: "replaceButton"
                        visible: root.replaceShown
                        icon: "reroll"
                        onClicked: root.ReplaceButtonPressed()

                        NumberAnimation on opacity { running: root.replaceShown; from: 0; to: 1; duration: 200 }
                    }
                }
            }
        }
    }
}
