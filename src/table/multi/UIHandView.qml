import QtQuick
import Felmarsh.Platform
import Felmarsh.Table

UIHand {
    id: root

    property alias cardWidth: cards.cardWidth
    property alias isMainRow: cards.isMainRow
    readonly property alias cards: cards

    cardRow: cards
    implicitWidth: cards.width
    implicitHeight: cards.height

    CardRow {
        id: cards
        opacity: root.inPlay ? 1 : 0.25

        Behavior on opacity { NumberAnimation { duration: Style.quick } }
    }
    UIPaytableModule {
        id: badge
        objectName: "resultBadge"
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: -8 }
        width: Math.min(root.width - Style.gap, 600)
        height: Math.min(Math.max(root.height * 0.3, 52), 72)
        visible: root.badgeShown
        gilded: true
        name: root.badgeName
        value: root.badgeValue
        colorID: root.paytableColorID
        fontSize: height * 0.56

        PopIn { item: badge }
    }
}
