import QtQuick
import Felmarsh.Platform
import Felmarsh.Table

UIPaytable {
    id: root

    property bool interactable: true
    // A tournament is played at the top bet only.
    property int firstBet: 1
    // A title above the rows, for a layout with height to spare.
    property string heading
    property real largestFont: 36

    readonly property real padding: 10
    readonly property real headingHeight: heading ? 76 : 0
    readonly property real rowsTop: padding + headingHeight
    readonly property real legibleHeight: names.length * 30 + rowsTop + padding
    readonly property real rowHeight: (height - rowsTop - padding) / Math.max(names.length, 1)
    readonly property real columnWidth: Math.round(width * (firstBet === 1 ? 0.132 : 0.27))

    function columnX(bet) { return width - padding - (6 - bet) * columnWidth }
    function rowY(row) { return rowsTop + row * rowHeight }

    Panel { anchors.fill: parent; gilded: !root.faded; wellInset: 5 }
    Heading {
        objectName: "paytableHeading"
        x: root.padding
        y: root.padding
        width: root.width - 2 * x
        height: root.headingHeight
        visible: root.heading !== ""
        text: root.heading
        fontSize: Style.fontLarge

        Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 2; color: Style.line }
    }

    Repeater {
        model: 6 - root.firstBet

        Button {
            required property int index
            readonly property int bet: root.firstBet + index

            objectName: "tableButton" + bet
            x: root.columnX(bet)
            y: root.rowsTop
            width: root.columnWidth
            height: root.height - y - root.padding
            interactable: root.interactable
            onClicked: root.PaytableColumnPressed(bet)

            Rectangle { width: 2; height: parent.height; color: Style.line }
        }
    }
    Rectangle {
        objectName: "betColumn"
        x: root.columnX(root.bet)
        y: root.rowsTop
        width: root.columnWidth
        height: root.height - y - root.padding
        radius: Style.radiusSmall
        antialiasing: true
        opacity: root.faded ? 0.5 : 1
        gradient: Gradient {
            GradientStop { position: 0; color: Style.tone("red").light }
            GradientStop { position: 1; color: Qt.lighter(Style.red, 1.15) }
        }
    }
    Plate {
        objectName: "marker"
        x: root.padding
        y: root.rowY(root.markedRow) - 1
        width: root.width - 2 * x
        height: root.rowHeight + 2
        visible: root.markedRow >= 0
        tone: "gold"
        radius: Math.min(Style.radiusSmall, height / 3)

        Shine { radius: parent.radius; pause: 900 }
    }
    Repeater {
        model: root.names

        UIPaytableRow { paytable: root }
    }
}
