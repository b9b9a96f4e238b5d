import QtQuick
import Felmarsh.Platform
import Felmarsh.Progression
import Felmarsh.Competition

// The row's surface, avatar and name. A list adds its other columns as children, in the colour `ink`.
RankedEntry {
    id: root

    // Its index in the list.
    property int counter
    property color oddColor: "#012747"
    property real avatarX: Style.gap
    property real nameWidth: 400
    readonly property color ink: player.isMe ? "black" : counter % 2 ? "yellow" : "white"

    width: ListView.view ? ListView.view.width : 0
    height: Style.touchSize

    Rectangle {
        id: surface

        readonly property color base: root.player.isMe ? "yellow" : root.counter % 2 ? root.oddColor : "black"

        anchors.fill: parent
        radius: Style.radiusSmall
        border.color: Style.line
        opacity: button.pressed ? 0.75 : 1
        gradient: Gradient {
            GradientStop { position: 0; color: Qt.tint(surface.base, "#24ffffff") }
            GradientStop { position: 1; color: surface.base }
        }
    }
    UserAvatarView {
        id: avatar
        objectName: "entryAvatar"
        x: root.avatarX
        anchors.verticalCenter: parent.verticalCenter
        width: root.height - 16
        avatarId: root.player.avatarID ?? ""
    }
    // The names of a list stand alike: a long one, the player's own too, is cut rather than shrunk below the others.
    Label {
        objectName: "playerText"
        anchors { left: avatar.right; leftMargin: Style.gap }
        width: root.nameWidth
        height: root.height
        text: root.player.name ?? ""
        literal: true
        minimumSize: fontSize
        color: root.ink
        horizontalAlignment: Text.AlignLeft
    }
    Button { id: button; objectName: "profileButton"; anchors.fill: parent; onClicked: root.ShowProfileButtenPressed(avatar.picture) }
}
