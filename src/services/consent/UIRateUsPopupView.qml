import QtQuick
import Felmarsh.Platform
import Felmarsh.Services

UIRateUsPopup {
    id: root

    Lazy {
        anchors.fill: parent

        HostDialog {
            title: "RATE US"
            panelWidth: 1360
            closable: false
            pose: root.step === 0 ? "welcome" : "cheering"
            headline: root.step === 0 ? "A quick question" : "Thank you!"
            text: root.question
            fontSize: Style.fontLarge

            footer: Repeater {
                model: 5

                Item {
                    width: 84
                    height: 120

                    Picture { anchors.centerIn: parent; width: 84; name: "ui/star" }
                }
            }

            GameButton { objectName: "noButton"; width: 380; text: root.noButtonText; tone: "blue"; onClicked: root.NoButtonPressed() }
            GameButton { objectName: "yesButton"; width: 380; text: root.yesButtonText; shining: true; onClicked: root.YesButtonPressed() }
        }
    }
}
