import QtQuick
import Felmarsh.Platform
import Felmarsh.Competition

TournamentRoundOverPopup {
    id: root

    readonly property bool showsResults: page === TournamentRoundOverPopup.Results

    tournamentPriceButton: priceButton

    TournamentDialog {
        id: frame
        title: "ROUND OVER"
        closable: false
        pose: !root.showsResults ? "sorry" : root.rankText === "" ? "thinking" : root.winsPrize ? "cheering" : "presenting"
        bubbleText: root.showsResults ? root.bubbleText : ""

        Item {
            anchors { fill: parent; leftMargin: frame.inset }

            Item {
                objectName: "contentHolder"
                anchors.fill: parent
                visible: root.showsResults

                Heading { width: parent.width; height: 160; visible: root.bubbleText === ""; text: "Finding your rank…"; gilded: false }
                Lazy {
                    y: 188
                    width: parent.width
                    height: 230

                    Row {
                        spacing: Style.gap

                        TournamentFigure {
                            width: 380
                            height: 230
                            caption: "SCORE"
                            figureName: "scoreText"
                            text: root.scoreText
                            fontSize: Style.fontHuge

                            Label {
                                objectName: "yourBestScoreText"
                                anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: Style.gapSmall }
                                text: root.yourBestScoreText
                                fontSize: Style.fontSmall
                                color: Style.textGold
                            }
                        }
                        TournamentFigure { width: 286; height: 230; caption: "RANK"; figureName: "rankText"; text: root.rankText; fontSize: Style.fontHuge; waiting: text === "" }
                        TournamentFigure { width: 400; height: 230; caption: "ESTIMATED PRIZE"; figureName: "prizeText"; loaderName: "prizeLoader"; text: root.prizeText; fontSize: 80; color: Style.textGold; waiting: text === "" }
                    }
                }
                PressButton {
                    objectName: "VIPInfo"
                    y: 442
                    width: parent.width
                    height: Style.touchSize
                    visible: root.offersVIP
                    onClicked: root.OnVIPInfoPressed()

                    Panel { anchors.fill: parent; gilded: true }
                    Picture { x: Style.gap; anchors.verticalCenter: parent.verticalCenter; height: 116; name: "ui/vipCrest" }
                    Label { anchors { fill: parent; leftMargin: 170; rightMargin: 100 } text: "VIP members get a <color=yellow>FREE</color> round in every Tournament" }
                    Picture { anchors { right: parent.right; margins: Style.gap; verticalCenter: parent.verticalCenter } width: 52; name: "ui/icons/arrow-right" }
                }
                // It pulses, so it keeps a pulse's growth and more from the frame's rim.
                ButtonTournamentPriceView {
                    id: priceButton
                    anchors { right: parent.right; bottom: parent.bottom; rightMargin: Style.gap; bottomMargin: Style.gapSmall }
                    width: 600
                    buttonName: "newTryButton"
                    labelText: "NEW ROUND"
                    onClicked: root.OnNewTryPressed()
                }
            }
            Item {
                objectName: "offlineHolder"
                anchors.fill: parent
                visible: root.page === TournamentRoundOverPopup.Offline

                Picture { anchors.horizontalCenter: parent.horizontalCenter; y: 50; width: 180; name: "ui/icons/offline"; tint: Style.textSoft }
                Heading { y: 260; width: parent.width; text: "NO CONNECTION" }
                Label { y: 350; width: parent.width; wrap: true; text: "Your score is safe.\nGo online to see your rank and to play another round." }
                GameButton {
                    objectName: "tryAgainButton"
                    anchors { right: parent.right; bottom: parent.bottom; rightMargin: Style.gap; bottomMargin: Style.gapSmall }
                    width: priceButton.width
                    height: priceButton.height
                    text: "TRY AGAIN"
                    icon: "reroll"
                    onClicked: root.OnTryAgainButtonPressed()
                }
            }
            Spinner { objectName: "spinner"; anchors.centerIn: parent; visible: root.page === TournamentRoundOverPopup.Reconnecting }
            GameButton {
                objectName: "closeButton"
                anchors { bottom: parent.bottom; bottomMargin: Style.gapSmall }
                width: 420
                height: priceButton.height
                text: root.closeButtonText
                fontSize: Style.fontLarge
                tone: "blue"
                onClicked: root.OnCloseButtonPressed()
            }
        }
    }
    TournamentLoader { visible: root.loader }
}
