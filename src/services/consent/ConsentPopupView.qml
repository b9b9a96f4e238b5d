import QtQuick
import Felmarsh.Platform
import Felmarsh.Services

ConsentPopup {
    id: root

    Lazy {
        anchors.fill: parent

        HostDialog {
            title: "YOUR PRIVACY"
            panelWidth: 1500
            panelHeight: 820
            closable: root.closable
            pose: root.confirmingRefusal ? "thinking" : "welcome"
            headline: root.confirmingRefusal ? "Are you sure?" : "Personalize your ads?"
            text: root.confirmingRefusal
                  ? "You will still see ads, but they will not be chosen for you, and we will stop collecting usage statistics.\n\nYou can change your mind at any time in Settings, under Privacy."
                  : "Ads keep Felmarsh free. May we and our partners use your device's advertising id and how you play, to show you ads that suit you and to improve the game?\n\nYou can change your answer in Settings."
            onCloseClicked: root.CloseButtonPressed()

            footer: PressButton {
                objectName: "privacyPolicyButton"
                width: 420
                height: Style.touchSize
                onClicked: root.PrivacyPolicyPressed()

                Label { anchors.centerIn: parent; text: "<u>Privacy Policy</u>"; color: Style.textGold }
            }

            GameButton {
                objectName: root.confirmingRefusal ? "backButton" : "noButton"
                text: root.confirmingRefusal ? "BACK" : "NO"
                tone: "blue"
                onClicked: root.confirmingRefusal ? root.ShowContent1() : root.ShowContent2()
            }
            GameButton {
                objectName: root.confirmingRefusal ? "agreeButton" : "yesButton"
                text: root.confirmingRefusal ? "AGREE" : "YES"
                onClicked: root.confirmingRefusal ? root.AgreeButtonPressed() : root.YesButtonPressed()
            }
        }
    }
}
