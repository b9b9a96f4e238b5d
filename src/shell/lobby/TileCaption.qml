import QtQuick
import Felmarsh.Platform

// The name on a tile's dark plate, which lies 16 in from the tile's sides, from 222 to 286: kept clear of its rim.
Heading {
    x: 30
    y: 227
    width: parent.width - 2 * x
    height: 54
    fontSize: Style.fontBody
    minimumSize: Style.fontLegible
    lineSpacing: 0.92
    wrap: true
    gilded: false
}
