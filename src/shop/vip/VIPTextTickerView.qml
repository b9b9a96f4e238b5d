import QtQuick
import Felmarsh.Platform
import Felmarsh.Shop

VIPTextTicker {
    id: root

    readonly property var phrases: ["MONTHLY COINS", "STRATEGY TRAINER", "FREE TOURNAMENT ENTRY", "NO ADS"]

    height: 60
    clip: true

    Rectangle { anchors.fill: parent; color: Style.dimmer; border { width: 2; color: Style.gold } }
    Row {
        x: root.tempX

        Repeater {
            model: Math.ceil(root.width / root.period) + 1

            Row {
                id: band

                // What the phrases leave of the period is shared out among the stars between them.
                readonly property real gap: (root.period - measure.contentWidth) / root.phrases.length

                width: root.period

                Repeater {
                    model: root.phrases

                    Row {
                        Phrase { text: modelData }
                        Picture { width: band.gap; height: 32; anchors.verticalCenter: parent.verticalCenter; name: "ui/star" }
                    }
                }
            }
        }
    }
    Phrase { id: measure; opacity: 0; text: root.phrases.join("") }

    component Phrase: Label {
        height: root.height
        color: Style.textGold
        fontSize: Style.fontSmall
        weight: Font.Black
    }
}
