import QtQuick
import Felmarsh.Platform
import Felmarsh.Wallet

UIGiftedCoinsPopup {
    id: root

    Lazy {
        anchors.fill: parent

        PopupFrame {
            id: frame
            title: root.forEmail ? "EMAIL VERIFIED" : "A GIFT FOR YOU"
            panelWidth: 1000
            panelHeight: 820
            closable: false

            Sunburst { anchors.centerIn: present; width: 620; height: width; tint: Style.gold }
            Label {
                width: parent.width
                text: root.forEmail ? "Thank you for confirming your address!" : "These coins are on the house!"
            }
            Picture {
                id: present
                anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 60 }
                height: 350
                name: root.forEmail ? "ui/piles/boxOpen" : "ui/piles/giftOpen"

                Sparkle { anchors.fill: parent }
            }
            Heading {
                objectName: "coinAmountText"
                anchors { top: present.bottom; bottom: claim.top; horizontalCenter: parent.horizontalCenter }
                width: 700
                text: root.coinAmountText
                fontSize: Style.fontHuge
            }
            GameButton {
                id: claim
                objectName: "claimButton"
                anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
                text: "CLAIM"
                tone: "green"
                shining: true
                onClicked: root.OnClaimButtonPressed()
            }
            Host {
                parent: frame.panel
                anchors { horizontalCenter: parent.left; horizontalCenterOffset: -90; bottom: parent.bottom; bottomMargin: -50 }
                height: 720
                pose: "presenting"
            }
            Confetti { parent: frame; running: true }
        }
    }
}
