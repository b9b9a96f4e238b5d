import QtQuick
import Felmarsh.Platform
import Felmarsh.Engine
import Felmarsh.Table

UIDebugPopup {
    id: root

    Lazy {
        anchors.fill: parent

        PopupFrame {
            panelWidth: 1760
            panelHeight: 760
            title: "CARD CHOOSER"
            tone: "teal"
            onCloseClicked: root.CloseButtonPressed()

            Grid {
                id: grid
                columns: 5
                columnSpacing: Style.gap
                rowSpacing: Style.gapLarge

                Repeater {
                    model: root.cards.length

                    DebugCard {
                        id: slot

                        required property int index
                        readonly property var choice: root.cards[index]

                        objectName: "debugCard" + index
                        width: 312
                        height: 204
                        value: choice.value
                        suit: choice.suit

                        PlayingCard { anchors.verticalCenter: parent.verticalCenter; width: 90; card: slot.choice.face }
                        Column {
                            anchors.right: parent.right
                            spacing: Style.gapSmall

                            DropDown {
                                objectName: "value"
                                width: 212
                                fontSize: Style.fontSmall
                                options: root.valueNames
                                currentIndex: slot.value
                                onSelected: index => root.ValueChanged(slot.index, index)
                            }
                            DropDown {
                                objectName: "suit"
                                width: 212
                                fontSize: Style.fontSmall
                                options: root.suitNames
                                currentIndex: slot.suit
                                onSelected: index => root.SuitChanged(slot.index, index)
                            }
                        }
                    }
                }
            }
            Row {
                anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
                spacing: Style.gapLarge

                GameButton { objectName: "debugDealButton"; width: 480; text: "DEAL (TOP ROW)"; interactable: root.isValid; onClicked: root.DealPressed() }
                GameButton { objectName: "debugDrawButton"; width: 480; text: "DRAW (BOTTOM ROW)"; tone: "blue"; onClicked: root.TriggerDebugDraw() }
            }
        }
    }
}
