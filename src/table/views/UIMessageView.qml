import QtQuick
import Felmarsh.Platform
import Felmarsh.Table

UIMessage {
    id: root

    implicitWidth: 820
    implicitHeight: 88
    opacity: isTempHidden ? 0 : 1

    Plate {
        id: banner
        anchors.fill: parent
        visible: root.messageText !== ""
        finish: Plate.Banner
        tone: root.isFixed ? "violet" : "red"
        radius: Style.radiusSmall

        Heading {
            anchors { fill: parent; leftMargin: Style.gap; rightMargin: Style.gap; bottomMargin: 4 }
            text: root.messageText
            fontSize: root.isFixed ? 66 : 52
            gilded: root.isFixed
        }
        // Stars smaller than the letters, so that a twinkle never hides one.
        Sparkle { anchors.fill: parent; visible: root.isFixed; starSize: Math.min(64, height * 0.45) }
        PopIn { item: banner }
    }
}
