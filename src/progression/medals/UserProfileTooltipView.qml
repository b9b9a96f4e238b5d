import QtQuick
import Felmarsh.Platform
import Felmarsh.Progression

UserProfileTooltip {
    id: root

    property alias text: bubble.text
    property alias tail: bubble.tail
    property alias tailPosition: bubble.tailPosition
    property alias padding: bubble.padding

    content: button

    PressButton {
        id: button
        anchors.fill: parent
        visible: false
        transformOrigin: bubble.transformOrigin
        onClicked: root.TooltipPressed()

        SpeechBubble { id: bubble; anchors.fill: parent; padding: 10; fontSize: Style.fontSmall }
    }
}
