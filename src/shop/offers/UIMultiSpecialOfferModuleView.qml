import QtQuick
import Felmarsh.Platform
import Felmarsh.Foundation
import Felmarsh.Shop

UIMultiSpecialOfferModule {
    id: root

    readonly property bool locked: lock === UIMultiSpecialOfferModule.Locked

    Lazy {
        anchors.fill: parent

        SkinPlate {
            anchors.fill: parent
            fill: root.skin.color1_4
            rim: root.skin.color1_5

            Column {
                anchors { left: parent.left; right: parent.right; margins: Style.gap; verticalCenter: parent.top; verticalCenterOffset: buyPlace.y / 2 }
                spacing: root.coinIcon < 0 ? Style.gap : 2

                Picture { anchors.horizontalCenter: parent.horizontalCenter; width: 190; visible: root.coinIcon >= 0; name: visible ? "ui/piles/" + root.coinIcon : "" }
                Label { width: parent.width; height: 40; text: root.baseCoinsText; shadow: true }
                SkinPlate {
                    width: parent.width
                    height: 54
                    fill: root.skin.color3_2
                    rim: root.skin.color3_1

                    Label { anchors { fill: parent; margins: 6 } text: root.bonusText; weight: Font.Black; outlineColor: root.skin.color1_1 }
                }
                Heading { objectName: "coinsText"; width: parent.width; height: 68; text: root.coinsText }
            }
            Item {
                id: buyPlace
                anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: Style.gap; bottomMargin: 52 }
                height: Style.touchSize

                PriceButton { anchors.fill: parent; visible: root.locked; price: root.buyButtonText; interactable: root.canBuy; onClicked: root.OnBuyButtonPressed() }
                Rectangle {
                    objectName: "checkmarkHolder"
                    anchors.fill: parent
                    visible: !root.locked
                    radius: Style.radius
                    color: root.skin.color1_3

                    Picture { anchors.centerIn: parent; height: parent.height - Style.gapSmall; name: "ui/checkBadge" }
                }
            }
            SkinPlate {
                anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: parent.bottom }
                width: 84
                height: width
                radius: width / 2
                fill: root.skin.color1_4
                rim: root.skin.color1_5

                Picture {
                    id: padlock

                    readonly property bool open: root.lock === UIMultiSpecialOfferModule.Unlocked

                    objectName: open ? "ArrowUnlocked" : "ArrowLocked"
                    anchors.centerIn: parent
                    width: 52
                    name: open ? "ui/icons/unlock" : "ui/icons/lock"
                    tint: open ? Style.textGreen : Style.textGold
                }
            }
            LockAnimScript { id: relay; onAnimationFinished: root.OnLockAnimOver(); onUnlocked: root.ShowArrowUnlocked() }
            AnimationPlayer {
                readonly property int lock: root.lock

                initial: "ArrowLockedIdleAnim"
                onLockChanged: if (lock === UIMultiSpecialOfferModule.Opening) Play("ArrowLockedOpenAnim")

                Clip {
                    name: "ArrowLockedIdleAnim"
                    PropertyAction { target: padlock; property: "rotation"; value: 0 }
                    NumberAnimation { target: padlock; property: "scale"; from: 0.4; to: 1; duration: Style.slow; easing.type: Easing.OutBack }
                }
                Clip {
                    name: "ArrowLockedOpenAnim"
                    NumberAnimation { target: padlock; property: "scale"; to: 1.8; duration: Style.normal }
                    NumberAnimation { target: padlock; property: "rotation"; from: 30; to: 0; duration: 2 * Style.slow; easing.type: Easing.OutElastic }
                    NumberAnimation { target: padlock; property: "scale"; to: 1; duration: Style.quick }
                    ScriptAction { script: relay.OnAnimOver() }
                }
            }
        }
    }
}
