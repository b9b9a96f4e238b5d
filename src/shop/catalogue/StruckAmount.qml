import QtQuick
import Felmarsh.Platform

// The amount that an offer beats.
Label {
    color: Style.textSoft
    shadow: true

    Rectangle {
        anchors.centerIn: parent
        width: parent.contentWidth
        height: Math.round(parent.fontSize / 8)
        radius: height / 2
        rotation: -4
        color: Style.textRed
    }
}
