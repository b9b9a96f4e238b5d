import QtQuick
import Felmarsh.Platform
import Felmarsh.Wallet

GlobalShopHandler {
    id: root

    anchors.fill: parent
    holdsPopups: true
    gotCoinsPopup: gotCoins

    Dimmer {
        objectName: "activityIndicator"
        visible: root.activityIndicator

        Spinner { anchors.centerIn: parent; width: 180; height: width }
    }
    UIGotCoinsPopupView { id: gotCoins; objectName: "UIGotCoinsPopup" }
}
