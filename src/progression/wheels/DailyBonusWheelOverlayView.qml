import QtQuick
import Felmarsh.Platform
import Felmarsh.Progression

DailyBonusWheelOverlay {
    id: root

    // Enter presses the main button, as on a popup in a frame.
    KeyTap { keys: [Qt.Key_Return, Qt.Key_Enter]; findsMainButton: true }

    // From 0 to 1 as the overlay, and later the claim button, come in.
    property real entrance
    property real claimEntrance

    animator: player
    wheelAnimation: wheel
    // The banner over its panel is its title.
    titled: true
    opacity: Math.min(2 * entrance, 1)

    WheelBackdrop {}
    Item {
        anchors.centerIn: parent
        width: 1920
        height: 1080

        WheelAnimationView {
            id: wheel
            x: 40
            y: 100
            scale: 0.6 + 0.4 * root.entrance
            face: "wheels/faceDaily"
            // It rests with a pin under the pointer, so that no slice seems favoured.
            faceOffset: -180 + 11.25
            highlightSound: "winmultihand"
        }
        Lazy {
            x: 1020 + 300 * (1 - root.entrance)
            y: 120
            width: 850
            height: 890

            Plate {
                anchors.fill: parent
                finish: Plate.Framed
                tone: "blue"
                radius: Style.radiusLarge

                Ribbon { anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: parent.top } text: "DAILY BONUS" }
                IconButton {
                    objectName: "closeButton"
                    x: parent.width - width * 0.7
                    y: -height * 0.3
                    visible: root.isOverview
                    icon: "close"
                    tone: "red"
                    gilded: true
                    onClicked: root.CloseButtonPressed()
                }
                Row {
                    anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 80 }
                    spacing: Style.gap

                    Picture { height: 100; name: "ui/features/calendar" }
                    Heading { height: 110; text: "STREAK DAY"; gilded: false }
                    Heading { objectName: "streakDayText"; height: 110; text: root.streakDayText; fontSize: Style.fontHuge }
                }
                StreakWeek { id: week; x: 40; y: 204; width: parent.width - 2 * x; days: root.streakWeek }
                Column {
                    x: week.x
                    y: 384
                    visible: !root.isOverview
                    spacing: Style.gapSmall

                    BonusRow { objectName: "wheelBonusText"; width: week.width; caption: "Wheel Bonus"; amount: root.wheelBonusText }
                    BonusRow { objectName: "streakBonusText"; width: week.width; caption: "Streak Bonus"; amount: root.streakBonusText }
                    BonusRow { objectName: "totalDailyBonusText"; width: week.width; caption: "Total"; amount: root.totalDailyBonusText; isTotal: true }
                }
                GameButton {
                    id: spin
                    objectName: "spinButton"
                    anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 44 }
                    width: 520
                    height: Style.barHeight
                    visible: root.canSpin
                    text: "SPIN"
                    shining: true
                    onClicked: root.SpinButtonPressed()
                }
                Heading {
                    anchors.fill: spin
                    visible: !root.isOverview && !root.canSpin && !root.canClaim
                    text: wheel.highlighted ? "YOU WON!" : "GOOD LUCK!"
                }
                GameButton {
                    objectName: "claimButton"
                    anchors.fill: spin
                    visible: root.canClaim
                    scale: 0.5 + root.claimEntrance / 2
                    text: "COLLECT"
                    tone: "green"
                    shining: true
                    onClicked: root.ClaimButtonPressed()
                }
                Host { x: 20; y: 380; height: 480; visible: root.isOverview; pose: "presenting" }
                SpeechBubble { objectName: "overviewText"; x: 400; y: 430; width: 410; visible: root.isOverview; tail: Qt.LeftEdge; text: root.overviewText }
            }
        }
    }
    Confetti { running: wheel.highlighted }
    Button { objectName: "skipButton"; anchors.fill: parent; visible: root.canSkip; onClicked: root.SkipTicking() }

    AnimationPlayer {
        id: player

        Clip {
            name: "DailyBonusOverlayFadeIn"
            NumberAnimation { target: root; property: "entrance"; from: 0; to: 1; duration: Style.slow; easing.type: Easing.OutBack }
        }
        Clip {
            name: "DailyBonusOverlayFadeInOverview"
            NumberAnimation { target: root; property: "entrance"; from: 0; to: 1; duration: Style.normal; easing.type: Easing.OutQuad }
        }
        Clip {
            name: "DailyBonusOverlaySpinPrepare"
            // A quick tap can cut the entrance short.
            NumberAnimation { target: root; property: "entrance"; to: 1; duration: Style.quick }
            ScriptAction { script: root.OnStartWheelSpinTrigger() }
        }
        Clip {
            name: "DailyBonusOverlayAfterSpin"
            PauseAnimation { duration: Style.quick }
            ScriptAction { script: root.OnStartTickingRewards() }
        }
        Clip {
            name: "DailyBonusOverlayClaimButtonFadeIn"
            NumberAnimation { target: root; property: "claimEntrance"; from: 0; to: 1; duration: Style.normal; easing.type: Easing.OutBack }
        }
    }
}
