import QtQuick
import Felmarsh.Platform
import Felmarsh.Progression
import Felmarsh.Competition

// At the top of the screen, or filling the place that the scene keeps for news, such as the lobby's winners ticker,
// which tells the same: the balance and the shop's button beside it stay in view.
JackpotWinnerAnnouncement {
    id: root

    property Item place

    x: place ? 0 : (parent.width - width) / 2
    y: place ? 0 : Style.gap
    // Over the scene, under its popups.
    z: 900
    width: place ? place.width : 1100
    height: place ? place.height : 150
    banner: button
    userAvatar: avatar

    Button {
        id: button
        width: root.width
        height: root.height
        visible: false
        interactable: root.canBePressed
        onClicked: root.NotificationPressed()

        Panel { anchors.fill: parent; tone: "violet"; gilded: true; Shine { radius: Style.radius } }
        UserAvatarView { id: avatar; x: Style.gap; anchors.verticalCenter: parent.verticalCenter; width: Math.min(110, root.height - 2 * Style.gapSmall) }
        Picture { id: crest; anchors { right: parent.right; rightMargin: 16; verticalCenter: parent.verticalCenter } height: Math.min(root.height - 2 * Style.gapSmall, 130); name: "ui/jackpotCrest" }
        Label {
            anchors { fill: parent; margins: Style.gapSmall; leftMargin: avatar.x + avatar.width + Style.gap; rightMargin: crest.width + 16 + Style.gap }
            wrap: true
            text: root.contentText
            shadow: true
        }
    }
}
