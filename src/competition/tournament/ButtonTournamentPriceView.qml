import QtQuick
import Felmarsh.Platform
import Felmarsh.Competition

ButtonTournamentPrice {
    id: root

    property string labelText
    property alias buttonName: button.objectName
    readonly property bool free: freeBadge || freeBadgeVIP

    signal clicked()

    width: 520
    height: 124

    GameButton {
        id: button
        anchors.fill: parent
        interactable: root.online
        shining: true
        onClicked: root.clicked()

        Label {
            objectName: "labelText"
            anchors { fill: parent; leftMargin: Style.gap; rightMargin: 200; bottomMargin: 8 }
            text: root.labelText
            fontSize: Style.fontLarge
            weight: Font.Black
            color: button.shades.ink
        }
        Plate {
            anchors { right: parent.right; rightMargin: Style.gapLarge; verticalCenter: parent.verticalCenter; verticalCenterOffset: -3 }
            width: 140
            height: 76

            Label {
                id: price
                objectName: "priceText"
                anchors { fill: parent; margins: 6 }
                visible: root.online
                text: root.priceText
                fontSize: Style.fontLarge
                weight: Font.Black

                Rectangle {
                    objectName: "strikeLine"
                    anchors.centerIn: parent
                    width: price.contentWidth + Style.gap
                    height: 7
                    radius: 3
                    rotation: -18
                    antialiasing: true
                    visible: root.free
                    color: Style.textRed
                }
            }
            Picture { objectName: "holderInactive"; anchors.centerIn: parent; width: 52; visible: !root.online; name: "ui/icons/offline" }
        }
        FreeEntryBadges { visible: root.online; free: root.freeBadge; freeVIP: root.freeBadgeVIP }
    }
    SequentialAnimation on scale {
        running: root.pulsing && root.online && root.visible
        loops: Animation.Infinite
        alwaysRunToEnd: true
        NumberAnimation { to: 1.05; duration: Style.slow; easing.type: Easing.InOutSine }
        NumberAnimation { to: 1; duration: Style.slow; easing.type: Easing.InOutSine }
    }
}
