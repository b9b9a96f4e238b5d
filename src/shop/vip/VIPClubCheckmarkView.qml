import QtQuick
import Felmarsh.Platform
import Felmarsh.Shop

VIPClubCheckmark {
    id: root

    width: 52
    height: width

    Picture { objectName: "vipClubCheckmark"; anchors.fill: parent; visible: root.checkmark; name: "ui/checkBadge" }
}
