import QtQuick
import Felmarsh.Platform
import Felmarsh.Table

// The better half of the hands runs down the left edge, and the rest down the right.
GamePaytable {
    id: root

    property real columnWidth: 264

    readonly property int leftCount: Math.floor(names.length / 2)
    readonly property real step: Math.min(height / Math.max(names.length - leftCount, 1), 136)

    Repeater {
        model: root.names

        UIPaytableModule {
            required property int index
            required property string modelData
            readonly property bool isLeft: index < root.leftCount

            objectName: "paytableModule" + index
            x: isLeft ? 0 : root.width - width
            y: Math.round(root.step * (isLeft ? index : index - root.leftCount))
            width: root.columnWidth
            height: Math.round(root.step * 0.89)
            stacked: true
            name: modelData
            value: root.pays[index] ?? ""
            colorID: index
        }
    }
}
