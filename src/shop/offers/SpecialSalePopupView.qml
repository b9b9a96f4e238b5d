import QtQuick
import Felmarsh.Platform
import Felmarsh.Shop

SpecialSalePopup {
    id: root

    Lazy {
        anchors.fill: parent

        EventOfferFrame {
            popup: root
            headline: root.skin.saleButtonHeadline
            speech: root.centerText
            wash: root.skin.saleBackgroundColor

            Glow { anchors.centerIn: pile; width: 560; height: 420; pulsing: true }
            Picture {
                id: pile
                anchors.horizontalCenter: parent.horizontalCenter
                y: -Style.gapSmall
                width: 410
                name: "ui/piles/5"

                Picture { x: parent.width - 40; y: 30; width: 190; rotation: 12; name: root.skin.saleIcon }
                Sparkle { anchors.fill: parent }
            }
            Picture { anchors { horizontalCenter: parent.horizontalCenter; bottom: shop.top; bottomMargin: Style.gapSmall } width: 660; name: root.skin.saleShopHeadline }
            GameButton {
                id: shop
                objectName: "shopButton"
                anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
                width: 500
                height: 120
                text: "GO TO SHOP"
                tone: "green"
                shining: true
                onClicked: root.OpenShopPressed()
            }
        }
    }
}
