import QtQuick
import Felmarsh.Platform

// Hides the scene behind a wheel.
Lazy {
    id: root

    property color tint: Style.royal

    anchors.fill: parent

    Dimmer {
        Rectangle {
            anchors.fill: parent
            opacity: 0.94
            gradient: Gradient {
                GradientStop { position: 0; color: Style.night }
                GradientStop { position: 0.5; color: root.tint }
                GradientStop { position: 1; color: Style.night }
            }
        }
    }

    Behavior on tint { ColorAnimation { duration: Style.slow } }
}
