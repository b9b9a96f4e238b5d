import QtQuick
import Felmarsh.Platform

// One of the two saves in the conflict dialog.
Panel {
    id: root

    property string place
    property string icon
    property string cash
    property string date
    property bool mostRecent
    property string buttonName
    property string buttonText

    signal chosen()

    gilded: mostRecent

    Row {
        id: header
        anchors { top: parent.top; topMargin: 44; horizontalCenter: parent.horizontalCenter }
        spacing: Style.gapSmall

        Picture { anchors.verticalCenter: parent.verticalCenter; width: 56; name: "ui/icons/" + root.icon }
        Heading { anchors.verticalCenter: parent.verticalCenter; text: root.place; fontSize: Style.fontLarge; gilded: false }
    }
    Glow { anchors.centerIn: pile; width: 340; height: 240; visible: root.mostRecent; tint: Style.gold; pulsing: true }
    Picture {
        id: pile
        anchors { top: header.bottom; bottom: balance.top; horizontalCenter: parent.horizontalCenter }
        width: 300
        name: "ui/piles/3"
    }
    Well {
        id: balance
        anchors { left: parent.left; right: parent.right; bottom: button.top; margins: Style.gap }
        height: 150

        Label {
            objectName: "cashText"
            anchors { left: parent.left; right: parent.right; top: parent.top; margins: Style.gapSmall }
            height: 78
            text: root.cash
            color: Style.textGold
            fontSize: Style.fontTitle
            weight: Font.Black
        }
        Label {
            objectName: "dateText"
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 16 }
            text: root.date
            color: Style.textSoft
            fontSize: Style.fontSmall
        }
    }
    GameButton {
        id: button
        objectName: root.buttonName
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: Style.gap }
        text: root.buttonText
        tone: root.mostRecent ? "gold" : "blue"
        onClicked: root.chosen()
    }
    Plate {
        anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: parent.top }
        width: 270
        height: 54
        visible: root.mostRecent
        finish: Plate.Glossy
        tone: "green"
        radius: height / 2

        Label { anchors.fill: parent; text: "MOST RECENT"; fontSize: Style.fontSmall; weight: Font.Black; shadow: true }
    }
}
