import QtQuick
import Felmarsh.Platform
import Felmarsh.Shop
import Felmarsh.Competition

JackpotWinnersPopup {
    id: root

    Lazy {
        anchors.fill: parent

        PopupFrame {
            id: frame
            panelWidth: 1560
            panelHeight: 900
            background: root.eventObject.historyBackground
            onCloseClicked: root.OnCloseButtonPressed()

            Picture { anchors.horizontalCenter: parent.horizontalCenter; y: -20; height: 130; name: root.eventObject.historyHeadline }
            Well {
                anchors { fill: parent; topMargin: 116 }

                ScrollList {
                    objectName: "contentholder"
                    anchors { fill: parent; margins: Style.gapSmall }
                    visible: !root.loading
                    spacing: 6
                    model: root.rows
                    emptyIcon: "ui/icons/jackpot"
                    emptyText: "Nobody has won the Rudo Vidader yet. Be the first!"
                    delegate: RankedEntryView {
                        id: row

                        required property int index
                        required property var modelData

                        objectName: "JackpotWinnerEntry"
                        counter: index
                        player: modelData.player
                        oddColor: root.eventObject.entryColor

                        Label { objectName: "gameModeText"; x: 540; width: 400; height: row.height; text: row.modelData.gameMode; literal: true; color: row.ink; fontSize: Style.fontSmall }
                        Label { x: 950; width: 300; height: row.height; text: row.modelData.winnings; color: row.ink; weight: Font.Black; fontSize: Style.fontLarge; horizontalAlignment: Text.AlignRight }
                        Label { x: 1270; width: row.width - x - Style.gap; height: row.height; text: row.modelData.time; color: row.ink; fontSize: Style.fontSmall; horizontalAlignment: Text.AlignRight }
                    }
                }
                Spinner { objectName: "spinner"; anchors.centerIn: parent; visible: root.loading }
            }
            SkinIconView { parent: frame.panel; icon: root.eventObject.historyIcon }
        }
    }
}
