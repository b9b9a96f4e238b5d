import QtQuick
import Felmarsh.Platform
import Felmarsh.Progression
import Felmarsh.Competition

JackpotWinnerTickerItem {
    id: root

    readonly property bool isTitle: avatarID === ""

    width: row.width
    height: parent ? parent.height : 0

    Row {
        id: row
        anchors.verticalCenter: parent.verticalCenter
        spacing: Style.gapSmall

        UserAvatarView { visible: !root.isTitle; width: 60; avatarId: root.avatarID }
        Label {
            anchors.verticalCenter: parent.verticalCenter
            text: root.winnerText
            gilded: root.isTitle
            weight: root.isTitle ? Font.Black : Font.Bold
        }
    }
}
