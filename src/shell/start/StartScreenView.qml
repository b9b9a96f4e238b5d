import QtQuick
import Felmarsh.Platform
import Felmarsh.Shell

StartScreen {
    id: root
    objectName: "StartScreen"

    Backdrop { name: "ui/backgrounds/start" }
    Glow { anchors.centerIn: logo; width: 1500; height: 900; opacity: 0.35; pulsing: true }
    Picture {
        id: logo
        anchors { centerIn: parent; verticalCenterOffset: -170 }
        width: 1000
        name: "ui/logo"

        Shine { mask: logo.name }
        Sparkle { anchors.fill: parent; count: 7 }
    }
    Host {
        anchors { right: parent.horizontalCenter; rightMargin: 420; bottom: parent.bottom; bottomMargin: 90 }
        height: 600
    }
    Column {
        anchors { top: logo.bottom; topMargin: Style.gapLarge; horizontalCenter: parent.horizontalCenter }
        spacing: Style.gap + Style.gapSmall

        Spinner { objectName: "playerDataLoader"; anchors.horizontalCenter: parent.horizontalCenter; visible: root.loading }
        Label {
            objectName: "tipTextHolder"
            width: 720
            visible: root.contactShown
            text: "This is taking longer than usual.\nCheck your connection, or let us help."
            wrap: true
            shadow: true

            Well { anchors { fill: parent; margins: -Style.gapSmall } z: -1 }
        }
        GameButton {
            objectName: "contactButton"
            anchors.horizontalCenter: parent.horizontalCenter
            width: 420
            visible: root.contactShown
            text: "CONTACT US"
            icon: "mail"
            onClicked: root.ContactButtonPressed()
        }
    }
    Row {
        objectName: "infoHolder"
        anchors { left: parent.left; bottom: parent.bottom; margins: Style.gap }
        spacing: Style.gap

        Label {
            objectName: "infoText"
            anchors.verticalCenter: parent.verticalCenter
            text: root.infoText
            fontSize: Style.fontTiny
            horizontalAlignment: Text.AlignLeft
            shadow: true
        }
        IconButton {
            objectName: "tapToCopyButton"
            width: 80
            visible: root.canCopyId
            icon: "copy"
            onClicked: root.CopyToClipboardButtonPressed()
        }
    }
    GameButton {
        objectName: "facebookLoginButton"
        anchors { right: parent.right; bottom: parent.bottom; margins: Style.gapLarge }
        width: 440
        visible: root.loginOffered
        text: "FACEBOOK LOGIN"
        icon: "login"
        tone: "blue"
        onClicked: root.FacebookLoginButtonPressed()

        SpeechBubble {
            objectName: "loginBubble"
            anchors { bottom: parent.top; bottomMargin: 36 }
            width: parent.width
            visible: root.loginBubbleShown
            text: "Log in to keep your progress and get bonus coins!"
            fontSize: Style.fontSmall
            padding: Style.gap
        }
    }
}
