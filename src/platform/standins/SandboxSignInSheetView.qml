import QtQuick
import Felmarsh.Platform

SandboxSignInSheet {
    id: root

    SandboxFrame {
        title: "SANDBOX SIGN-IN"
        note: "This is a test sign-in. The same name on another device opens the same account."
        confirm: "CONTINUE"
        decline: "CANCEL"
        canConfirm: root.canContinue
        onAnswered: confirmed => root.Answer(confirmed)

        Item {
            id: showcase
            width: 380
            height: parent.height

            Glow { anchors.centerIn: parent; width: 460; height: 460; tint: Style.gold; opacity: 0.6 }
            Rectangle { anchors { fill: portrait; margins: -8 } radius: width / 2; color: Style.cream }
            Picture { id: portrait; anchors.centerIn: parent; width: 280; height: 280; name: root.portrait }
        }
        Column {
            anchors { left: showcase.right; leftMargin: Style.gap; right: parent.right; verticalCenter: parent.verticalCenter }
            spacing: Style.gap

            Heading { width: parent.width; height: 80; text: "Sign in with " + root.service; fontSize: Style.fontTitle }
            TextField {
                objectName: "nameField"
                width: parent.width
                text: root.name
                placeholder: "Your name"
                maximumLength: 30
                fontSize: Style.fontLarge
                onEdited: text => root.NameEdited(text)
                onAccepted: if (root.canContinue) root.Answer(true)
            }
            Label { width: parent.width; text: "Felmarsh will get this name and a made-up e-mail address."; fontSize: Style.fontSmall }
        }
    }
}
