import QtQuick
import Felmarsh.Platform
import Felmarsh.Progression

MedalGainedHolder {
    id: root

    // Where the scene keeps room for its banners, clear of what is live, in the order in which the slots take it: each
    // place holds as many banners as fit in it, side by side where it is wide and one below the other where it is high,
    // and each slot keeps its own cell there, so that banners of different slots that show together never meet. The
    // places' parent must lie over the whole scene. A place with `centred` set centres the banners shown in a row. A
    // slot left without a cell stands in the lower left corner.
    property list<Item> places
    // The same while a popup is open, whose buttons they keep off; without any, the usual ones.
    property list<Item> placesOverPopups
    readonly property var shownPlaces: popupInFront && placesOverPopups.length > 0 ? placesOverPopups : places
    // Each slot's cell: its place, the banner's measures there, and its column and row.
    readonly property var cells: {
        const found = []
        for (let i = 0; i < shownPlaces.length; ++i) {
            const place = shownPlaces[i]
            const measures = measure(place)
            for (let row = 0; row < measures.rows; ++row) {
                for (let column = 0; column < measures.columns && found.length < 3; ++column)
                    found.push({ place: place, measures: measures, column: column, row: row })
            }
        }
        return found
    }

    // A place too small for the wide banner takes the narrow one, as large as the place allows; one too narrow even for
    // that, but tall, takes the tall one, whose medal stands above its words.
    // A place with `across` set is shared out among that many banners side by side.
    function measure(place) {
        const fill = place.fill === true
        const across = place.across ?? 1
        const room = (place.width - (across - 1) * Style.gap) / across
        const tallWidth = Math.min(room, fill ? room : 300, place.height * 300 / 210)
        const tall = room < 360 && tallWidth >= 220
        const narrow = !tall && (room < 720 || place.height < 160)
        const width = tall ? tallWidth : narrow ? Math.min(room, 440, place.height * 440 / 128) : 720
        // A place with `fill` set is covered whole by a tall banner, which grows as wide as the place and up to as high as
        // it is wide for it.
        const height = tall ? (fill ? Math.min(place.height, width) : width * 210 / 300) : narrow ? width * 128 / 440 : 160
        return {
            tall: tall, narrow: narrow, width: width, height: height,
            columns: Math.max(1, Math.floor((place.width + Style.gap) / (width + Style.gap))),
            rows: Math.max(1, Math.floor((place.height + Style.gapSmall) / (height + Style.gapSmall)))
        }
    }

    anchors.fill: parent
    // Over every popup, those that outlive the scene too: a banner shows at once, whatever is open. The device's own
    // sheets stay above it.
    z: 1e6 - 1
    medals: [first, second, third]

    MedalGainedView { id: first; holder: root; slot: 0; cell: root.cells[0] ?? null; others: [second, third] }
    MedalGainedView { id: second; holder: root; slot: 1; cell: root.cells[1] ?? null; others: [first, third] }
    MedalGainedView { id: third; holder: root; slot: 2; cell: root.cells[2] ?? null; others: [first, second] }
}
