import QtQuick
import Felmarsh.Platform
import Felmarsh.Progression

// The bulbs on a wheel's rim, which light in two alternating sets.
Item {
    id: root

    property bool racing
    property bool odd

    Repeater {
        model: 2

        WheelLayer {
            required property int index

            anchors.fill: parent
            name: "wheels/lights" + index
            opacity: root.odd === (index === 1) ? 1 : 0

            Behavior on opacity { NumberAnimation { duration: Style.quick } }
        }
    }
    Timer { running: root.visible; repeat: true; interval: root.racing ? 170 : 600; onTriggered: root.odd = !root.odd }
}
