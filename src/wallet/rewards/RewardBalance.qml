import QtQuick
import Felmarsh.Platform

// The balance that a reward's coins fly into.
Item {
    id: root

    property alias cash: pill.text
    property alias details: detailsText.text
    property bool detailsShown
    readonly property alias coin: pill.coin
    readonly property alias player: player

    width: pill.width
    height: pill.height

    Glow {
        id: glow
        anchors.centerIn: pill
        width: pill.width * 1.7
        height: pill.height * 3.5
        opacity: 0
        tint: Style.gold
    }
    // The pill is translucent, and the scene's own top bar may lie right under it.
    Rectangle { anchors.fill: pill; radius: pill.radius; color: Style.navy }
    CashDisplay {
        id: pill
        objectName: "balanceTextTop"
        width: 460
        height: Style.touchSize
    }
    Label {
        id: detailsText
        objectName: "balanceText"
        anchors { left: pill.left; top: pill.bottom; topMargin: Style.gap }
        width: 560
        height: 80
        opacity: root.detailsShown ? 1 : 0
        horizontalAlignment: Text.AlignLeft
        color: Style.textSoft
        fontSize: Style.fontSmall

        Behavior on opacity { NumberAnimation { duration: Style.slow } }
    }
    PopIn { item: root }
    AnimationPlayer {
        id: player

        Clip {
            name: "CashBalanceCoinHit"
            ScriptAction { script: pill.pulse() }
            NumberAnimation { target: glow; property: "opacity"; from: 0.35; to: 0; duration: Style.normal }
        }
        Clip {
            name: "CashBalanceGlow"
            NumberAnimation { target: glow; property: "opacity"; to: 1; duration: Style.normal }
            NumberAnimation { target: glow; property: "opacity"; to: 0; duration: 3 * Style.slow }
        }
    }
    onVisibleChanged: glow.opacity = 0
}
