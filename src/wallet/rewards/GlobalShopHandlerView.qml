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
        // Up only while a purchase is asked for: a still taken meanwhile would only make the spinner skip.
        still: false

        Spinner { anchors.centerIn: parent; width: 180; height: width }
    }
    UIGotCoinsPopupView { id: gotCoins; objectName: "UIGotCoinsPopup" }
}
