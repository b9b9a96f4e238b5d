import QtQuick
import Felmarsh.Platform
import Felmarsh.Shop

// A button that opens the shop. It wears a badge while a special pack or a sale is on.
GameButton {
    id: root

    text: "BUY COINS"
    tone: "green"
    shining: handler.saleState

    ShopButtonSaleIconHandler {
        id: handler
        anchors.fill: parent

        Picture {
            id: badge
            objectName: "saleBadge"
            x: parent.width - width * 0.56
            y: -height * 0.2
            width: 58
            height: width
            rotation: 12
            visible: handler.saleState
            grey: !root.interactable
            name: "ui/badges/sale"

            PopIn { item: badge }
        }
    }
}
