import QtQuick
import Felmarsh.Platform
import Felmarsh.Progression

// Slides in from the left edge at the foot of the screen, and is out again after `seconds`.
MedalGained {
    id: root

    // How many banners are shown under this one.
    required property int below
    required property real seconds
    property real shown

    x: -width - Style.gapLarge + shown * (width + Style.gapLarge + Style.gap)
    // The first two slots come in mid-hand, when the table's buttons on this side wait for DRAW: the cards, the
    // paytable and the bet stay in view.
    y: parent.height - Style.gap - height - below * (height + Style.gapSmall)
    width: 720
    height: 160
    visible: false

    SequentialAnimation on shown {
        running: root.visible
        NumberAnimation { from: 0; to: 1; duration: Style.normal; easing.type: Easing.OutBack }
        PauseAnimation { duration: Math.max(0, root.seconds * 1000 - 2 * Style.normal) }
        NumberAnimation { to: 0; duration: Style.normal; easing.type: Easing.InBack }
    }
    Lazy {
        anchors.fill: parent

        PressButton {
            objectName: "bannerButton"
            anchors.fill: parent
            enabled: root.opensProfile
            onClicked: root.BannerPressed()

            Picture { anchors.fill: parent; name: root.bannerImage; Shine { mask: root.bannerImage } }
            Glow { anchors { fill: medal; margins: -50 } opacity: 0.7 }
            Picture { id: medal; x: 30; anchors.verticalCenter: parent.verticalCenter; height: 190; name: root.medal }
            Label {
                id: title
                anchors { left: medal.right; right: parent.right; top: parent.top; margins: Style.gap; rightMargin: 60 }
                height: 44
                text: root.bannerText
                fontSize: Style.fontSmall
                weight: Font.Black
                shadow: true
            }
            Heading {
                objectName: "valueText"
                anchors { left: title.left; right: title.right; top: title.bottom }
                height: 74
                text: root.valueText
                fontSize: Style.fontTitle
            }
            Sparkle {
                anchors.fill: parent
                visible: root.sparkleEffectGold || root.sparkleEffectPlatinum
                count: root.sparkleEffectPlatinum ? 12 : 6
                tint: root.sparkleEffectPlatinum ? Style.text : Style.textGold
            }
        }
    }
}
