import QtQuick
import Felmarsh.Platform
import Felmarsh.Progression

UIStampPopup {
    id: root
    objectName: "StampInfo"

    Lazy {
        anchors.fill: parent

        PopupFrame {
            id: frame
            title: "STAMP CARD"
            panelWidth: 1420
            panelHeight: 790
            closable: root.canClose
            onCloseClicked: root.CloseButtonPressed()

            Label {
                anchors.horizontalCenter: parent.horizontalCenter
                height: 110
                text: "Every purchase earns a stamp worth its coins.\n<color=yellow>Collect 5 and get their average for FREE!</color>"
                fontSize: Style.fontBody + 4
                shadow: true
            }
            Picture {
                id: card
                anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 124 }
                name: "stamps/card"

                Row {
                    anchors { centerIn: parent; verticalCenterOffset: -4 }
                    spacing: Style.gapSmall + 4

                    Repeater {
                        model: [-7, 5, -3, 8, -5]

                        StampSlot {
                            required property int index
                            required property int modelData

                            text: root.stampLabels[index] ?? ""
                            stamped: index < root.shownStamps
                            landing: index === root.landingSlot
                            tilt: modelData
                            onStruck: jolt.restart()
                        }
                    }
                }
                NumberAnimation { id: jolt; target: card; property: "scale"; from: 0.97; to: 1; duration: Style.slow; easing.type: Easing.OutElastic }
            }
            Well {
                id: average
                anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
                width: 760
                height: Style.touchSize
                visible: root.currentAverageText !== ""

                Label {
                    objectName: "currentAverageText"
                    anchors { fill: parent; margins: Style.gapSmall }
                    text: root.currentAverageText
                    color: Style.textGold
                    fontSize: Style.fontTitle
                    weight: Font.Black
                }
            }
            Label {
                anchors.fill: average
                visible: root.stampLabels.length === 0
                text: "Your next purchase starts the card"
                color: Style.textSoft
            }
            Item {
                objectName: "characterHolder"
                parent: frame.panel
                anchors.fill: parent
                visible: opacity > 0
                opacity: root.characterOpacity

                Host { x: -255; y: 340; width: 410; pose: "presenting" }
                SpeechBubble {
                    x: 200
                    y: 636
                    width: 1020
                    height: 124
                    tail: Qt.LeftEdge
                    tailPosition: 0.3
                    text: "Here are 4 free stamps, with my compliments.\nYour first purchase fills the card!"
                }
            }
        }
    }
}
