import QtQuick
import Felmarsh.Platform
import Felmarsh.Shell

BonusButton {
    id: root

    signal clicked()

    width: 440
    height: 124

    Glow { anchors.centerIn: parent; width: 700; height: 260; visible: root.ready; opacity: 0.5; pulsing: true }
    GameButton {
        objectName: "bonusButton"
        anchors.fill: parent
        tone: root.ready ? "green" : "blue"
        gilded: true
        shining: root.ready
        onClicked: root.clicked()

        Picture {
            id: gift
            x: -14
            anchors { bottom: parent.bottom; bottomMargin: -2 }
            width: 190
            name: root.ready ? "ui/piles/giftOpen" : "ui/piles/giftClosed"
            transformOrigin: Item.Bottom

            SequentialAnimation on rotation {
                running: root.ready && root.visible
                loops: Animation.Infinite
                alwaysRunToEnd: true
                NumberAnimation { to: -7; duration: Style.quick }
                NumberAnimation { to: 7; duration: 2 * Style.quick }
                NumberAnimation { to: 0; duration: Style.slow; easing.type: Easing.OutElastic }
                PauseAnimation { duration: 1800 }
            }
        }
        Label {
            x: 164
            y: 14
            width: 256
            text: root.ready ? "COLLECT FREE" : "FREE COINS"
            fontSize: Style.fontSmall
            weight: Font.Black
            outlineColor: parent.shades.deep
        }
        Heading {
            objectName: root.ready ? "bonusCoinsText" : "bonusButtonText"
            x: 164
            y: 52
            width: 256
            height: 56
            text: root.ready ? "<sprite=0>" + root.text : root.text
            fontSize: Style.fontLarge
        }
        Picture {
            objectName: "bonusButtonContentSaleIcon"
            x: -22
            y: -40
            width: 88
            rotation: -12
            visible: root.ready && root.saleIconShown
            name: "ui/badges/2x"
        }
    }
}
