import QtQuick
import Felmarsh.Platform
import Felmarsh.Progression

SpinningWheelOverlay {
    id: root

    // Enter presses the main button, as on a popup in a frame.
    KeyTap { keys: [Qt.Key_Return, Qt.Key_Enter]; findsMainButton: true }

    wheelAnimation: wheel
    premiumObjects: offers
    // The wheel's name on the banner beside it is its title.
    titled: true

    WheelBackdrop { tint: root.premiumShown ? Style.tone("violet").dark : Style.royal }
    Item {
        id: content
        anchors.centerIn: parent
        width: 1920
        height: 1080

        WheelAnimationView {
            id: wheel
            // It takes the middle whenever there is nothing to do but watch.
            x: root.canSpin || root.canClose ? 40 : (parent.width - width) / 2
            y: 100
            face: root.premiumShown ? "wheels/facePremium" : "wheels/faceBasic"
            premium: root.premiumShown

            Behavior on x { enabled: !root.canSpin; NumberAnimation { duration: Style.slow; easing.type: Easing.InOutCubic } }
        }
        Item {
            id: side
            x: 1020
            y: 100
            width: 850
            height: 920
            visible: root.canSpin || root.canClose

            Ribbon {
                anchors.horizontalCenter: parent.horizontalCenter
                text: root.premiumShown ? "PREMIUM WHEEL" : "COIN WHEEL"
                tone: root.premiumShown ? "violet" : "red"
            }
            Lazy {
                anchors.fill: parent
                visible: root.canSpin

                Item {
                    anchors.fill: parent

                    Label { y: 130; width: parent.width; text: "Win up to"; fontSize: Style.fontLarge; shadow: true }
                    Heading { y: 185; width: parent.width; height: 130; text: root.topPrizeText; fontSize: Style.fontHuge }
                    Host { objectName: "character"; x: 420; y: 320; height: 620; pose: "presenting"; mirror: true }
                    SpeechBubble { x: 20; y: 360; width: 400; tail: Qt.RightEdge; text: "This spin is on the house. Good luck!" }
                    Picture {
                        objectName: "arrow"
                        x: spin.x + (spin.width - width) / 2
                        name: "ui/icons/arrow-down"
                        tint: Style.gold

                        SequentialAnimation on y {
                            running: root.visible && root.canSpin
                            loops: Animation.Infinite
                            NumberAnimation { from: 620; to: 656; duration: Style.slow; easing.type: Easing.InOutSine }
                            NumberAnimation { to: 620; duration: Style.slow; easing.type: Easing.InOutSine }
                        }
                    }
                    Glow { anchors.centerIn: spin; width: 620; height: 300; opacity: 0.6; pulsing: true }
                    GameButton {
                        id: spin
                        objectName: "spinButton"
                        x: 10
                        y: 760
                        width: 420
                        height: Style.barHeight
                        text: "FREE SPIN"
                        shining: true
                        onClicked: root.OnSpinButtonPressed()
                    }
                }
            }
            SpinningWheelPremiumModulesView { id: offers; anchors { fill: parent; topMargin: 160 } visible: false }
            PopIn { item: side }
        }
        PopIn { item: content }
    }
    Confetti { running: wheel.highlighted }
    IconButton {
        objectName: "closeButton"
        // By the wheel's side on a wide window too, rather than in the window's far corner.
        anchors { right: content.right; top: parent.top; margins: Style.gap }
        visible: root.canClose
        icon: "close"
        tone: "red"
        gilded: true
        onClicked: root.OnCloseButtonPressed()
    }
}
