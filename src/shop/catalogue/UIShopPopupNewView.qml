import QtQuick
import Felmarsh.Platform
import Felmarsh.Progression
import Felmarsh.Shop

UIShopPopupNew {
    id: root

    readonly property real tileWidth: 336
    readonly property real tileHeight: Math.min(height - 462, 720)

    basisPacks: [pack1, pack2, pack3, pack4, pack5, pack6]
    removeAdsPack: removeAds
    specialPack: special
    specialMultiPack: specialMulti
    goldenBucketModule: bucket

    onVisibleChanged: scrollView.contentX = -scrollView.leftMargin

    NumberAnimation on opacity { running: root.visible; from: 0; to: 1; duration: Style.quick }

    Blocker { anchors.fill: parent }
    Backdrop { name: root.onSale ? root.skin.saleShopBackground : "ui/backgrounds/lobby"; Cover {} }
    Rectangle { anchors.fill: parent; visible: !root.onSale && root.opacity < 1; color: Style.shade }
    // Once the shop has faded in, the same picture with the shade painted into it, so that no layer is blended over
    // the whole window. It is painted while the shop fades in, and hides the two above from then on.
    Backdrop { name: "ui/backgrounds/lobby"; overlay: Style.shade; visible: !root.onSale; opacity: root.opacity < 1 ? 0 : 1; Cover {} }
    Lazy {
        anchors { left: parent.left; right: parent.right; top: parent.top }
        height: 144

        Rectangle {
            anchors.fill: parent
            color: Style.dimmer

            Rectangle { anchors.top: parent.bottom; width: parent.width; height: 3; color: Style.gold }
            Heading { x: Style.gapLarge; anchors.verticalCenter: parent.verticalCenter; text: "COIN SHOP" }
            ShopHeadline { anchors { centerIn: parent; horizontalCenterOffset: 100 } shop: root }
            IconButton {
                objectName: "closeButton"
                anchors { right: parent.right; rightMargin: Style.gapLarge; verticalCenter: parent.verticalCenter }
                icon: "close"
                tone: "red"
                gilded: true
                onClicked: root.CloseButtonPressed()
            }
        }
    }
    Flickable {
        id: scrollView
        objectName: "scrollView"
        anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter; verticalCenterOffset: -34 }
        height: root.tileHeight + Style.gap
        // A row that fits the window stands in its middle; a longer one scrolls, with a wide margin at either end.
        readonly property real sideMargin: tiles.width + 2 * Style.gap <= width ? Math.floor((width - tiles.width) / 2) : Style.gapLarge

        leftMargin: sideMargin
        rightMargin: sideMargin
        contentWidth: tiles.width
        flickableDirection: Flickable.HorizontalFlick
        onSideMarginChanged: contentX = -sideMargin

        Row {
            id: tiles
            objectName: "tiles"
            spacing: Style.gap

            PackModuleView { id: special; width: 490; height: root.tileHeight }
            UIMultiSpecialOfferShopModuleView { id: specialMulti; width: 400; height: root.tileHeight }
            PackTile { id: removeAds; storeID: "removeads"; title: "REMOVE ADS"; picture: "ui/features/noAds" }
            GoldenBucketModuleView { id: bucket; width: root.tileWidth; height: root.tileHeight }
            PackTile { id: pack1; storeID: "pack1"; title: "STACK"; picture: "ui/piles/1" }
            PackTile { id: pack2; storeID: "pack2"; title: "PILE"; picture: "ui/piles/2" }
            PackTile { id: pack3; storeID: "pack3"; title: "BAG"; picture: "ui/piles/bagOpen" }
            PackTile { id: pack4; storeID: "pack4"; title: "BOX"; picture: "ui/piles/boxOpen" }
            PackTile { id: pack5; storeID: "pack5"; title: "SUITCASE"; picture: "ui/piles/suitcaseOpen"; tone: "violet"; shining: true }
            PackTile { id: pack6; storeID: "pack6"; title: "SAFE"; picture: "ui/piles/goldenSafeOpen"; tone: "violet"; shining: true }
        }
        ScrollIndicator { view: scrollView; inset: scrollView.leftMargin }
        SidewaysWheel { view: scrollView }
        PopIn { item: scrollView }
    }
    Lazy {
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        height: 236

        Rectangle {
            anchors.fill: parent
            color: Style.shade

            Row {
                anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: Style.gap }
                spacing: Style.gap

                FreeCoinsCard {
                    objectName: "giftCard"
                    picture: root.canCollect ? "ui/piles/giftClosed" : "ui/piles/giftOpen"
                    title: "FREE GIFT"
                    amount: root.collectCoinsText
                    saleIcon: root.saleIconsShown ? root.skin.saleIcon : ""

                    GameButton {
                        objectName: "CollectCoinsButton"
                        anchors.fill: parent
                        text: root.canCollect ? "COLLECT" : root.timerText
                        fontSize: Style.fontBody
                        // The time to wait, or that the shop is offline, reads clearly on the grey of the closed gift.
                        ink: root.canCollect ? shades.ink : Style.text
                        interactable: root.canCollect
                        shining: true
                        onClicked: root.CollectCoinsButtonPressed()
                    }
                }
                FreeCoinsCard {
                    objectName: "videoCard"
                    picture: "ui/features/video"
                    title: "FREE VIDEO"
                    amount: root.watchAdCoinsText
                    saleIcon: root.saleIconsShown ? root.skin.saleIcon : ""

                    GameButton {
                        objectName: "WatchVideoButton"
                        anchors.fill: parent
                        text: "WATCH"
                        icon: "play-video"
                        tone: "blue"
                        fontSize: Style.fontBody
                        interactable: root.canWatchVideo
                        onClicked: root.WatchVideoButtonPressed()
                    }
                }
                StampUIView { width: 536; height: 156 }
            }
            Row {
                anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: Style.gapSmall }
                spacing: Style.gapSmall

                Spinner { objectName: "activityIndicatorSmall"; width: 30; height: width; visible: root.activityIndicatorSmall }
                Label {
                    text: root.activityIndicatorSmall ? "Loading prices..." : "Coins are for play only and have no cash value."
                    color: Style.textSoft
                    fontSize: Style.fontTiny
                }
            }
        }
    }
    Blocker { anchors.fill: parent; visible: root.touchBlocker }
    ShopBusyCover { visible: root.activityIndicator }

    component PackTile: BasicPackModuleView {
        width: root.tileWidth
        height: root.tileHeight
    }
}
