import QtQuick
import Felmarsh.Platform

// Hides the scene behind a wheel.
Lazy {
    id: root

    property color tint: Style.royal

    // The glow as it looks at 94 % over the dimmed scene, whose own colour then hardly shows, made opaque so that
    // the scene beneath is not drawn at all.
    function opaque(colour) { return Qt.tint(Style.night, Qt.rgba(colour.r, colour.g, colour.b, 0.94)) }

    anchors.fill: parent

    Dimmer {
        // Its own opaque glow hides the scene already.
        still: false

        Rectangle {
            anchors.fill: parent
            gradient: Gradient {
                GradientStop { position: 0; color: root.opaque(Style.night) }
                GradientStop { position: 0.5; color: root.opaque(root.tint) }
                GradientStop { position: 1; color: root.opaque(Style.night) }
            }

            Cover {}
        }
    }

    Behavior on tint { ColorAnimation { duration: Style.slow } }
}
