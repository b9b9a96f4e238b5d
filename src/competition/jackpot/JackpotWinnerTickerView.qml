import QtQuick
import Felmarsh.Platform
import Felmarsh.Competition

JackpotWinnerTicker {
    id: root
    track: lane

    Well {
        anchors { fill: parent; topMargin: 6; bottomMargin: 6 }
        radius: height / 2
        visible: root.setupDone

        Item { id: lane; anchors { fill: parent; leftMargin: 116; rightMargin: 30 } clip: true }
        Picture { x: 8; anchors.verticalCenter: parent.verticalCenter; width: 110; name: "ui/jackpotCrest" }
    }
}
