import QtQuick
import Felmarsh.Platform
import Felmarsh.Competition

// Marks the corner of a button whose round is free.
Item {
    id: root

    property bool free
    property bool freeVIP

    anchors.right: parent.right

    Picture { objectName: "freeBadge"; x: -76; y: -52; width: 116; rotation: 12; visible: root.free; name: "ui/badges/free" }
    Badge { objectName: "freeBadgeVIP"; x: 24 - width; y: -30; rotation: 6; tone: "violet"; text: root.freeVIP ? "VIP FREE" : "" }
}
