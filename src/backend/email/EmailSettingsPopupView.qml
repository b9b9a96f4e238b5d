import QtQuick
import Felmarsh.Platform
import Felmarsh.Backend

EmailSettingsPopup {
    id: root

    editMail: address
    emailSentPopup: sent
    panels: [sent]

    HostedFrame {
        id: frame
        title: "YOUR EMAIL"
        panelHeight: 640
        pose: "presenting"
        busy: root.spinner
        onCloseClicked: root.OnCloseButtonPressed()

        Item {
            anchors { fill: parent; leftMargin: frame.inset }
            opacity: frame.contentOpacity

            Label {
                id: notice
                objectName: root.unsubscribed ? "unsubscribedText" : root.emailWasSend ? "emailWasSend" : ""
                width: parent.width
                height: 170
                text: root.unsubscribed ? "You have left our mailing list. Re-subscribe to get gifts and exclusive offers again."
                    : root.emailWasSend ? "A verification email was sent. Open the link in it to confirm your address."
                    : "We send gifts and exclusive offers to this address."
                color: root.unsubscribed || root.emailWasSend ? Style.textGold : Style.text
                wrap: true
            }
            EditEmailView { id: address; anchors { top: notice.bottom; topMargin: Style.gap } width: parent.width }
            GameButton {
                objectName: "sendVerificationEmailButton"
                anchors { left: parent.left; right: remove.left; rightMargin: Style.gap; bottom: parent.bottom }
                interactable: root.canSend
                text: root.sendEmailButtonText
                onClicked: root.OnSendEmailButtonPressed()
            }
            GameButton {
                id: remove
                objectName: "deleteEmailButton"
                anchors { right: parent.right; bottom: parent.bottom }
                width: 290
                text: "DELETE"
                icon: "trash"
                tone: "red"
                onClicked: root.OnDeleteEmailButtonPressed()
            }
        }
    }
    EmailSentPopupView { id: sent; objectName: "EmailSentPopup" }
}
