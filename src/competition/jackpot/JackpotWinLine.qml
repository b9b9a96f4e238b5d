import QtQuick
import Felmarsh.Platform

// One line of the jackpot's sum. It stays dark until its amount begins to count.
Well {
    id: root

    property string title
    property string amount
    property bool grand

    x: 40
    width: parent.width - 2 * x
    height: 92

    Label {
        x: Style.gap
        width: 280
        height: parent.height
        visible: root.amount !== ""
        text: root.title
        fontSize: root.grand ? Style.fontLarge : Style.fontBody
        weight: Font.Black
        horizontalAlignment: Text.AlignLeft
    }
    Label {
        x: 320
        width: parent.width - x - Style.gap
        height: parent.height
        text: root.amount
        fontSize: root.grand ? Style.fontHuge : Style.fontTitle
        weight: Font.Black
        color: Style.textGold
        gilded: root.grand
        horizontalAlignment: Text.AlignRight
    }
}
