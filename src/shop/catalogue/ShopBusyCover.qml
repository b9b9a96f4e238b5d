import QtQuick
import Felmarsh.Platform

// Covers a shop while its video is being opened.
Item {
    objectName: "activityIndicator"
    anchors.fill: parent

    Dimmer {}
    Spinner { anchors.centerIn: parent }
}
