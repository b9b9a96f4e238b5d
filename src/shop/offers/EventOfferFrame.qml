import QtQuick
import Felmarsh.Platform
import Felmarsh.Shop

// The frame of a sale or a special pack: the event's king speaks at the left, and the children fill the rest.
PopupFrame {
    id: root

    default property alias showcase: showcaseArea.data
    property EventOfferPopup popup
    property string headline
    property alias speech: speechLabel.text
    property alias timerShown: timer.visible
    property alias withStars: decorations.withStars
    property alias wash: washPlate.color

    panelWidth: 1560
    panelHeight: 880
    // The headline above the showcase is its title.
    titled: true
    background: popup.skin.specialPackOverlay
    onCloseClicked: popup.CloseButtonPressed()

    content: [
        Item {
            anchors { fill: parent; margins: -38; bottomMargin: -30 }

            Rectangle { id: washPlate; anchors.fill: parent; radius: Style.radiusLarge - 10; color: "transparent"; opacity: 0.3 }
            Sunburst {
                x: 640
                anchors.verticalCenter: parent.verticalCenter
                width: 840
                visible: root.popup.skin.showSunburst
                tint: root.popup.skin.sunburstColor
            }
            EventDecorations { id: decorations; eventID: root.popup.skin.eventID }
        },
        Host {
            x: -Style.gap
            anchors { bottom: parent.bottom; bottomMargin: root.popup.skin.kingYPos - Style.gap }
            width: 440
            name: root.popup.skin.kings[0]
        },
        Picture {
            x: 96
            y: -Style.gapSmall
            width: 470
            name: root.popup.skin.bubble

            Label {
                id: speechLabel
                objectName: "centerText"
                anchors { fill: parent; leftMargin: 40; rightMargin: 40; topMargin: Style.gap; bottomMargin: 76 }
                wrap: true
                color: Style.textDark
            }
        },
        Item {
            id: showcaseArea
            anchors { fill: parent; leftMargin: 540; topMargin: 210 }

            Picture { anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.top } width: 600; name: root.headline }
        },
        Picture {
            id: timer
            anchors { horizontalCenter: showcaseArea.horizontalCenter; verticalCenter: parent.top; verticalCenterOffset: -Style.gapLarge }
            width: 400
            name: root.popup.skin.timerBackground

            ShopTimer { text: root.popup.timerText; color: root.popup.skin.timerTextColor }
        }
    ]
}
