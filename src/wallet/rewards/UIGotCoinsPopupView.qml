import QtQuick
import Felmarsh.Platform
import Felmarsh.Foundation
import Felmarsh.Wallet

UIGotCoinsPopup {
    id: root

    // Enter presses the main button, as on a popup in a frame.
    KeyTap { keys: [Qt.Key_Return, Qt.Key_Enter]; findsMainButton: true }

    animationHolder: holder
    coinsExplosionTarget: burst
    balanceAnimation: balance.player
    saleIcon: badge
    // While it fades, touches reach the scene again.
    enabled: !closing
    // The banner over the amount is its title.
    titled: true

    // Twice as dark as behind a panel, since the texts lie on the scene itself. The blue light stands still over
    // them, and the button over the window draws nothing, so the still of the shade takes the light in too.
    Dimmer { Dimmer { takesIn: light } }
    Button {
        objectName: "closeButton"
        anchors.fill: parent
        interactable: root.canBeClosed
        onClicked: root.CloseButtonPressed()
    }
    // A soft light looks the same painted at a quarter of its size and drawn four times as large, and a picture that
    // small costs far less to draw over the whole window than one painted at full size.
    Glow {
        id: light
        anchors.centerIn: holder
        width: 1700 / 4
        height: 1300 / 4
        scale: 4
        opacity: 0.55
        tint: Style.blue
    }
    RewardBalance {
        id: balance
        anchors { left: parent.left; top: parent.top; margins: Style.gapLarge }
        visible: root.balanceShown
        cash: root.balanceTextTop
        details: root.balanceText
        detailsShown: root.canBeClosed || root.closing
    }
    Item {
        id: holder
        anchors { centerIn: parent; verticalCenterOffset: -200 }
        width: 720
        height: 600

        Picture {
            id: badge
            anchors {
                centerIn: parent
                horizontalCenterOffset: root.saleIconPosition.x
                verticalCenterOffset: -root.saleIconPosition.y
            }
            width: 170
            height: width
            visible: name !== ""
            name: root.saleIconPicture
        }
        CoinsExplosionTarget { id: burst; anchors.fill: parent; target: balance.coin }
    }
    Ribbon {
        id: banner
        anchors { horizontalCenter: parent.horizontalCenter; bottom: amount.top }
        visible: amount.visible
        text: "YOU JUST RECEIVED"

        PopIn { item: banner }
    }
    Label {
        id: amount
        objectName: "coinTextLarge"
        anchors { centerIn: parent; verticalCenterOffset: 230 }
        width: 1400
        height: 200
        visible: text !== ""
        scale: 0.8 + root.countProgress / 5
        text: root.coinTextLarge
        fontSize: Style.fontHuge
        weight: Font.Black
        outlineColor: Style.night
        shadow: true
    }
    GameButton {
        id: collect
        objectName: "collectButton"
        // The amount grows to its full size while the button pops in below it.
        anchors { horizontalCenter: parent.horizontalCenter; top: amount.bottom; topMargin: Style.gap }
        visible: root.canBeClosed || root.closing
        text: "COLLECT"
        tone: "green"
        shining: true
        onClicked: root.CollectButtonPressed()

        PopIn { item: collect }
    }
    Label {
        objectName: "tapAnywhereText"
        anchors { horizontalCenter: parent.horizontalCenter; top: collect.bottom; topMargin: Style.gap }
        visible: opacity > 0
        opacity: root.tapAnywhereOpacity
        text: "Tap anywhere to continue"
        color: Style.textSoft
        fontSize: Style.fontSmall
    }
}
