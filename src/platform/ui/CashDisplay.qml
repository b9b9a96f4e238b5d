import QtQuick
import Felmarsh.Platform

// The player's balance, as the top bars show it.
Well {
    id: root

    property alias text: amount.text
    property alias icon: coin.name
    readonly property alias coin: coin

    function pulse() { beat.restart() }

    implicitWidth: 400
    implicitHeight: 76
    radius: height / 2
    gilded: true

    Picture {
        id: coin
        x: -6
        anchors.verticalCenter: parent.verticalCenter
        width: root.height + 12
        height: width
        name: "ui/coin"
    }
    Label {
        id: amount
        anchors { fill: parent; leftMargin: coin.width; rightMargin: Style.gap }
        fontSize: root.height * 0.56
        weight: Font.Black
    }
    NumberAnimation { id: beat; target: coin; property: "scale"; from: 1.25; to: 1; duration: Style.normal }
}
