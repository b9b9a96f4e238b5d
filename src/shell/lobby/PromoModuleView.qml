import QtQuick
import Felmarsh.Platform
import Felmarsh.Shell

PromoModule {
    id: root
    objectName: "PromoModule"

    readonly property bool shop: localPromoModuleID === 0
    // Off the screen its pictures are not drawn; its button stays, to be found and scrolled to.
    property bool onScreen: true

    PressButton {
        anchors.fill: parent
        onClicked: root.ButtonPressed()

        Item {
            anchors.fill: parent
            visible: root.onScreen

            Panel { anchors { fill: parent; margins: 3 } }
            Picture { anchors.fill: parent; fillMode: Picture.Stretch; name: "lobby/promo/background" + root.localPromoModuleID }
            Picture { anchors.fill: parent; name: "lobby/promo/image" + root.localPromoModuleID }
            Sparkle { anchors { fill: parent; margins: Style.gapLarge; bottomMargin: 160 } count: 4 }
        }
    }
    GameButton {
        objectName: "promoButton"
        anchors { bottom: parent.bottom; bottomMargin: 32; horizontalCenter: parent.horizontalCenter }
        width: 300
        height: Style.touchSize
        text: root.shop ? "GET COINS" : "PLAY FREE"
        tone: root.shop ? "green" : "gold"
        onClicked: root.ButtonPressed()
    }
}
