import QtQuick
import Felmarsh.Platform
import Felmarsh.Shop

UIAdOffer {
    id: root

    readonly property bool lowOnCoins: adOfferType === UIAdOffer.LowOnCoinsOffer
    // During a sale the plain video can pay just as much.
    readonly property bool paysMore: baseCoinsText !== newCoinsText

    Lazy {
        anchors.fill: parent

        PopupFrame {
            title: root.lowOnCoins ? "LOW ON COINS?" : "LIMITED OFFER"
            tone: "teal"
            panelWidth: 1300
            panelHeight: 760
            onCloseClicked: root.CloseButtonPressed()

            Host { x: -Style.gap; anchors.bottom: parent.bottom; width: 460; pose: "coins" }
            Item {
                anchors { fill: parent; leftMargin: 460 }

                Sunburst { anchors.centerIn: pile; width: 520 }
                Label {
                    width: parent.width
                    text: root.lowOnCoins ? "Watch one video and get back in the game!" : "Watch one short video for bonus coins!"
                    shadow: true
                }
                Picture { id: pile; anchors.horizontalCenter: parent.horizontalCenter; y: 50; width: 320; name: "ui/piles/3"; Sparkle { anchors.fill: parent } }
                Well {
                    anchors { left: parent.left; right: parent.right; bottom: watch.top; bottomMargin: Style.gap }
                    height: 150

                    Row {
                        anchors.centerIn: parent
                        spacing: Style.gap

                        StruckAmount { objectName: "baseCoinsText"; anchors.verticalCenter: parent.verticalCenter; visible: root.paysMore; text: root.baseCoinsText; fontSize: Style.fontLarge }
                        Picture { anchors.verticalCenter: parent.verticalCenter; width: 56; visible: root.paysMore; name: "ui/icons/arrow-right"; tint: Style.textGold }
                        Heading { objectName: "newCoinsText"; anchors.verticalCenter: parent.verticalCenter; text: root.newCoinsText; fontSize: Style.fontHuge }
                    }
                }
                GameButton {
                    id: watch
                    objectName: "watchVideoButton"
                    anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
                    width: 560
                    height: 120
                    text: root.canWatchVideo ? "WATCH VIDEO" : "NO VIDEO YET"
                    icon: "play-video"
                    tone: "green"
                    interactable: root.canWatchVideo
                    shining: true
                    onClicked: root.WatchVideoButtonPressed()
                }
            }
        }
    }
    ShopBusyCover { visible: root.activityIndicator }
}
