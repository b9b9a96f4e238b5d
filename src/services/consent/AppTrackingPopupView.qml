import QtQuick
import Felmarsh.Platform
import Felmarsh.Services

AppTrackingPopup {
    id: root
    arrow: pointer
    arrowAllowPosition: Qt.point(0, allow.y + (allow.height - pointer.height) / 2)
    arrowDontAllowPosition: Qt.point(0, dontAllow.y + (dontAllow.height - pointer.height) / 2)

    PopupFrame {
        title: "ADS THAT SUIT YOU"
        panelWidth: 1200
        panelHeight: 820
        closable: false

        Label { width: parent.width; height: 70; text: "Your device will ask whether Felmarsh may track." }
        Picture { id: pointer; objectName: "pointer"; width: 96; height: 96; name: "ui/icons/arrow-right"; tint: Style.gold }
        PromptChoice {
            id: allow
            objectName: "infoAllowButton"
            x: 112; y: 96; width: parent.width - 2 * x; height: 210
            title: "Allow"
            text: "If you see ads, they will be personalized."
            selected: root.allowSelected
            onClicked: root.InfoButtonPressed(true)
        }
        PromptChoice {
            id: dontAllow
            objectName: "infoDontAllowButton"
            x: allow.x; y: allow.y + allow.height + Style.gap; width: allow.width; height: allow.height
            title: "Don't Allow"
            text: "You will see as many ads, but less relevant ones."
            selected: !root.allowSelected
            onClicked: root.InfoButtonPressed(false)
        }
        Row {
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
            spacing: Style.gap

            GameButton { objectName: "closeButton"; text: "LATER"; tone: "blue"; onClicked: root.CloseButtonPressed() }
            GameButton { objectName: "allowButton"; text: "ALLOW"; onClicked: root.AllowButtonPressed() }
        }
    }
}
