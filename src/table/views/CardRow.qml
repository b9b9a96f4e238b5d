import QtQuick
import Felmarsh.Platform
import Felmarsh.Table

Row {
    id: root

    property real cardWidth
    property bool isMainRow
    // How far above the row the frame of a raised card reaches.
    readonly property real raisedReach: faces.count > 0 ? faces.itemAt(0).raisedReach : 0

    spacing: Math.round(cardWidth * (isMainRow ? 0.08 : 0.04))

    Repeater {
        id: faces
        model: 5

        UICardView {
            required property int index

            objectName: (root.isMainRow ? "uiCard" : "subCard") + (index + 1)
            width: Math.round(root.cardWidth)
            isMainCard: root.isMainRow

            // 1 to 5 hold and release the cards of the main hand, as touching them does.
            KeyTap { keys: root.isMainRow ? [Qt.Key_1 + parent.index] : [] }
        }
    }
}
