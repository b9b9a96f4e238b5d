import QtQuick
import Felmarsh.Platform

// The look of a SlidePanel: the dimmed scene, and the sheet with its title. Children go under the title.
Blocker {
    id: root

    required property var panel
    required property real contentWidth
    property alias title: heading.text
    default property alias content: contentArea.data

    readonly property real padding: 36

    signal closeClicked()

    x: panel.rightToLeft ? panel.width - panel.shownShare * width : (panel.shownShare - 1) * width
    width: contentWidth + 2 * padding + panel.edgeInset
    height: panel.height

    data: [
        Button {
            objectName: "fader"
            parent: root.panel
            anchors.fill: parent
            z: -1
            interactable: root.enabled
            onClicked: root.closeClicked()

            Rectangle { anchors.fill: parent; color: Style.dimmer; opacity: root.panel.faderAlpha }
        },
        Rectangle {
            anchors.fill: parent
            gradient: Gradient {
                GradientStop { position: 0; color: Style.royal }
                GradientStop { position: 0.45; color: Style.navy }
                GradientStop { position: 1; color: Style.night }
            }

            Rectangle { width: parent.width; height: Style.barHeight; color: Style.shade }
            Rectangle { y: Style.barHeight; width: parent.width; height: 2; color: Style.line }
            Rectangle {
                x: root.panel.rightToLeft ? 0 : parent.width - width
                width: 6
                height: parent.height
                gradient: Gradient {
                    GradientStop { position: 0; color: Style.tone("gold").light }
                    GradientStop { position: 1; color: Style.tone("gold").dark }
                }
            }
        },
        Heading { id: heading; x: contentArea.x; height: Style.barHeight },
        IconButton {
            objectName: "closeButton"
            anchors { right: contentArea.right; verticalCenter: heading.verticalCenter }
            icon: "close"
            tone: "red"
            gilded: true
            onClicked: root.closeClicked()
        },
        Item {
            id: contentArea
            x: root.padding + (root.panel.rightToLeft ? 0 : root.panel.edgeInset)
            y: Style.barHeight + Style.gap
            width: root.contentWidth
            height: root.height - y - Style.gap
        }
    ]
}
