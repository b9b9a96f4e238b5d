import QtQuick
import Felmarsh.Platform

// A title on a banner, which grows with it up to `maximumWidth`.
Plate {
    id: root

    property alias text: heading.text
    property alias literal: heading.literal
    property real maximumWidth: 1200

    implicitWidth: Math.min(Math.max(heading.implicitWidth + 3 * Style.gapLarge, 480), maximumWidth)
    implicitHeight: 108
    finish: Plate.Banner
    tone: "red"
    radius: Style.radiusSmall

    Heading {
        id: heading
        anchors { fill: parent; leftMargin: Style.gapLarge; rightMargin: Style.gapLarge; bottomMargin: 6 }
        fontSize: root.height * 0.56
        gilded: false
        outlineColor: Style.tone(root.tone).deep
    }
}
