import QtQuick
import Felmarsh.Platform
import Felmarsh.Backend

TapToCopyButton {
    id: root

    implicitWidth: Style.buttonWidth
    implicitHeight: Style.touchSize
    visible: false

    GameButton {
        id: button
        objectName: "copyButton"
        anchors.fill: parent
        text: root.buttonText
        icon: root.recentlyCopied ? "check" : "copy"
        tone: root.recentlyCopied ? "green" : "teal"
        fontSize: Style.fontSmall
        onClicked: root.CopyToClipboardButtonPressed()

        PopIn { item: button }
    }
}
