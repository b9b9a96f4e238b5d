import QtQuick
import Felmarsh.Platform
import Felmarsh.Competition
import Felmarsh.Table

UICreditsPopup {
    id: root

    Lazy {
        anchors.fill: parent

        PopupFrame {
            panelWidth: 1400
            panelHeight: column.height + 128
            title: "CREDIT VALUE"
            onCloseClicked: root.CloseButtonPressed()

            Column {
                id: column
                width: parent.width
                spacing: Style.gap

                JackpotModuleMiniView { width: parent.width }
                Grid {
                    id: grid
                    columns: 4
                    spacing: 16

                    Repeater {
                        model: root.choices

                        GameButton {
                            required property var modelData

                            objectName: "credit" + modelData.coins
                            width: (column.width - 3 * grid.spacing) / 4
                            height: Style.touchSize
                            text: modelData.label
                            fontSize: Style.fontLarge
                            tone: modelData.coins === root.chosenCoins ? "gold" : modelData.qualifies ? "violet" : "blue"
                            interactable: modelData.affordable
                            opacity: interactable ? 1 : 0.4
                            onClicked: root.CreditsButtonPressed(modelData.coins)
                        }
                    }
                }
                Row {
                    spacing: grid.spacing

                    Well {
                        width: (column.width - grid.spacing) / 2
                        height: Style.buttonHeight

                        Label {
                            anchors.fill: parent
                            text: "1 CREDIT = <color=yellow>" + root.creditsText + "</color>"
                            fontSize: Style.fontLarge
                            weight: Font.Black
                        }
                    }
                    GameButton {
                        objectName: "getMoreCoinsButton"
                        width: (column.width - grid.spacing) / 2
                        text: "GET MORE COINS"
                        icon: "shop"
                        tone: "green"
                        onClicked: root.GetMoreCoinsButtonPressed()
                    }
                }
            }
        }
    }
}
