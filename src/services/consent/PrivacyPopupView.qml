import QtQuick
import Felmarsh.Platform
import Felmarsh.Services

PrivacyPopup {
    id: root

    Lazy {
        anchors.fill: parent

        HostDialog {
            title: "PRIVACY"
            panelWidth: 1440
            pose: "presenting"
            headline: "Your data"
            text: "Our privacy policy says what we keep, and why."
                  + (root.offersConsent ? "\n\nYou can also change your answer about personalized ads and statistics." : "")
            onCloseClicked: root.CloseButtonPressed()

            GameButton {
                objectName: "buttonConsent"
                visible: root.offersConsent
                width: 380
                text: "MY CONSENT"
                tone: "blue"
                onClicked: root.ConsentButtonPressed()
            }
            GameButton {
                objectName: "privacyPolicyButton"
                width: 460
                text: "PRIVACY POLICY"
                onClicked: root.PrivacyPolicyButtonPressed()
            }
            GameButton {
                objectName: "buttonDeleteAccount"
                visible: false
                text: "DELETE ACCOUNT"
                tone: "red"
                onClicked: root.DeleteAccountButtonPressed()
            }
        }
    }
}
