import QtQuick
import Felmarsh.Platform

ListView {
    id: root

    property string emptyText
    property string emptyIcon: "ui/icons/cards"
    // What rows leave free for the indicator.
    readonly property real gutter: indicator.visible ? Style.gap : 0

    clip: true
    spacing: Style.gapSmall
    maximumFlickVelocity: 5000

    ScrollIndicator { id: indicator; view: root }
    Column {
        parent: root
        anchors.centerIn: parent
        visible: root.count === 0 && root.emptyText !== ""
        spacing: Style.gapSmall

        Picture {
            anchors.horizontalCenter: parent.horizontalCenter
            height: Math.min(128, root.height / 3)
            opacity: 0.45
            name: root.emptyIcon
            tint: Style.textSoft
        }
        Label {
            width: root.width - 2 * Style.gapLarge
            text: root.emptyText
            color: Style.textSoft
            wrap: true
        }
    }
}
