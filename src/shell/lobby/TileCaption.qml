import QtQuick
import Felmarsh.Platform

// The name on a tile's dark plate, which lies 16 in from the tile's sides, from 222 to 286. The lines stand close, as
// capitals allow, so that a name of two lines is nearly as large as one; the box leaves room below the last line for
// what reaches under it, such as a closing bracket, to stay clear of the plate's rim.
Heading {
    objectName: "caption"
    x: 30
    y: 226
    width: parent.width - 2 * x
    height: 54
    fontSize: Style.fontBody
    minimumSize: Style.fontLegible
    lineSpacing: 0.78
    wrap: true
    gilded: false
}
