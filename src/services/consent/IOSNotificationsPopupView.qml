import QtQuick
import Felmarsh.Platform
import Felmarsh.Services

IOSNotificationsPopup {
    id: root
    arrow: pointer
    arrowAllowPosition: Qt.point(allow.x + (allow.width - pointer.width) / 2, allow.y - pointer.height)
    arrowDontAllowPosition: Qt.point((dontAllow.width - pointer.width) / 2, allow.y - pointer.height)

    PopupFrame {
        title: "NEVER MISS A BONUS"
        panelWidth: 1200
        panelHeight: 740
        onCloseClicked: root.CloseButtonPressed()

        Label { width: parent.width; height: 70; text: "Your device will ask whether Felmarsh may notify you." }
        Picture { id: pointer; width: 96; height: 96; name: "ui/icons/arrow-down"; tint: Style.gold }
        PromptChoice {
            id: dontAllow
            objectName: "infoDontAllowButton"
            y: 180; width: (parent.width - Style.gap) / 2; height: 280
            title: "Don't Allow"
            text: "Your gifts wait in silence until you come back."
            selected: !root.allowSelected
            onClicked: root.InfoButtonPressed(false)
        }
        PromptChoice {
            id: allow
            objectName: "infoAllowButton"
            x: parent.width - width; y: dontAllow.y; width: dontAllow.width; height: dontAllow.height
            title: "Allow"
            text: "We tell you the moment your free coins are ready."
            selected: root.allowSelected
            onClicked: root.InfoButtonPressed(true)
        }
        GameButton {
            objectName: "confirmButton"
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
            text: "CONTINUE"
            onClicked: root.ConfirmButtonPressed()
        }
    }
}
