import QtQuick
import Felmarsh.Platform

// Eases an item in each time that it is shown.
ParallelAnimation {
    id: root

    required property Item item

    running: item.visible

    NumberAnimation { target: root.item; property: "opacity"; from: 0; to: 1; duration: Style.quick }
    NumberAnimation {
        target: root.item
        property: "scale"
        from: 0.82
        to: 1
        duration: Style.normal
        easing.type: Easing.OutBack
    }
}
