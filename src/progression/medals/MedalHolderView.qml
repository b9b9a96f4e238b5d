import QtQuick
import Felmarsh.Platform
import Felmarsh.Foundation
import Felmarsh.Progression

MedalHolder {
    id: root

    TouchInput { visible: root.tooltipIndex >= 0 }
    Row {
        id: row
        spacing: 18

        Repeater {
            model: root.medalItems

            MedalCard {
                required property int index
                required property var modelData

                objectName: "medal" + index
                width: (root.width - 4 * row.spacing) / 5
                height: root.height
                z: tooltipShown ? 1 : 0
                item: modelData
                tooltipShown: root.tooltipIndex === index
                tooltipInverted: root.tooltipInverted
                tooltipBounds: Qt.rect(-x, 0, root.width, height)
                onClicked: root.ShowTooltip(index)
            }
        }
    }
}
