import QtQuick
import Felmarsh.Platform
import Felmarsh.Table

// The better half of the hands runs down the left edge, and the rest down the right. Each column is scaled from its
// outer top corner, and sits a shift's width inside the edge, so that at full size it reaches the edge.
GamePaytable {
    id: root

    property real columnWidth: 264

    readonly property int leftCount: Math.floor(names.length / 2)
    readonly property real step: Math.min(height / columnScale / Math.max(names.length - leftCount, 1), 136)
    readonly property real shiftRoom: 25

    component Column: Item {
        id: column

        // The first row of the paytable in this column, and how many follow.
        property int firstRow
        property int rows

        width: root.columnWidth
        height: root.height / root.columnScale
        scale: root.columnScale

        Repeater {
            model: column.rows

            UIPaytableModule {
                required property int index
                readonly property int row: column.firstRow + index

                objectName: "paytableModule" + row
                y: Math.round(root.step * index)
                width: root.columnWidth
                height: Math.round(root.step * 0.89)
                stacked: true
                name: root.names[row] ?? ""
                value: root.pays[row] ?? ""
                colorID: row
            }
        }
    }
    Column {
        objectName: "leftContainer"
        x: root.shiftRoom - root.columnShift
        transformOrigin: Item.TopLeft
        rows: root.leftCount
    }
    Column {
        objectName: "rightContainer"
        x: root.width - width - root.shiftRoom + root.columnShift
        transformOrigin: Item.TopRight
        firstRow: root.leftCount
        rows: root.names.length - root.leftCount
    }
}
