import QtQuick
import Felmarsh.Platform
import Felmarsh.Shell

UIWelcomePopup {
    id: root

    Lazy {
        anchors.fill: parent

        PopupFrame {
            id: frame
            title: "WELCOME!"
            panelWidth: 1240
            panelHeight: 780
            closable: false

            Host {
                parent: frame.panel
                x: -210
                anchors { bottom: parent.bottom; bottomMargin: -50 }
                height: 820
            }
            Item {
                anchors { fill: parent; leftMargin: 300 }

                Sunburst { anchors.centerIn: gift; width: 520; opacity: 0.6 }
                Picture {
                    id: gift
                    anchors.horizontalCenter: parent.horizontalCenter
                    height: 350
                    name: "ui/piles/giftOpen"

                    Sparkle { anchors.fill: parent }
                }
                Label {
                    objectName: "startingText"
                    anchors { top: gift.bottom; bottom: collect.top; bottomMargin: Style.gapSmall }
                    width: parent.width
                    text: root.startingText
                    fontSize: 52
                    shadow: true
                }
                GameButton {
                    id: collect
                    objectName: "collectButton"
                    anchors { bottom: parent.bottom; horizontalCenter: parent.horizontalCenter }
                    width: 460
                    height: 120
                    text: "COLLECT"
                    tone: "green"
                    shining: true
                    onClicked: root.CloseButtonPressed()
                }
            }
            Confetti { parent: frame; count: 50 }
        }
    }
}
