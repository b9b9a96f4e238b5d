import QtQuick
import Felmarsh.Platform
import Felmarsh.Shell

// The games, in as many rows as fit, scrolling sideways, with some tall tiles standing among them.
Flickable {
    id: root

    required property var lobby
    property alias tallTiles: tallHolder.children

    readonly property size tileSize: Qt.size(400, 300)
    readonly property size tallTileSize: Qt.size(400, 624)
    readonly property real columnPitch: tileSize.width + Style.gap
    readonly property real rowPitch: tileSize.height + Style.gap
    readonly property int rows: height >= 3 * rowPitch ? 3 : 2
    // A tall tile heads every third column.
    readonly property int tallEvery: 3
    // The column and row of each small tile: the games, then the two special ones.
    readonly property var cells: {
        const free = []
        for (let column = 0; free.length < lobby.gameKeys.length + 2; ++column) {
            const hasTall = column % tallEvery === 0 && column / tallEvery < tallTiles.length
            for (let row = hasTall ? 2 : 0; row < rows; ++row)
                free.push(Qt.point(column * columnPitch, row * rowPitch))
        }
        return free
    }

    contentWidth: tiles.x + cells[cells.length - 1].x + tileSize.width + Style.gapLarge
    flickableDirection: Flickable.HorizontalFlick
    maximumFlickVelocity: 6000

    // Scrolls just far enough that the span from `left`, `span` wide, lies wholly on screen, as a tile whose menu of
    // hand counts opens must: a menu cut off by the window's edge would hide buttons that cannot be pressed.
    function bringIntoView(left, span) {
        const margin = Style.gap
        let wanted = contentX
        if (left + span + margin > wanted + width)
            wanted = left + span + margin - width
        if (left - margin < wanted)
            wanted = left - margin
        wanted = Math.max(0, Math.min(wanted, contentWidth - width))
        if (wanted === contentX)
            return
        cancelFlick()
        reveal.to = wanted
        reveal.restart()
    }

    // How far beyond its bounds a tile draws: its plate's shadow, and the badge of hand counts that stands out at its
    // top left, the more as it swells in.
    readonly property real tileReach: Style.gap
    // Whether any of the span from `left`, `span` wide, or of what a tile there draws, lies on the screen now; whether
    // any of a tall tile does.
    function shows(left, span) {
        return left - tileReach < contentX + width && left + span + tileReach > contentX
    }
    function showsTile(tall) {
        return shows(tiles.x + tall.x, tall.width)
    }

    NumberAnimation { id: reveal; target: root; property: "contentX"; duration: Style.normal; easing.type: Easing.OutCubic }

    SidewaysWheel { view: root }
    BackgroundImageButton {
        objectName: "backgroundButton"
        width: root.contentWidth
        height: root.height
    }
    RecentlyPlayedModuleView {
        id: recent
        shelf: root
        x: Style.gapLarge
        anchors.verticalCenter: parent.verticalCenter
        height: root.rows * root.rowPitch - Style.gap
    }
    Item {
        id: tiles
        x: recent.x + recent.width
        y: recent.y

        Row { id: tallHolder; spacing: root.tallEvery * root.columnPitch - root.tallTileSize.width }
        Repeater {
            model: root.lobby.gameKeys

            ModeSelectionButton {
                id: game

                required property int index
                required property string modelData

                objectName: modelData
                x: root.cells[index].x
                y: root.cells[index].y
                z: multiMenuShown ? 1 : 0
                width: root.tileSize.width
                height: root.tileSize.height
                modeID: modelData
                singleMode: root.lobby.singleTabShown
                onMultiMenuActiveChanged: if (multiMenuActive) root.bringIntoView(tiles.x + x, width)

                GameTileFace {
                    tile: game
                    drawn: Math.abs(tiles.x + game.x - root.contentX - root.width / 2) < root.width
                    onScreen: root.shows(tiles.x + game.x, game.width)
                }
            }
        }
        Repeater {
            model: [
                { modeID: "FreeCoins", caption: "FREE COINS", picture: "ui/piles/giftOpen", tone: "green" },
                { modeID: "Tarnwick", caption: "PLAY TARNWICK", picture: "ui/features/wheel", tone: "violet" },
            ]

            SpecialTile {
                required property int index
                required property var modelData

                x: root.cells[root.lobby.gameKeys.length + index].x
                y: root.cells[root.lobby.gameKeys.length + index].y
                width: root.tileSize.width
                height: root.tileSize.height
                modeID: modelData.modeID
                caption: modelData.caption
                picture: modelData.picture
                tone: modelData.tone
                onScreen: root.shows(tiles.x + x, width)
            }
        }
    }
}
