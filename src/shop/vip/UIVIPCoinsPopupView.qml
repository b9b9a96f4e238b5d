import QtQuick
import Felmarsh.Platform
import Felmarsh.Shop

UIVIPCoinsPopup {
    id: root

    Lazy {
        anchors.fill: parent

        PopupFrame {
            title: "YOUR VIP COINS"
            tone: "violet"
            panelHeight: 820
            onCloseClicked: root.CollectButtonPressed()

            Sunburst { anchors.centerIn: prize; width: 600 }
            Label { width: parent.width; text: "Thank you for being a member of the VIP Club!"; shadow: true }
            Row {
                id: prize
                anchors.horizontalCenter: parent.horizontalCenter
                y: 64

                Picture { height: 330; name: "ui/vipCrest"; Shine { mask: parent.name } }
                Picture { height: 330; name: "ui/piles/bagOpen"; Sparkle { anchors.fill: parent } }
            }
            Well {
                anchors { horizontalCenter: parent.horizontalCenter; bottom: collect.top; bottomMargin: Style.gap }
                width: 700
                height: 140

                Heading { objectName: "coinsText"; anchors.centerIn: parent; text: root.coinsText; fontSize: Style.fontHuge }
            }
            GameButton {
                id: collect
                objectName: "collectButton"
                anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
                width: 440
                text: "COLLECT"
                tone: "green"
                shining: true
                onClicked: root.CollectButtonPressed()
            }
        }
    }
}
