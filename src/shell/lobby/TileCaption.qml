import QtQuick
import Felmarsh.Platform

// The name on a tile's dark plate.
Heading {
    x: 26
    y: 225
    width: parent.width - 2 * x
    height: 60
    fontSize: Style.fontBody
    lineSpacing: 0.92
    wrap: true
    gilded: false
}
