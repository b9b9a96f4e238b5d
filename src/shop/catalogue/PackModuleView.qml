import QtQuick
import Felmarsh.Platform
import Felmarsh.Shop

PackModule {
    id: root

    Lazy {
        anchors.fill: parent

        ShopTileFace {
            tile: root
            gilded: true
            background: root.skin.shopModuleBackground
            backgroundSlice: root.skin.shopModuleBackgroundSlice
            buttonPicture: root.skin.purchaseButton
            oldCoinsText: root.baseCoinsText
            coinsText: root.coinsText
            bonusText: root.bonusText

            Glow { anchors.centerIn: pile; width: parent.width; height: width; pulsing: true }
            Picture {
                id: pile
                anchors.horizontalCenter: parent.horizontalCenter
                y: 136
                height: parent.height - 450
                name: "ui/piles/" + root.coinIcon
            }
            SkinIcons { icons: root.skin.shopModuleIcons }
            Picture {
                anchors.horizontalCenter: parent.horizontalCenter
                y: 30
                width: 330
                name: root.skin.shopModuleHeadline
            }
            Picture {
                anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: parent.top }
                width: 270
                visible: !root.permanent
                name: root.skin.timerBackground

                ShopTimer { text: root.timerText }
            }
        }
    }
}
