import QtQuick
import Felmarsh.Platform
import Felmarsh.Progression

MedalGainedHolder {
    id: root

    // Where the scene keeps room for its banners, clear of what is live, best first: each place holds as many banners as
    // fit in it, side by side where it is wide and one below the other where it is high. A banner takes the first cell
    // that no other banner holds as it shows, and keeps it, so that banners that show together never meet and one
    // alone has the best place. The places' parent must lie over the whole scene. A place with `centred` set centres
    // the banners shown in a row. A banner left without a cell stands in the lower left corner.
    property list<Item> places
    // The same while a popup is open, whose buttons they keep off; without any, the usual ones. A place that is in both
    // keeps its banners where they are as a popup opens or closes.
    property list<Item> placesOverPopups
    readonly property var shownPlaces: popupInFront && placesOverPopups.length > 0 ? placesOverPopups : places
    // The cells: each one's place, the banner's measures there, and its column and row. A cell that would reach into
    // an earlier place is left out.
    readonly property var cells: {
        const found = []
        const taken = []
        const meets = (x, y, width, height) => taken.some(place => x < place.x + place.width && place.x < x + width
                                                                   && y < place.y + place.height && place.y < y + height)
        for (let i = 0; i < shownPlaces.length; ++i) {
            const place = shownPlaces[i]
            const measures = measure(place)
            const before = found.length
            for (let row = 0; row < measures.rows; ++row) {
                for (let column = 0; column < measures.columns && found.length < 3; ++column) {
                    if (!meets(place.x + column * (measures.width + Style.gap), place.y + row * (measures.height + Style.gapSmall),
                               measures.width, measures.height))
                        found.push({ place: place, measures: measures, column: column, row: row })
                }
            }
            if (found.length > before)
                taken.push(place)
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

    // Gives each shown banner a cell: a new one the first free cell; when the cells change, as a popup opens or closes,
    // the banners shown take the new ones in the order that they stood in.
    function arrange(cellsChanged) {
        const banners = [first, second, third]
        for (const banner of banners) {
            if (!banner.visible)
                banner.cellIndex = -1
        }
        const placed = banners.filter(banner => banner.visible && banner.cellIndex >= 0)
        if (cellsChanged) {
            placed.sort((a, b) => a.cellIndex - b.cellIndex)
            placed.forEach((banner, index) => banner.cellIndex = index < cells.length ? index : -1)
        }
        for (const banner of banners) {
            if (!banner.visible || banner.cellIndex >= 0)
                continue
            const taken = banners.map(other => other.cellIndex)
            for (let index = 0; index < cells.length; ++index) {
                if (!taken.includes(index)) {
                    banner.cellIndex = index
                    break
                }
            }
        }
    }
    onCellsChanged: arrange(true)

    anchors.fill: parent
    // Over every popup, those that outlive the scene too: a banner shows at once, whatever is open. The device's own
    // sheets stay above it.
    z: 1e6 - 1
    medals: [first, second, third]

    MedalGainedView { id: first; holder: root; slot: 0; others: [second, third] }
    MedalGainedView { id: second; holder: root; slot: 1; others: [first, third] }
    MedalGainedView { id: third; holder: root; slot: 2; others: [first, second] }
}
