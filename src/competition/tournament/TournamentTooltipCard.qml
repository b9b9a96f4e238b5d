import QtQuick
import Felmarsh.Platform
import Felmarsh.Competition

// A tooltip's look: a title over a text or over a table of `lines`. It points right, at what it explains.
Plate {
    id: root

    property alias title: title.text
    property alias text: body.text
    property var lines: []
    // In its parent, which it keeps within.
    property real pointsAtY
    // The band at the parent's top that holds the tabs. A card lies over it whole, from the parent's top, where it
    // hides their labels, or below it: its edge never runs through them.
    property real tabsBottom

    // Centred on what it points at, within the parent; and then below the tabs, where it still fits and can point.
    readonly property real centred: Math.max(0, Math.min(pointsAtY - height / 2, parent.height - height))
    readonly property real belowTabs: Math.max(centred, tabsBottom + Style.gapSmall)
    readonly property bool fitsBelowTabs: belowTabs + height <= parent.height && pointsAtY - belowTabs >= tailRoom
    // How far from its ends the tail must stand, clear of the rounded corners.
    readonly property real tailRoom: 80

    signal closeClicked()

    objectName: "tooltipCard"
    anchors.right: parent.right
    y: centred > 0 && fitsBelowTabs ? belowTabs : 0
    width: 720
    height: content.height + 2 * content.y
    finish: Plate.Bubble
    tone: "blue"
    tail: Qt.RightEdge
    tailPosition: (pointsAtY - y) / height

    Blocker { anchors.fill: parent }
    Column {
        id: content
        x: 40
        y: 32
        width: root.width - 2 * x

        Heading { id: title; x: Style.gap; width: parent.width - 2 * x; height: 76; fontSize: Style.fontLarge; literal: true }
        Label { id: body; objectName: "bodyText"; width: parent.width; visible: text !== ""; wrap: true; lineSpacing: 1.15 }
        Repeater {
            model: root.lines

            Rectangle {
                id: line

                required property int index
                required property var modelData

                width: content.width
                height: Math.min(64, 630 / root.lines.length)
                radius: Style.radiusSmall
                color: modelData.own ? Style.violet : index % 2 ? "transparent" : Style.shade

                Label { anchors { fill: parent; leftMargin: Style.gap; rightMargin: 190 } text: line.modelData.name; color: Style.textGold; horizontalAlignment: Text.AlignLeft }
                Label { anchors { fill: parent; rightMargin: Style.gap } text: line.modelData.value; weight: Font.Black; horizontalAlignment: Text.AlignRight }
            }
        }
    }
    IconButton { objectName: "closeTooltipButton"; x: -width * 0.3; y: -height * 0.3; icon: "close"; tone: "red"; onClicked: root.closeClicked() }
    PopIn { item: root }
}
