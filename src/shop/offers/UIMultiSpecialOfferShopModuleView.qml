import QtQuick
import Felmarsh.Platform
import Felmarsh.Shop

UIMultiSpecialOfferShopModule {
    id: root

    visible: false

    Lazy {
        anchors.fill: parent

        PressButton {
            objectName: "buttonFake"
            anchors.fill: parent
            interactable: root.buttonActive
            onClicked: root.OnButtonPressed()

            SkinPlate { anchors.fill: parent; radius: Style.radiusLarge; fill: root.skin.color2_2; rim: root.skin.color2_1 }
            Picture { anchors.horizontalCenter: parent.horizontalCenter; y: 34; width: parent.width - Style.gapLarge; name: root.skin.specialPackMultiHeadline }
            Column {
                anchors { left: parent.left; right: parent.right; margins: 18; verticalCenter: parent.verticalCenter; verticalCenterOffset: 10 }
                spacing: Style.gapSmall

                Amount { caption: "ALL OFFERS"; text: root.coinsBaseText; fill: root.skin.color1_4; rim: root.skin.color1_5 }
                Amount { caption: "+ MEGA REWARD"; text: root.coinsMegaRewardText; fill: root.skin.color1_1; rim: root.skin.color2_1 }
                Row {
                    anchors.horizontalCenter: parent.horizontalCenter
                    spacing: Style.gapSmall

                    Repeater {
                        model: root.checkmarks + root.locks

                        SkinPlate {
                            readonly property bool bought: index < root.checkmarks

                            objectName: bought ? "checkmark" : "lock"
                            width: 68
                            height: width
                            radius: width / 2
                            fill: root.skin.color1_1
                            rim: root.skin.color2_1

                            Picture { anchors.centerIn: parent; width: 40; name: parent.bought ? "ui/icons/check" : "ui/icons/lock"; tint: parent.bought ? Style.textGreen : Style.text }
                        }
                    }
                }
            }
            GameButton {
                objectName: "button"
                anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 18; bottomMargin: Style.gap }
                text: "SEE OFFERS"
                tone: "green"
                interactable: root.buttonActive
                onClicked: root.OnButtonPressed()
            }
            Picture {
                objectName: "timerHolder"
                anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: parent.top }
                width: 270
                visible: !root.permanent
                name: root.skin.timerBackground

                ShopTimer { text: root.timerText }
            }
        }
    }

    component Amount: SkinPlate {
        id: amount

        property string caption
        property string text

        width: parent.width
        height: 110

        Label { y: 10; width: parent.width; text: amount.caption; fontSize: Style.fontTiny; weight: Font.Black }
        Heading { anchors { fill: parent; margins: Style.gapSmall; topMargin: 40 } text: amount.text; fontSize: Style.fontLarge }
    }
}
