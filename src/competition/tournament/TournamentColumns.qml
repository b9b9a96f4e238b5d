import QtQuick
import Felmarsh.Platform
import Felmarsh.Competition

// The headlines over a list of TournamentEntryViews.
Item {
    id: root

    property string first: "RANK"
    property string last: "PRIZE"
    property real nameX: 214

    component Headline: Label {
        height: parent.height
        fontSize: Style.fontTiny
        weight: Font.Black
        color: Style.textSoft
    }

    height: 48

    Headline { width: root.nameX - 104; text: root.first }
    Headline { x: root.nameX; text: "PLAYER" }
    Headline { x: root.width - width - (root.last === "" ? 24 : 224); text: "SCORE" }
    Headline { x: root.width - width - Style.gapSmall; text: root.last }
}
