import QtQuick
import Felmarsh.Platform

// A rimmed surface in a skin's colours, which the kit's tones do not have.
Rectangle {
    id: root

    property color fill
    property color rim

    radius: Style.radius
    border { width: 4; color: rim }
    gradient: Gradient {
        GradientStop { position: 0; color: Qt.lighter(root.fill, 1.15) }
        GradientStop { position: 1; color: Qt.darker(root.fill, 1.45) }
    }
}
