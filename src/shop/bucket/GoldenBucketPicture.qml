import QtQuick
import Felmarsh.Platform

// The bucket as full as it is, with its badge. It is square: give it a width.
Picture {
    id: root

    property var bucket

    height: width
    name: bucket.coinIcon < 0 ? "bucket/empty" : "bucket/fill" + bucket.coinIcon

    Sparkle { anchors.fill: parent; visible: root.bucket.full; starSize: root.width / 6 }
    Picture {
        objectName: "maxBadge"
        x: parent.width * 0.68
        y: parent.height * 0.04
        width: Math.max(parent.width * 0.36, 60)
        height: width
        rotation: 12
        visible: root.bucket.full
        name: "ui/badges/max"
    }
}
