import QtQuick
import Felmarsh.Platform
import Felmarsh.Progression
import Felmarsh.Shop

GoldenBucketMaxedPopup {
    id: root

    Lazy {
        anchors.fill: parent

        PopupFrame {
            title: "GOLDEN BUCKET"
            tone: "teal"
            panelWidth: 1500
            panelHeight: 880
            onCloseClicked: root.CloseButtonPressed()

            Host { x: -20; anchors.bottom: parent.bottom; width: 420; pose: root.bucket.full ? "cheering" : "presenting" }
            SpeechBubble {
                y: Style.gapSmall
                width: 500
                tailPosition: 0.4
                text: root.bucket.full ? "Your bucket is overflowing! Claim it now for the ultimate value!"
                                       : "Every bet adds coins to your bucket. Claim them whenever you like!"
            }
            Item {
                anchors { fill: parent; leftMargin: 500 }

                Sunburst { anchors.centerIn: picture; width: 640; visible: root.bucket.full }
                Glow { anchors.centerIn: picture; width: 640; height: width; pulsing: true }
                GoldenBucketPicture { id: picture; anchors.horizontalCenter: parent.horizontalCenter; width: 450; bucket: root.bucket }
                IconButton { objectName: "infoButton"; anchors.right: parent.right; icon: "info"; onClicked: root.InfoButtonPressed() }
                Well {
                    anchors { horizontalCenter: parent.horizontalCenter; bottom: buy.top; bottomMargin: Style.gap }
                    width: 700
                    height: 140

                    Picture { id: pile; x: -Style.gap; anchors.bottom: parent.bottom; width: 220; name: "ui/piles/" + root.coinIcon }
                    Heading {
                        objectName: "coinsText"
                        anchors { left: pile.right; right: parent.right; margins: Style.gap; verticalCenter: parent.verticalCenter }
                        text: root.bucket.coinsText
                        fontSize: Style.fontHuge
                    }
                }
                StampUIView { anchors { right: buy.left; rightMargin: Style.gap; bottom: parent.bottom } }
                PriceButton {
                    id: buy
                    anchors { right: parent.right; rightMargin: Style.gapLarge; bottom: parent.bottom }
                    width: 440
                    height: 120
                    price: root.priceText
                    interactable: root.canBuy
                    shining: true
                    onClicked: root.GoButtonPressed()
                }
            }
        }
    }
}
