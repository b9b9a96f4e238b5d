import QtQuick
import Felmarsh.Progression

// Give it an `avatarId` and a width.
UserAvatar {
    id: root

    property alias borderColor: disc.borderColor

    implicitWidth: 96
    implicitHeight: width

    AvatarDisc { id: disc; anchors.fill: parent; picture: root.picture }
}
