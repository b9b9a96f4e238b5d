import QtQuick
import Felmarsh.Platform
import Felmarsh.Foundation
import Felmarsh.Shop

UIMultiSpecialOfferPopup {
    id: root

    modules: [first, second, third, fourth]

    Lazy {
        anchors.fill: parent

        PopupFrame {
            id: frame
            panelWidth: 1640
            panelHeight: 940
            // The headline across the top is its title.
            titled: true
            onCloseClicked: root.CloseButtonPressed()

            SkinPlate {
                anchors { fill: parent; margins: -38; bottomMargin: -30 }
                radius: Style.radiusLarge - 10
                fill: root.skin.color1_1
                rim: root.skin.color2_1

                Rectangle { x: 4; y: 4; width: parent.width - 8; height: 160; radius: parent.radius - 4; color: root.skin.color1_2 }
                Picture { anchors.horizontalCenter: parent.horizontalCenter; y: 6; height: 160; name: root.skin.multi_headline }
                Repeater {
                    model: [0.14, 0.24, 0.32, 0.66]

                    SparkleAnimationView { x: 1620 * modelData; y: 16 + index % 2 * 64; readonly property color skinTint: root.skin.color1_5; onSkinTintChanged: Color(skinTint) }
                }
                Rectangle {
                    objectName: "timerHolder"
                    anchors { right: parent.right; rightMargin: 110 }
                    y: 52
                    width: 330
                    height: 64
                    visible: !root.isPermanentSpecialOffer
                    radius: height / 2
                    color: root.skin.color2_1

                    Label { anchors.fill: parent; text: root.timerText; color: root.skin.color1_1; weight: Font.Black }
                }
            }
            Label { anchors.centerIn: parent; visible: root.offerCount === 0; text: "This offer is no longer available."; fontSize: Style.fontLarge }
            SkinPlate {
                objectName: "megaRewardLockedHolder"
                anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
                height: 150
                visible: root.offerCount > 0 && !root.canClaim
                fill: root.skin.color1_4
                rim: root.skin.color1_5

                Picture { id: safe; x: Style.gap; anchors.verticalCenter: parent.verticalCenter; height: 140; name: "ui/piles/goldenSafeClosed" }
                Label {
                    anchors { left: safe.right; right: reward.left; margins: Style.gap; verticalCenter: parent.verticalCenter }
                    text: root.megaRewardBannerText
                    outlineColor: root.skin.color1_1
                }
                Heading { id: reward; anchors { right: parent.right; rightMargin: 32; verticalCenter: parent.verticalCenter } width: 440; text: root.megaRewardCoinText }
            }
            SkinPlate {
                objectName: "megaRewardClaimHolder"
                anchors { fill: parent; topMargin: 150 }
                visible: root.canClaim
                fill: root.skin.color1_3
                rim: root.skin.color1_4

                Sunburst { anchors.centerIn: parent; width: 680; tint: root.skin.sunburstColor }
                Heading { anchors.horizontalCenter: parent.horizontalCenter; y: Style.gap; text: "MEGA REWARD UNLOCKED!" }
                Picture { anchors.horizontalCenter: parent.horizontalCenter; y: 90; width: 410; name: "ui/piles/7"; Sparkle { anchors.fill: parent } }
                Heading { anchors { horizontalCenter: parent.horizontalCenter; bottom: claim.top; bottomMargin: Style.gapSmall } text: root.megaRewardCoinText; fontSize: Style.fontHuge }
                GameButton {
                    id: claim
                    objectName: "claimButton"
                    anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: Style.gap }
                    width: 440
                    text: "CLAIM"
                    shining: true
                    onClicked: root.OnClaimButtonPressed()
                }
                Confetti { running: root.canClaim }
            }
            SkinIconView { parent: frame.panel; visible: root.skin.historyIcon.sprite !== ""; icon: root.skin.specialPackMultiIcon }
        }
    }
    Row {
        id: moduleHolder
        objectName: "moduleHolder"
        anchors { centerIn: parent; verticalCenterOffset: -28 }
        visible: !root.canClaim
        spacing: Style.gap

        Tile { id: first; objectName: "offer1" }
        Tile { id: second; objectName: "offer2" }
        Tile { id: third; objectName: "offer3" }
        Tile { id: fourth; objectName: "offer4" }
    }
    PopIn { item: moduleHolder }
    Blocker { anchors.fill: parent; visible: !root.interactable }

    component Tile: UIMultiSpecialOfferModuleView {
        width: root.offerCount === 4 ? 368 : 480
        height: 500
    }
}
