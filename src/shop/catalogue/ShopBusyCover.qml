import QtQuick
import Felmarsh.Platform

// Covers a shop while its video is being opened.
Item {
    objectName: "activityIndicator"
    anchors.fill: parent

    // Up only while the video is opened: a still taken meanwhile would only make the spinner skip.
    Dimmer { still: false }
    Spinner { anchors.centerIn: parent }
}
