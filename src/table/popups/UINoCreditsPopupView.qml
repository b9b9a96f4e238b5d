import QtQuick
import Felmarsh.Platform
import Felmarsh.Table

UINoCreditsPopup {
    id: root

    Lazy {
        anchors.fill: parent

        TableNotice {
            title: "NOT ENOUGH CREDITS"
            pose: "sorry"
            text: "You don't have enough credits for this bet. Lower it, or top up your coins."
            button { objectName: "getMoreCoinsButton"; text: "GET MORE COINS"; tone: "green" }
            onAccepted: root.GetMoreCoinsButtonPressed()
            onCloseClicked: root.CloseButtonPressed()

            Glow { anchors.centerIn: parent; width: 560; height: 400; opacity: 0.5 }
            Picture { anchors.centerIn: parent; height: parent.height; name: "ui/piles/3" }
        }
    }
}
