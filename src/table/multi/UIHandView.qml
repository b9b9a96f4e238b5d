import QtQuick
import Felmarsh.Platform
import Felmarsh.Table

UIHand {
    id: root

    property alias cardWidth: cards.cardWidth
    property alias isMainRow: cards.isMainRow
    // The badge hangs into this, to cover as little of the cards as it can.
    property real roomBelow
    // The game's wild cards carry a label across their foot, which the badge must leave in view.
    property bool clearsWildLabel
    readonly property alias cards: cards

    // Where that label lies on a card, and where the rank and suit in its corner end, in the card's heights. A held
    // card of the main row rises by 6.
    readonly property real labelTop: height * 0.789 - (isMainRow ? 6 : 0)
    readonly property real labelBottom: height * 0.971
    readonly property real cornerBottom: height * 0.437

    cardRow: cards
    implicitWidth: cards.width
    implicitHeight: cards.height
    opacity: inPlay ? 1 : 0.25

    Behavior on opacity { NumberAnimation { duration: Style.quick } }

    CardRow { id: cards }
    UIPaytableModule {
        id: badge
        objectName: "resultBadge"
        anchors.horizontalCenter: parent.horizontalCenter
        // Clear of a wild card's label: beneath it where the room below the hand holds the whole badge, and otherwise
        // above it, over the middle of the cards, no taller than the corners' ranks and suits leave room for.
        readonly property real fullHeight: Math.min(Math.max(root.height * 0.3, 52), 72)
        readonly property bool belowLabel: root.labelBottom + 4 + fullHeight <= root.height + root.roomBelow - 8

        y: !root.clearsWildLabel ? root.height - height + Math.min(root.roomBelow - 8, height - Style.gapSmall)
                                 : belowLabel ? root.labelBottom + 4 : root.labelTop - 4 - height
        width: Math.min(root.width - Style.gap, 600)
        height: !root.clearsWildLabel || belowLabel ? fullHeight : Math.min(fullHeight, root.labelTop - root.cornerBottom - 5)
        visible: root.badgeShown && root.inPlay
        gilded: true
        name: root.badgeName
        value: root.badgeValue
        colorID: root.paytableColorID
        // A badge made low to keep off the labels still reads.
        fontSize: Math.max(height * 0.56, Style.fontLegible)

        PopIn { item: badge }
    }
}
