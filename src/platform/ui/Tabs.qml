import QtQuick
import Felmarsh.Platform

// A row of choices, with a lit key that slides to the current one.
Well {
    id: root

    property var titles: []
    property var names: []
    property int currentIndex
    property real fontSize: Style.fontBody
    property string keyTone: "gold"

    readonly property real inset: 6
    readonly property real tabWidth: (width - 2 * inset) / Math.max(titles.length, 1)

    signal selected(int index)

    implicitWidth: titles.length * Style.buttonWidth
    implicitHeight: Style.touchSize

    Plate {
        property real place: root.currentIndex

        x: root.inset + place * root.tabWidth
        y: root.inset
        width: root.tabWidth
        height: root.height - 2 * root.inset
        visible: root.currentIndex >= 0
        finish: Plate.Glossy
        tone: root.keyTone
        radius: root.radius - 4

        Behavior on place { NumberAnimation { duration: Style.normal; easing.type: Easing.OutCubic } }
    }
    Repeater {
        model: root.titles

        PressButton {
            id: tab

            required property int index
            required property string modelData

            objectName: root.names[index] ?? ""
            x: root.inset + index * root.tabWidth
            width: root.tabWidth
            height: root.height
            onClicked: root.selected(index)

            Label {
                anchors { fill: parent; leftMargin: Style.gap; rightMargin: Style.gap; bottomMargin: 4 }
                text: tab.modelData
                fontSize: root.fontSize
                weight: Font.Black
                color: tab.index === root.currentIndex ? Style.tone(root.keyTone).ink : Style.textSoft
            }
        }
    }
}
