import QtQuick
import Felmarsh.Platform
import Felmarsh.Shell

IPadSettingsButton {
    id: root

    signal clicked()

    width: Style.touchSize
    height: width

    IconButton { objectName: "optionsButton"; anchors.fill: parent; icon: "settings"; onClicked: root.clicked() }
}
