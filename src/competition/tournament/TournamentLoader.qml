import QtQuick
import Felmarsh.Platform
import Felmarsh.Competition

// Covers the screen while the server is asked.
Item {
    objectName: "loader"
    anchors.fill: parent

    // Up only while the server is asked: a still taken meanwhile would only make the spinner skip.
    Dimmer { still: false }
    Spinner { anchors.centerIn: parent; width: 140; height: width }
}
