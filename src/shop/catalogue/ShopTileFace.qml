import QtQuick
import Felmarsh.Platform
import Felmarsh.Shop

// The card of a shop tile: its children lie behind the amounts and the buy button.
Panel {
    id: root

    default property alias content: showcase.data
    property ShopTile tile
    property string background
    property string backgroundSlice
    property string title
    property string oldCoinsText
    property string coinsText
    property string bonusText
    property string bonusTone: "red"
    // Takes the place of the plain button's face.
    property string buttonPicture

    anchors.fill: parent
    radius: Style.radiusLarge

    Backdrop { anchors.margins: 6; name: root.background; radius: root.radius - anchors.margins }
    Item { id: showcase; anchors.fill: parent }
    // Some skins hang lights or bunting where the title goes.
    Rectangle {
        anchors.centerIn: titleLabel
        width: titleLabel.contentWidth + Style.gapLarge
        height: titleLabel.height
        radius: height / 2
        visible: root.background !== "" && root.title !== ""
        color: Style.dimmer
    }
    Label {
        id: titleLabel
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: Style.gap }
        height: 52
        text: root.title
        fontFamily: Style.headingFont
        shadow: true
    }
    Well {
        id: amounts
        anchors { left: parent.left; right: parent.right; bottom: buy.top; margins: 18 }
        height: 150

        Backdrop { anchors.margins: 3; name: root.backgroundSlice; radius: amounts.radius }
        StruckAmount {
            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 36 }
            text: root.oldCoinsText
            fontSize: Style.fontSmall
        }
        Label {
            objectName: "coinsText"
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: Style.gapSmall }
            height: root.oldCoinsText ? 68 : 104
            text: root.coinsText
            color: Style.textGold
            fontSize: Style.fontTitle
            weight: Font.Black
            shadow: true
        }
        BonusPlate {
            anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: parent.top }
            width: parent.width - Style.gapLarge
            tone: root.bonusTone
            text: root.bonusText
        }
    }
    PriceButton {
        id: buy
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 18; bottomMargin: Style.gap }
        price: root.tile.priceText
        interactable: root.tile.canBuy
        face: root.buttonPicture
        onClicked: root.tile.ItemButtonPressed()
    }
}
