import QtQuick
import Felmarsh.Platform
import Felmarsh.Table

Row {
    id: root

    property real cardWidth
    property bool isMainRow

    spacing: Math.round(cardWidth * (isMainRow ? 0.08 : 0.04))

    Repeater {
        model: 5

        UICardView {
            required property int index

            objectName: (root.isMainRow ? "uiCard" : "subCard") + (index + 1)
            width: Math.round(root.cardWidth)
            isMainCard: root.isMainRow
        }
    }
}
