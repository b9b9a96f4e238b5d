import QtQuick
import Felmarsh.Platform
import Felmarsh.Backend

Debug_PlayfabLoginState {
    id: root
    width: 320
    height: 132

    Well { anchors.fill: parent }
    Column {
        anchors.centerIn: parent

        Label { width: 290; text: root.playfabLoginState; color: Style.textGold; fontSize: Style.fontSmall }
        Label { width: 290; text: root.deviceID; color: Style.textSoft; fontSize: Style.fontTiny }
        Label { width: 290; text: root.playfabID; literal: true; color: Style.textSoft; fontSize: Style.fontTiny }
    }
}
