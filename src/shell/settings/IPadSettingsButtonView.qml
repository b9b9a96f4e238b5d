import QtQuick
import Felmarsh.Platform
import Felmarsh.Shell

IPadSettingsButton {
    id: root

    property alias interactable: button.interactable

    signal clicked()

    width: Style.touchSize
    height: width

    IconButton { id: button; objectName: "optionsButton"; anchors.fill: parent; icon: "settings"; onClicked: root.clicked() }
}
