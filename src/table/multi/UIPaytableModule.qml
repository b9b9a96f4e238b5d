import QtQuick
import Felmarsh.Platform
import Felmarsh.Table

// A winning hand and its pay, in the colour of its paytable row.
Panel {
    id: root

    property alias name: nameText.text
    property alias value: valueText.text
    property int colorID
    property real fontSize: Style.fontSmall
    // The name above the pay, or beside it.
    property bool stacked

    readonly property var tones: ["violet", "red", "orange", "green", "teal", "blue"]
    // Above and below the pay's well beside the name; less on a low badge, which keeps the pay as large as its name.
    readonly property real wellInset: Math.min(14, height * 0.27)

    tone: tones[colorID % tones.length]
    radius: Style.radiusSmall

    Label {
        id: nameText
        x: Style.gapSmall
        y: root.stacked ? 4 : 0
        width: root.stacked ? root.width - 2 * x : valueText.x - 2 * x
        height: root.stacked ? root.height * 0.46 : root.height
        fontSize: root.fontSize
        weight: Font.Black
        shadow: true
    }
    Well {
        anchors { fill: valueText; leftMargin: -6; rightMargin: -6 }
        radius: root.radius - 4
    }
    Label {
        id: valueText
        objectName: "valueText"
        anchors { right: parent.right; rightMargin: 14; bottom: parent.bottom; bottomMargin: root.stacked ? 7 : root.wellInset / 2 }
        width: root.stacked ? root.width - 28 : root.width * 0.28
        height: root.stacked ? root.height * 0.42 : root.height - root.wellInset
        fontSize: root.fontSize * 1.15
        weight: Font.Black
        color: Style.textGold
    }
}
