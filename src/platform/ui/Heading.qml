import QtQuick
import Felmarsh.Platform

// A title, or a figure that matters.
Label {
    fontFamily: Style.headingFont
    fontSize: Style.fontTitle
    weight: Font.ExtraBold
    gilded: true
    shadow: true
    outlineColor: gilded ? Style.textDark : Style.night
}
