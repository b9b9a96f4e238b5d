import QtQuick
import Felmarsh.Platform

// The name on a tile's dark plate, which lies 16 in from the tile's sides, from 222 to 286. Its capitals keep clear
// of the plate's rim; the lines stand close, as capitals allow, so that a name of two lines is nearly as large as one.
Heading {
    objectName: "caption"
    x: 30
    y: 224
    width: parent.width - 2 * x
    height: 60
    fontSize: Style.fontBody
    minimumSize: Style.fontLegible
    lineSpacing: 0.78
    wrap: true
    gilded: false
}
