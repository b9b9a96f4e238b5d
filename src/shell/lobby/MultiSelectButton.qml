import QtQuick
import Felmarsh.Platform

GameButton {
    id: root

    required property int hands

    width: 114
    height: 176
    radius: Style.radius

    NumberAnimation on opacity { running: root.visible; from: 0; to: 1; duration: 250 }

    Heading { y: 22; width: parent.width; height: 92; text: root.hands; fontSize: 80; gilded: false; outlineColor: root.shades.deep }
    Label { y: 112; width: parent.width; text: "HANDS"; fontSize: Style.fontTiny; weight: Font.Black; shadow: true }
}
