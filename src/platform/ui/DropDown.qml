import QtQuick
import Felmarsh.Platform

Button {
    id: root

    property var options: []
    property int currentIndex
    property real fontSize: Style.fontBody
    property bool open

    signal selected(int index)

    // The list opens on the stage itself, so that nothing clips or covers it.
    function stageItem() {
        let item = root
        while (item.parent.parent)
            item = item.parent
        return item
    }

    implicitWidth: 440
    implicitHeight: Style.touchSize
    opacity: interactable ? 1 : 0.5
    onClicked: open = true
    onVisibleChanged: open = false

    Panel { anchors.fill: parent; gilded: root.open }
    Label {
        anchors { fill: parent; leftMargin: Style.gap; rightMargin: root.height }
        text: root.options[root.currentIndex] ?? ""
        fontSize: root.fontSize
        horizontalAlignment: Text.AlignLeft
    }
    Picture {
        anchors { right: parent.right; rightMargin: Style.gap; verticalCenter: parent.verticalCenter }
        width: root.height * 0.45
        name: root.open ? "ui/icons/arrow-up" : "ui/icons/arrow-down"
        tint: Style.gold
    }
    Loader {
        parent: root.open ? root.stageItem() : root
        anchors.fill: parent
        active: root.open
        sourceComponent: Button {
            id: outside

            readonly property rect field: root.mapToItem(root.stageItem(), 0, 0, root.width, root.height)

            onClicked: root.open = false

            Panel {
                id: sheet
                x: outside.field.x
                y: Math.min(outside.field.bottom + Style.gapSmall, outside.height - height - Style.gap)
                width: outside.field.width
                height: Math.min(root.options.length, 6.5) * Style.touchSize + 2 * Style.gapSmall
                gilded: true
                transformOrigin: Item.Top

                ScrollList {
                    anchors { fill: parent; margins: Style.gapSmall }
                    spacing: 0
                    model: root.options
                    Component.onCompleted: positionViewAtIndex(root.currentIndex, ListView.Contain)
                    delegate: Button {
                        id: option

                        required property int index
                        required property string modelData

                        width: ListView.view.width
                        height: Style.touchSize
                        onClicked: {
                            root.selected(index)
                            root.open = false
                        }

                        Well {
                            anchors.fill: parent
                            visible: option.pressed || option.index === root.currentIndex
                            radius: Style.radiusSmall
                        }
                        Label {
                            anchors { fill: parent; leftMargin: Style.gap; rightMargin: Style.gap }
                            text: option.modelData
                            fontSize: root.fontSize
                            color: option.index === root.currentIndex ? Style.textGold : Style.text
                            horizontalAlignment: Text.AlignLeft
                        }
                    }
                }
                PopIn { item: sheet }
            }
        }
    }
}
