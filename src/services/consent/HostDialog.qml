import QtQuick
import Felmarsh.Platform

// A popup in which the host puts a question. Its children are the buttons.
Item {
    id: root

    default property alias buttons: buttonRow.data
    property alias footer: footerRow.data
    property alias title: frame.title
    property alias panelWidth: frame.panelWidth
    property alias panelHeight: frame.panelHeight
    property alias closable: frame.closable
    property alias dimmerFades: frame.dimmerFades
    property alias pose: host.pose
    property alias headline: headline.text
    property alias text: body.text
    property alias fontSize: body.fontSize

    signal closeClicked()

    anchors.fill: parent

    PopupFrame {
        id: frame
        onCloseClicked: root.closeClicked()

        Glow { anchors.centerIn: host; width: 560; height: 560; tint: Style.gold; opacity: 0.5 }
        Host { id: host; anchors.verticalCenter: parent.verticalCenter; width: 420; height: 560 }
        Item {
            anchors { fill: parent; leftMargin: host.width + Style.gap }

            Heading { id: headline; width: parent.width; height: 84; fontSize: Style.fontTitle }
            Well {
                anchors { top: headline.bottom; topMargin: Style.gapSmall; bottom: footerRow.top; bottomMargin: footerRow.height > 0 ? 0 : Style.gap }
                width: parent.width

                Label { id: body; anchors { fill: parent; margins: Style.gap } wrap: true }
            }
            Row {
                id: footerRow
                anchors { horizontalCenter: parent.horizontalCenter; bottom: buttonRow.top }
                spacing: Style.gapSmall
            }
            Row {
                id: buttonRow
                // Clear of the frame's rim, which takes a part of the content area's margin.
                anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: Style.gap }
                spacing: Style.gap
            }
        }
    }
}
