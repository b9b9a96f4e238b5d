import QtQuick
import Felmarsh.Platform
import Felmarsh.Progression

// The part of a wheel that turns. Slice 0 is at the top, and the others follow clockwise.
WheelLayer {
    id: root

    property var sliceTexts: []

    Repeater {
        model: 16

        Item {
            id: slice

            required property int index

            anchors.centerIn: parent
            rotation: index * 22.5 - 90

            Label {
                objectName: "coinText"
                x: root.width * 0.14
                y: -height / 2
                width: root.width * 0.245
                height: root.width * 0.07
                horizontalAlignment: Text.AlignRight
                text: root.sliceTexts[slice.index] ?? ""
                fontSize: Style.fontLarge
                weight: Font.Black
                shadow: true
            }
        }
    }
    WheelLayer { anchors.fill: parent; name: "wheels/pins" }
}
