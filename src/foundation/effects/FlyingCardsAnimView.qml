import QtQuick
import Felmarsh.Foundation

// Cards of the royal flushes drop from above the top edge and bounce on the bottom one.
FlyingCardsAnim {
    id: root

    readonly property int lanes: 8

    anchors.fill: parent
    cardImages: ["s", "h", "d", "c"].reduce((names, suit) => names.concat([..."TJQKA"].map(rank => `ui/cards/${rank}${suit}`)), [])

    Repeater {
        model: root.lanes
        onItemAdded: (index, lane) => {
            root.marker_top.push(lane.children[0])
            root.marker_bottom.push(lane.children[1])
        }

        Item {
            required property int index

            x: root.width * (index + 0.5) / root.lanes

            Item { y: -150 }
            Item { y: root.height - 125 }
        }
    }
}
