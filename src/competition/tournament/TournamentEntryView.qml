import QtQuick
import Felmarsh.Platform
import Felmarsh.Competition

// A row of a leaderboard, of the friends or of the winner history: it shows the columns that it is given.
RankedEntryView {
    id: root

    required property int index
    required property var modelData
    property bool glowing

    readonly property bool isHistory: modelData.date !== undefined
    readonly property bool onPodium: modelData.prize !== undefined && modelData.rank <= 3

    component Cell: Label {
        height: parent.height
        color: parent.ink
        horizontalAlignment: Text.AlignRight
    }

    objectName: player.isMe ? "myEntry" : "TournamentEntry"
    width: ListView.view.width - ListView.view.gutter
    counter: index
    player: modelData.player
    avatarX: isHistory ? 160 : 110
    nameWidth: score.x - avatarX - 110

    Picture { x: 20; anchors.verticalCenter: parent.verticalCenter; width: 72; name: root.onPodium ? "ui/podium" + root.modelData.rank : "" }
    Cell {
        objectName: root.isHistory ? "dateText" : "rankText"
        x: Style.gapSmall
        width: root.avatarX - 2 * x
        visible: !root.onPodium
        text: root.modelData.date ?? root.modelData.rank
        horizontalAlignment: Text.AlignHCenter
    }
    Cell { id: score; objectName: "scoreText"; x: last.x - width - Style.gapSmall; width: 130; text: root.modelData.score; weight: Font.Black }
    Cell {
        id: last
        objectName: root.isHistory ? "gameModeText" : "prizeText"
        x: root.width - width - Style.gapSmall
        width: text === "" ? 0 : 200
        text: root.modelData.gameMode ?? root.modelData.prize ?? ""
        literal: root.isHistory
        wrap: root.isHistory
        fontSize: root.isHistory ? Style.fontTiny : Style.fontBody
    }
    Loader {
        anchors.fill: parent
        active: root.glowing
        sourceComponent: Item {
            objectName: "glowAnimation"

            Shine { radius: Style.radiusSmall; strength: 0.6; pause: Style.normal }
            Sparkle { anchors.fill: parent; count: 10 }
            Rectangle { anchors.fill: parent; radius: Style.radiusSmall; color: "transparent"; border { width: 5; color: Style.text } }
        }
    }
}
