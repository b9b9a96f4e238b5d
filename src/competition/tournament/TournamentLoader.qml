import QtQuick
import Felmarsh.Platform
import Felmarsh.Competition

// Covers the screen while the server is asked.
Item {
    objectName: "loader"
    anchors.fill: parent

    Dimmer {}
    Spinner { anchors.centerIn: parent; width: 140; height: width }
}
