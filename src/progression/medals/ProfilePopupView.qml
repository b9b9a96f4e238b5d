import QtQuick
import Felmarsh.Platform
import Felmarsh.Progression

ProfilePopup {
    id: root
    userAvatar: avatar
    medalHolder: medals

    PopupFrame {
        title: root.isOwn ? "YOUR PROFILE" : "PLAYER PROFILE"
        panelWidth: 1760
        panelHeight: 880
        onCloseClicked: root.CloseButtonPressed()

        Spinner { objectName: "activityIndicator"; anchors.centerIn: parent; visible: root.loading }
        Item {
            objectName: "contentHolder"
            anchors.fill: parent
            visible: !root.loading

            Glow { anchors { fill: avatar; margins: -70 } opacity: 0.5 }
            UserAvatarView { id: avatar; width: 256 }
            IconButton {
                id: editAvatar
                objectName: "editAvatarButton"
                anchors { right: avatar.right; bottom: avatar.bottom; margins: -Style.gapSmall }
                visible: root.isOwn
                icon: "edit"
                tone: "gold"
                onClicked: root.EditAvatarPressed()
            }
            Well {
                id: nameWell
                anchors { left: avatar.right; right: favorites.left; margins: Style.gap; rightMargin: 36 }
                y: root.isOwn ? 0 : Style.gapLarge
                height: Style.touchSize
                radius: height / 2

                // Any name stands at one size, the own beside its edit button too: a long one is cut.
                Label {
                    objectName: "playerName"
                    anchors { fill: parent; leftMargin: 30; rightMargin: root.isOwn ? parent.height + Style.gapSmall : 30 }
                    text: root.playerName
                    fontSize: Style.fontLarge
                    minimumSize: fontSize
                    weight: Font.Black
                    horizontalAlignment: Text.AlignLeft
                    literal: true
                }
                IconButton {
                    objectName: "editNameButton"
                    anchors.right: parent.right
                    visible: root.isOwn
                    icon: "edit"
                    tone: "gold"
                    onClicked: root.EditNamePressed()
                }
            }
            Row {
                anchors { left: nameWell.left; leftMargin: 30; top: nameWell.bottom; topMargin: Style.gapSmall }
                spacing: Style.gapSmall

                Label { objectName: "flag"; height: 56; visible: root.flag !== ""; text: root.flag; fontSize: 42 }
                Label { objectName: "joinedDaysAgo"; height: 56; text: root.joinedDaysAgo; fontSize: Style.fontSmall; color: Style.textSoft }
            }
            FavoriteGameHolder { id: favorites; anchors.right: parent.right; width: 864; games: root.favoriteGames }
            UserProfileTooltipView {
                objectName: "editTooltip"
                anchors { left: editAvatar.right; leftMargin: 30; verticalCenter: editAvatar.verticalCenter }
                width: 440
                height: 96
                visible: root.isOwn
                tooltipID: 2
                tail: Qt.LeftEdge
                text: "Make it yours: pick an avatar and a name!"
            }
            MedalHolderView { id: medals; anchors { fill: parent; topMargin: avatar.height + Style.gapLarge } }
        }
    }
}
