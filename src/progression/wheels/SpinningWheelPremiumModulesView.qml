import QtQuick
import Felmarsh.Platform
import Felmarsh.Progression

SpinningWheelPremiumModules {
    id: root

    Lazy {
        anchors.fill: parent

        Column {
            id: offers
            width: root.width
            spacing: Style.gap

            Repeater {
                model: root.modules

                Panel {
                    id: module

                    required property var modelData
                    required property int index

                    width: root.width
                    height: 176
                    tone: "violet"
                    gilded: true

                    Glow { anchors.centerIn: pile; width: 240; height: 190; opacity: 0.6 }
                    Picture { id: pile; x: Style.gapSmall; y: 4; height: 156; name: "ui/piles/" + [2, 4, 6][module.index] }
                    Label {
                        anchors { left: prize.left; bottom: prize.top }
                        text: "WIN UP TO"
                        fontSize: Style.fontSmall
                        shadow: true
                    }
                    Heading {
                        id: prize
                        objectName: "coinsModule" + (module.index + 1)
                        anchors { left: pile.right; right: buy.left; top: parent.top; topMargin: 68; margins: Style.gapSmall }
                        height: 80
                        horizontalAlignment: Text.AlignLeft
                        text: module.modelData.coins
                    }
                    GameButton {
                        id: buy
                        objectName: "priceModule" + (module.index + 1)
                        anchors { right: parent.right; rightMargin: Style.gap; verticalCenter: parent.verticalCenter }
                        width: 240
                        text: module.modelData.price || "UNAVAILABLE"
                        tone: "green"
                        shining: true
                        interactable: module.modelData.price !== ""
                        onClicked: root.OnModulePressed(module.index)
                    }
                    PopIn { item: module }
                }
            }
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: Style.gap

                StampUIView { id: strip }
                Label { height: strip.height; text: "Every premium spin\nearns a stamp!"; horizontalAlignment: Text.AlignLeft; shadow: true }
            }
        }
    }
}
