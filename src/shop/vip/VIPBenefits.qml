import QtQuick
import Felmarsh.Platform

// What a member gets, as a row of cards.
Row {
    id: root

    // The monthly coins, where the amount is to be named.
    property string coinsText: "FREE"
    readonly property var benefits: [
        { picture: "vip/coins", title: coinsText + " COINS", text: "Every month" },
        { picture: "vip/trainer", title: "TRAINER", text: "Learn the best hold" },
        { picture: "vip/tournament", title: "FREE ENTRY", text: "In every tournament" },
        { picture: "vip/noAds", title: "NO ADS", text: "Play without breaks" },
        { picture: "vip/support", title: "VIP SUPPORT", text: "A line of its own" },
    ]

    spacing: Style.gap

    Repeater {
        model: root.benefits

        Panel {
            width: (root.width + root.spacing) / root.benefits.length - root.spacing
            height: root.height
            gilded: true

            Glow { anchors.centerIn: picture; width: parent.width; height: picture.height * 1.3; opacity: 0.6 }
            Picture { id: picture; anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: Style.gap } height: Math.min(parent.height - 136, parent.width - Style.gapLarge); name: modelData.picture }
            Label {
                anchors { left: parent.left; right: parent.right; margins: Style.gapSmall; bottom: line.top; bottomMargin: 2 }
                height: 46
                text: modelData.title
                color: Style.textGold
                weight: Font.Black
            }
            Label {
                id: line
                anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: Style.gapSmall; bottomMargin: 20 }
                height: 36
                text: modelData.text
                fontSize: Style.fontTiny
            }
        }
    }
}
