import QtQuick
import Felmarsh.Platform
import Felmarsh.Table

DoubleUpPopup {
    id: root

    Lazy {
        anchors.fill: parent

        TableNotice {
            title: "DOUBLE UP"
            pose: "presenting"
            text: "Pick a card that beats the dealer's to <color=yellow>double your win</color>. A lower card loses it, and a tie pays it back."
            button { objectName: "collectButton"; text: "DOUBLE IT" }
            onAccepted: root.CollectButtonPressed()
            onCloseClicked: root.CloseButtonPressed()

            Row {
                anchors.centerIn: parent
                spacing: Style.gapSmall

                PlayingCard { width: 140; card: "8c" }
                PlayingCard { width: 140; faceUp: false }
                PlayingCard { width: 140; y: -Style.gap; card: "Kh"; highlighted: true; Sparkle { anchors.fill: parent } }
                PlayingCard { width: 140; faceUp: false }
                PlayingCard { width: 140; faceUp: false }
            }
        }
    }
}
