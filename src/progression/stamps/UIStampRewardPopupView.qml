import QtQuick
import Felmarsh.Platform
import Felmarsh.Progression

UIStampRewardPopup {
    id: root

    Lazy {
        anchors.fill: parent

        PopupFrame {
            id: frame
            title: "CARD COMPLETE!"
            panelWidth: 1000
            panelHeight: 860
            closable: false

            Sunburst { anchors.centerIn: pile; width: 700; opacity: 0.5 }
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: Style.gapSmall

                Repeater { model: 5; Picture { width: 92; name: "stamps/stamp" } }
            }
            Picture {
                id: pile
                anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 80 }
                height: 360
                name: root.iconImage

                Sparkle { anchors.fill: parent }
            }
            Label {
                anchors { horizontalCenter: parent.horizontalCenter; bottom: amount.top }
                text: "Your stamp reward"
                shadow: true
            }
            Heading {
                id: amount
                objectName: "coinsText"
                anchors { left: parent.left; right: parent.right; bottom: claim.top; bottomMargin: Style.gapSmall }
                height: 120
                text: root.coinsText
                fontSize: Style.fontHuge
            }
            GameButton {
                id: claim
                objectName: "claimButton"
                anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
                width: 420
                text: "CLAIM"
                tone: "green"
                shining: true
                onClicked: root.CloseButtonPressed()
            }
            Host { parent: frame.panel; x: -370; y: 230; width: 500; pose: "cheering" }
            Confetti { parent: frame }
        }
    }
}
