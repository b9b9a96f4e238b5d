import QtQuick
import Felmarsh.Platform
import Felmarsh.Foundation

FlyingCard {
    id: root

    component Face: Picture {
        width: 160
        height: 224
        // Tumbles as it drifts, so the copies fan out behind the card.
        rotation: 24 * Math.sin(x / 130)
    }

    cardMain: main
    cardTrail: [first, second, third, fourth, fifth]

    Face { id: fifth; name: root.picture; tint: Style.gold; opacity: 0.08 }
    Face { id: fourth; name: root.picture; tint: Style.gold; opacity: 0.13 }
    Face { id: third; name: root.picture; tint: Style.gold; opacity: 0.2 }
    Face { id: second; name: root.picture; tint: Style.gold; opacity: 0.3 }
    Face { id: first; name: root.picture; opacity: 0.5 }
    Face {
        id: main

        name: root.picture

        Rectangle {
            z: -1
            x: 3
            y: 7
            width: parent.width
            height: parent.height
            radius: Style.radiusSmall
            color: Style.shade
        }
    }
}
