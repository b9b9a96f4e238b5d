import QtQuick
import Felmarsh.Platform
import Felmarsh.Table

Item {
    id: root

    required property Item paytable
    required property int index
    required property string modelData

    readonly property bool marked: index === paytable.markedRow
    readonly property real fontSize: Math.min(height * 0.9, paytable.largestFont)
    // Capitals need less room than a full line, so the texts reach beyond a narrow row.
    readonly property real reach: 6

    objectName: "paytableRow" + index
    y: Math.round(paytable.rowY(index))
    width: paytable.width
    height: paytable.rowHeight
    opacity: paytable.faded && !marked ? 0.5 : 1

    Label {
        x: 30
        width: root.paytable.columnX(root.paytable.firstBet) - x - Style.gapSmall
        y: -root.reach
        height: root.height + 2 * root.reach
        text: root.modelData
        fontSize: root.fontSize
        weight: Font.Black
        color: root.marked ? Style.textDark : Style.textGold
        horizontalAlignment: Text.AlignLeft
    }
    Repeater {
        model: 6 - root.paytable.firstBet

        Label {
            required property int index
            readonly property int bet: root.paytable.firstBet + index

            objectName: "pay" + bet
            x: root.paytable.columnX(bet) + Style.gapSmall
            width: root.paytable.columnWidth - 30
            y: -root.reach
            height: root.height + 2 * root.reach
            text: root.paytable.pays[root.index * 5 + bet - 1] ?? ""
            fontSize: root.fontSize
            weight: Font.Black
            color: bet === root.paytable.bet ? Style.night : root.marked ? Style.textDark : Style.textGold
            horizontalAlignment: Text.AlignRight
        }
    }
}
