import QtQuick
import Felmarsh.Platform
import Felmarsh.Shop

UIShopPopup {
    id: root

    PopupFrame {
        title: "COIN SHOP"
        panelWidth: 1640
        panelHeight: 900
        onCloseClicked: root.CloseButtonPressed()

        Label {
            id: subline
            width: parent.width
            height: 60
            text: root.purchaseMade ? "Thank you for your support!" : "Any purchase <color=yellow>removes pop-up ads!</color>"
        }
        Panel {
            id: special
            objectName: "specialPackHolder"
            anchors { top: items.top; bottom: items.bottom }
            width: 340
            visible: root.specialPackEvent >= 0
            gilded: true

            readonly property string art: "events/" + Math.max(root.specialPackEvent, 0) + "/"

            Backdrop { anchors.margins: 6; name: special.art + "tile"; radius: Style.radius }
            Column {
                anchors.centerIn: parent
                width: parent.width - Style.gapLarge
                spacing: Style.gapSmall

                Picture { width: parent.width; name: special.art + "headlineOffer" }
                Picture { width: parent.width; height: 190; name: special.art + "icon0" }
                Label { width: parent.width; text: root.specialPackCoinsText; color: Style.textGold; fontSize: Style.fontLarge }
                PriceButton {
                    width: parent.width
                    price: root.specialPackPriceText
                    interactable: root.shopButtonsActive && price !== ""
                    onClicked: root.LiveOpsPackButtonPressed()
                }
            }
        }
        Grid {
            id: items
            anchors { left: special.visible ? special.right : parent.left; leftMargin: special.visible ? Style.gap : 0; right: parent.right; top: subline.bottom; topMargin: Style.gapSmall }
            columns: 2
            spacing: Style.gap

            // The special pack's holder takes part of the row: all six amounts step down together, so that none is
            // shrunk alone.
            readonly property bool narrow: special.visible

            Repeater {
                model: root.items

                Panel {
                    objectName: "ItemButton" + (index + 1)
                    width: (items.width - items.spacing) / 2
                    height: 168

                    Picture { id: pile; x: Style.gapSmall; anchors.verticalCenter: parent.verticalCenter; width: items.narrow ? 112 : 140; name: "ui/piles/" + (index + 1) }
                    Label {
                        anchors { left: pile.right; right: buy.left; margins: Style.gapSmall; verticalCenter: parent.verticalCenter }
                        text: modelData.coinsText
                        color: Style.textGold
                        fontSize: items.narrow ? Style.fontBody : Style.fontLarge
                    }
                    PriceButton {
                        id: buy
                        anchors { right: parent.right; rightMargin: Style.gap; verticalCenter: parent.verticalCenter }
                        width: items.narrow ? 176 : 190
                        price: modelData.priceText
                        interactable: root.shopButtonsActive && price !== ""
                        onClicked: root.BuyButtonPressed(modelData.storeID)
                    }
                }
            }
        }
        Row {
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
            spacing: Style.gap

            GameButton {
                objectName: "CollectCoinsButton"
                width: 560
                text: root.collectCoinsText || root.timerText
                tone: root.collectCoinsText ? "gold" : "navy"
                onClicked: root.CollectCoinsButtonPressed()
            }
            GameButton {
                objectName: "WatchVideoButton"
                width: 560
                text: "WATCH FOR " + root.watchAdCoinsText
                icon: "play-video"
                tone: "blue"
                interactable: root.canWatchVideo
                onClicked: root.WatchVideoButtonPressed()
            }
        }
        Spinner { objectName: "activityIndicatorSmall"; anchors.right: parent.right; width: 60; height: width; visible: root.activityIndicatorSmall }
    }
    ShopBusyCover { visible: root.activityIndicator }
}
