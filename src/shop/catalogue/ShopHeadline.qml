import QtQuick
import Felmarsh.Platform
import Felmarsh.Shop

// The shop's promotion of the moment, with its countdown.
Row {
    id: root

    property UIShopPopupNew shop
    readonly property var look: ({
        [UIShopPopupNew.Base]: { icon: "ui/piles/2", text: "The bigger the pack, the <color=yellow>bigger the bonus!</color>" },
        [UIShopPopupNew.FirstPurchase]: { icon: "ui/features/noAds", text: "Any purchase <color=yellow>removes pop-up ads</color>\nand brings free coins <color=yellow>every hour!</color>" },
        [UIShopPopupNew.DoubleStampEvent]: { icon: "stamps/stamp", text: "<color=yellow>DOUBLE STAMPS</color>\nwith every purchase!" },
        [UIShopPopupNew.SaleEvent]: { icon: "", text: "" },
        [UIShopPopupNew.SaleEventWithDoubleStamps]: { icon: "", text: "<color=yellow>+ DOUBLE\nSTAMPS</color>" },
    })[shop.headline]

    height: 112
    spacing: Style.gap

    Picture { height: parent.height; visible: root.shop.onSale; name: root.shop.skin.saleShopHeadline }
    Picture { height: parent.height; visible: name !== ""; name: root.look.icon }
    Label {
        objectName: "headlineText"
        anchors.verticalCenter: parent.verticalCenter
        visible: text !== ""
        text: root.look.text
        horizontalAlignment: Text.AlignLeft
        weight: Font.Black
        shadow: true
    }
    Rectangle {
        objectName: "headlineTimer"
        anchors.verticalCenter: parent.verticalCenter
        width: 300
        height: 64
        radius: height / 2
        visible: root.shop.headlineTimerText !== ""
        color: root.shop.onSale ? root.shop.skin.saleTimerColor : Style.night
        border { width: 3; color: Style.gold }

        ShopTimer { text: root.shop.headlineTimerText }
    }
}
