import QtQuick
import Felmarsh.Platform
import Felmarsh.Shop

UIVIPWelcomePopup {
    id: root

    Lazy {
        anchors.fill: parent

        PopupFrame {
            title: "YOU ARE INVITED"
            tone: "violet"
            panelWidth: 1500
            panelHeight: 880
            onCloseClicked: root.CloseButtonPressed()

            Host { x: 60; y: -Style.gapLarge; height: 376; pose: "welcome" }
            SpeechBubble {
                x: 400
                y: 50
                width: 640
                tail: Qt.LeftEdge
                text: "A player like you belongs in the VIP Club. Come and see what is waiting for you!"
            }
            Picture { anchors.right: parent.right; width: 330; name: "ui/vipCrest"; Shine { mask: parent.name } }
            VIPBenefits { anchors { left: parent.left; right: parent.right; bottom: go.top; bottomMargin: Style.gap } height: 290 }
            GameButton {
                id: go
                objectName: "goButton"
                anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
                width: 520
                text: "SEE THE CLUB"
                shining: true
                onClicked: root.GoButtonPressed()
            }
        }
    }
}
