import QtQuick
import Felmarsh.Platform
import Felmarsh.Shop

BonusCoinsAdOffer {
    id: root

    Lazy {
        anchors.fill: parent

        PopupFrame {
            title: "CHOOSE YOUR REWARD"
            panelWidth: 1300
            panelHeight: 760
            onCloseClicked: root.CloseButtonPressed()

            Choice {
                caption: "TAKE IT NOW"
                picture: "ui/piles/1"
                amount: root.coinBonusText

                GameButton { objectName: "collectButton"; anchors.fill: parent; text: "COLLECT"; onClicked: root.CollectCoinsButtonPressed() }
            }
            Heading { anchors.centerIn: parent; text: "OR" }
            Choice {
                anchors.right: parent.right
                caption: "GET EVEN MORE"
                picture: "ui/piles/3"
                amount: root.coinWatchAdText
                tone: "teal"
                gilded: true

                GameButton {
                    objectName: "watchVideoButton"
                    anchors.fill: parent
                    text: "WATCH VIDEO"
                    icon: "play-video"
                    tone: "green"
                    shining: true
                    onClicked: root.WatchVideoButtonPressed()
                }
            }
        }
    }

    component Choice: Panel {
        id: choice

        default property alias button: buttonPlace.data
        property string caption
        property string picture
        property string amount

        width: 530
        height: parent.height
        radius: Style.radiusLarge

        Sunburst { anchors.centerIn: pile; width: 460; visible: choice.gilded }
        Label { y: Style.gap; width: parent.width; text: choice.caption; fontFamily: Style.headingFont; fontSize: Style.fontLarge; shadow: true }
        Picture { id: pile; anchors.horizontalCenter: parent.horizontalCenter; y: 76; width: 340; name: choice.picture }
        Heading {
            objectName: "amount"
            anchors { left: parent.left; right: parent.right; bottom: buttonPlace.top; margins: Style.gap }
            height: 100
            text: choice.amount
            fontSize: Style.fontHuge
        }
        Item {
            id: buttonPlace
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 32 }
            height: Style.buttonHeight
        }
    }
}
