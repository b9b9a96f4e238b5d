import QtQuick
import Felmarsh.Platform

Item {
    id: root

    default property alias content: contentArea.data
    property real panelWidth: 1100
    property real panelHeight: 700
    property string title
    // Whether the popup shows a title of its own: the frame's ribbon, or a headline that the content draws at its top.
    property bool titled: title !== ""
    property string tone: "blue"
    property string background
    property bool closable: true
    property alias dimmerFades: dimmer.fades
    // What Enter presses: this, or else the one shown gold button of the main action, or else the one green one.
    property Item mainButton
    readonly property alias panel: panel

    signal closeClicked()

    anchors.fill: parent

    Dimmer { id: dimmer }
    // The frame's title is its popup's own.
    Binding {
        target: dimmer.popup
        property: "titled"
        value: true
        when: dimmer.popup !== null && root.titled && root.visible
    }
    KeyTap { keys: [Qt.Key_Return, Qt.Key_Enter]; target: root.mainButton; findsMainButton: true }
    Plate {
        id: panel
        anchors { centerIn: parent; verticalCenterOffset: root.title ? 20 : 0 }
        width: root.panelWidth
        height: root.panelHeight
        finish: Plate.Framed
        tone: root.tone === "gold" ? "navy" : root.tone
        radius: Style.radiusLarge

        Backdrop {
            anchors.margins: 10
            name: root.background
            radius: panel.radius - anchors.margins
        }
        Item {
            id: contentArea
            anchors {
                fill: parent
                margins: Style.gapLarge
                topMargin: root.title ? 88 : Style.gapLarge
                bottomMargin: 40
            }
        }
        Ribbon {
            anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: parent.top }
            visible: root.title !== ""
            maximumWidth: panel.width - 320
            text: root.title
            tone: root.tone === "blue" || root.tone === "navy" || root.tone === "gold" ? "red" : root.tone
        }
        IconButton {
            objectName: "closeButton"
            x: panel.width - width * 0.7
            y: -height * 0.3
            z: 1
            visible: root.closable
            icon: "close"
            tone: "red"
            gilded: true
            onClicked: root.closeClicked()
        }
        PopIn { item: panel }
    }
}
