import QtQuick
import Felmarsh.Platform
import Felmarsh.Progression

// In its cell of the scene's places it drops in from the top edge; without one it slides in from the left edge into the
// lower left corner, above the banners of the slots before it. Either way it is out again after the holder's
// `animationDuration`. When its place moves meanwhile, as a popup opens or closes or a banner beside it comes or goes,
// it glides there.
MedalGained {
    id: root

    required property MedalGainedHolder holder
    required property int slot
    // The other slots' banners.
    required property var others
    // Its cell among the holder's, which the holder gives it as it shows, or -1.
    property int cellIndex: -1
    // Its place, measures, column and row, or null.
    readonly property var cell: cellIndex >= 0 && cellIndex < holder.cells.length ? holder.cells[cellIndex] : null
    property real shown

    readonly property Item place: cell ? cell.place : null
    readonly property bool tall: place !== null && cell.measures.tall
    readonly property bool narrow: place !== null && cell.measures.narrow
    // The wide banner's measures, or the narrow or the tall one's, scaled to its size.
    readonly property real k: tall ? restWidth / 300 : narrow ? restWidth / 440 : 1
    // The height that a tall banner has beyond its usual shape, shared above and below what it shows.
    readonly property real spare: tall ? restHeight - 210 * k : 0

    readonly property real restWidth: place ? cell.measures.width : 720
    readonly property real restHeight: place ? cell.measures.height : 160
    // In a centred place, the banners shown in its row stand together in its middle, in the order of their cells.
    readonly property var rowMates: place ? others.filter(other => other.visible && other.place === place && other.cell && other.cell.row === cell.row) : []
    readonly property bool centred: place !== null && place.centred === true
    readonly property int inRow: 1 + rowMates.length
    readonly property int column: !place ? 0 : centred ? rowMates.filter(other => other.cell && other.cell.column < cell.column).length : cell.column
    readonly property real rowLeft: place && centred ? (place.width - inRow * restWidth - (inRow - 1) * Style.gap) / 2 : 0
    // How many banners of the slots before it stand in the lower left corner too.
    readonly property int below: others.filter(other => !other.place && other.visible && other.slot < slot).length
    // Where it stands once in.
    readonly property rect rest: place ? Qt.rect(place.x + rowLeft + column * (restWidth + Style.gap), place.y + cell.row * (restHeight + Style.gapSmall), restWidth, restHeight)
                                       : Qt.rect(Style.gap, holder.height - Style.gap - restHeight - below * (restHeight + Style.gapSmall), restWidth, restHeight)
    // Where it stood when its place last moved, and how far it has still to go from there: 1 there, 0 at rest.
    property rect from
    property real glide
    property rect lastRest
    readonly property rect at: Qt.rect(rest.x + glide * (from.x - rest.x), rest.y + glide * (from.y - rest.y),
                                       rest.width + glide * (from.width - rest.width), rest.height + glide * (from.height - rest.height))

    // While it takes its first cell as it shows, from which it does not glide.
    property bool arriving

    onRestChanged: {
        if (visible && !arriving) {
            const was = lastRest
            from = Qt.rect(was.x + glide * (from.x - was.x), was.y + glide * (from.y - was.y),
                           was.width + glide * (from.width - was.width), was.height + glide * (from.height - was.height))
            gliding.restart()
        }
        lastRest = rest
    }
    onVisibleChanged: {
        gliding.stop()
        glide = 0
        arriving = true
        holder.arrange(false)
        arriving = false
        lastRest = rest
    }

    width: at.width
    height: at.height
    x: place ? at.x : at.x - (1 - shown) * (at.x + width + Style.gapLarge)
    // It comes down to its cell and stops there: the ease's overshoot would take it past, over what lies below.
    y: place ? at.y - (1 - Math.min(1, shown)) * (at.y + height + Style.gapLarge) : at.y
    visible: false

    NumberAnimation { id: gliding; target: root; property: "glide"; from: 1; to: 0; duration: Style.normal; easing.type: Easing.InOutQuad }
    SequentialAnimation on shown {
        running: root.visible
        NumberAnimation { from: 0; to: 1; duration: Style.normal; easing.type: Easing.OutBack }
        PauseAnimation { duration: Math.max(0, root.holder.animationDuration * 1000 - 2 * Style.normal) }
        NumberAnimation { to: 0; duration: Style.normal; easing.type: Easing.InBack }
    }
    // Laid out as it will stand at rest and stretched to its shape meanwhile, so that its words stay whole as it glides
    // from one shape to another.
    Lazy {
        width: root.restWidth
        height: root.restHeight
        transform: Scale { xScale: root.width / root.restWidth; yScale: root.height / root.restHeight }

        PressButton {
            objectName: "bannerButton"
            anchors.fill: parent
            onClicked: root.BannerPressed()

            Picture {
                id: frame
                // The banner as it is seen, without the glow around its medal.
                objectName: "bannerFrame"
                anchors.fill: parent
                fillMode: root.spare > 0 ? Picture.Stretch : Picture.Fit
                name: root.bannerImage.replace("banner", root.tall ? "bannerTall" : root.narrow ? "bannerNarrow" : "banner")
                Shine { mask: frame.name }
            }
            Glow { anchors { fill: medal; margins: (root.tall ? -6 : -50) * root.k } opacity: 0.7 }
            Picture {
                id: medal
                x: root.tall ? (parent.width - width) / 2 : (root.narrow ? 14 : 30) * root.k
                y: root.tall ? 10 * root.k + root.spare / 2 : (parent.height - height) / 2
                height: root.tall ? 80 * root.k : parent.height * (root.narrow ? 0.98 : 1.19)
                name: root.medal
            }
            // The narrow and the tall banner give a long title two lines rather than shrink it out of reading.
            Label {
                id: title
                objectName: "bannerTitle"
                anchors {
                    left: root.tall ? parent.left : medal.right
                    right: parent.right
                    top: root.tall ? medal.bottom : parent.top
                    leftMargin: (root.tall ? 20 : root.narrow ? 6 : 24) * root.k
                    rightMargin: (root.tall ? 20 : root.narrow ? 24 : 60) * root.k
                    topMargin: (root.tall ? 2 : root.narrow ? 8 : 24) * root.k
                }
                height: (root.tall ? 62 : root.narrow ? 58 : 44) * root.k
                text: root.bannerText
                fontSize: Style.fontSmall
                minimumSize: root.tall || root.narrow ? Style.fontLegible : 0
                wrap: root.tall || root.narrow
                lineSpacing: root.tall || root.narrow ? 0.9 : 1
                weight: Font.Black
                shadow: true
            }
            Heading {
                objectName: "valueText"
                anchors { left: title.left; right: title.right; top: title.bottom }
                height: (root.tall ? 50 : root.narrow ? 56 : 74) * root.k
                text: root.valueText
                fontSize: root.tall || root.narrow ? Style.fontLarge : Style.fontTitle
            }
            // Around the medal, off the words and the value.
            Sparkle {
                anchors { fill: medal; margins: -8 * root.k }
                starSize: 48 * root.k
                visible: root.sparkleEffectGold || root.sparkleEffectPlatinum
                count: root.sparkleEffectPlatinum ? 12 : 6
                tint: root.sparkleEffectPlatinum ? Style.text : Style.textGold
            }
        }
    }
}
