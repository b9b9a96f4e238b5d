import QtQuick
import Felmarsh.Platform
import Felmarsh.Competition

JackpotModuleMini {
    id: root

    component Condition: Row {
        id: condition

        property bool met
        property alias text: label.text

        spacing: Style.gapSmall

        Picture {
            width: 40
            height: 40
            name: condition.met ? "ui/icons/check" : "ui/icons/close"
            tint: condition.met ? Style.textGreen : Style.textRed
        }
        Label { id: label; width: 370; height: 40; fontSize: Style.fontSmall; horizontalAlignment: Text.AlignLeft }
    }

    height: 140

    Well { anchors.fill: parent }
    Picture {
        id: pool
        x: Style.gapSmall
        anchors.verticalCenter: parent.verticalCenter
        width: 560
        height: 120
        fillMode: Picture.Stretch
        name: root.backgroundImage

        Label { y: 14; width: parent.width; height: 32; text: "RUDO VIDADER"; fontSize: Style.fontTiny; weight: Font.Black; shadow: true }
        Label {
            objectName: "jackpotAmountText"
            x: 60; y: 42
            width: parent.width - 2 * x
            height: 64
            text: root.jackpotAmountText
            color: Style.textGold
            fontSize: Style.fontTitle
            weight: Font.Black
            shadow: true
        }
    }
    Column {
        id: conditions
        anchors { left: pool.right; leftMargin: Style.gap; verticalCenter: parent.verticalCenter }
        spacing: Style.gapSmall
        visible: !root.offline

        Condition { objectName: "checkmark1"; met: root.denominationQualifies; text: root.betText }
        Condition { objectName: "checkmark2"; met: root.betQualifies; text: "<color=yellow>5 Credits</color> per Hand" }
    }
    Label {
        anchors { left: conditions.right; right: parent.right; rightMargin: Style.gap; top: parent.top; bottom: parent.bottom }
        visible: !root.offline
        wrap: true
        text: root.isQualifiedText
        color: Style.textGreen
        weight: Font.Black
        outlineColor: Style.night
    }
    Row {
        objectName: "offlineState"
        anchors { left: pool.right; leftMargin: Style.gapLarge; verticalCenter: parent.verticalCenter }
        visible: root.offline
        spacing: Style.gap

        Picture { width: 64; name: "ui/icons/offline"; tint: Style.textSoft }
        Label { height: 64; text: "Go online to play for the jackpot"; color: Style.textSoft }
    }
}
