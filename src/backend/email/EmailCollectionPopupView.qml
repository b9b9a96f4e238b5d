import QtQuick
import Felmarsh.Platform
import Felmarsh.Backend

EmailCollectionPopup {
    id: root

    editMail: address
    emailSentPopup: sent
    panels: [sent]

    HostedFrame {
        id: frame
        title: "STAY IN TOUCH"
        panelHeight: 740
        pose: "coins"
        busy: root.spinner
        onCloseClicked: root.OnCloseButtonPressed()

        Item {
            anchors { fill: parent; leftMargin: frame.inset }
            opacity: frame.contentOpacity

            Glow { anchors.centerIn: letter; width: 440; height: width; tint: Style.gold; pulsing: true }
            Picture {
                id: letter
                anchors { left: parent.left; leftMargin: 90; verticalCenter: offer.verticalCenter }
                height: 220
                name: "ui/features/mail"

                Sparkle { anchors.fill: parent }
            }
            Label {
                id: offer
                objectName: "coinsText"
                anchors { left: letter.right; right: parent.right }
                height: 300
                text: root.coinsText
                fontSize: Style.fontHuge
                weight: Font.Black
                shadow: true
            }
            EditEmailView { id: address; anchors { top: offer.bottom; topMargin: Style.gap } width: parent.width }
            GameButton {
                objectName: "sendVerificationEmailButton"
                anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
                width: 720
                interactable: root.canSend
                text: "SEND VERIFICATION EMAIL"
                tone: "green"
                onClicked: root.OnSendEmailButtonPressed()
            }
        }
    }
    EmailSentPopupView { id: sent; objectName: "EmailSentPopup" }
}
