import QtQuick
import Felmarsh.Platform
import Felmarsh.Table

// A dialog in which the king says one thing, over a picture, and offers one button.
PopupFrame {
    id: root

    default property alias illustration: stage.data
    property alias pose: host.pose
    property alias text: body.text
    readonly property alias button: button

    signal accepted()

    panelWidth: 1280
    panelHeight: 760

    content: [
        Host { id: host; anchors { left: parent.left; leftMargin: -30; bottom: parent.bottom } width: 450 },
        Item {
            anchors { fill: parent; leftMargin: 420 }

            Item { id: stage; width: parent.width; anchors { top: parent.top; bottom: body.top } }
            Label {
                id: body
                anchors { bottom: button.top; bottomMargin: Style.gap }
                width: parent.width
                height: 150
                wrap: true
                fontSize: 42
            }
            GameButton {
                id: button
                // Clear of the frame's rim, which takes a part of the content area's margin.
                anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: Style.gap }
                width: 520
                shining: true
                onClicked: root.accepted()
            }
        }
    ]
}
