import QtQuick
import Felmarsh.Platform
import Felmarsh.Table

UIHand {
    id: root

    property alias cardWidth: cards.cardWidth
    property alias isMainRow: cards.isMainRow
    // The badge hangs into this, to cover as little of the cards as it can.
    property real roomBelow
    readonly property alias cards: cards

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
        y: root.height - height + Math.min(root.roomBelow - 8, height - Style.gapSmall)
        width: Math.min(root.width - Style.gap, 600)
        height: Math.min(Math.max(root.height * 0.3, 52), 72)
        visible: root.badgeShown && root.inPlay
        gilded: true
        name: root.badgeName
        value: root.badgeValue
        colorID: root.paytableColorID
        fontSize: height * 0.56

        PopIn { item: badge }
    }
}
