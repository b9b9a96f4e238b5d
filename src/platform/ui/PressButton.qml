import QtQuick
import Felmarsh.Platform

// A button that sinks under the finger, with whatever is put in it.
Button {
    id: root

    // From 0 to 1. A transform shows it, which leaves `scale` free for the screen's own animations.
    property real depth: pressed ? 1 : 0

    transform: Scale {
        origin { x: root.width / 2; y: root.height * 0.7 }
        xScale: 1 - 0.05 * root.depth
        yScale: 1 - 0.07 * root.depth
    }

    Behavior on depth { NumberAnimation { duration: Style.quick; easing.type: Easing.OutQuad } }
}
