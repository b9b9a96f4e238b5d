import QtQuick
import Felmarsh.Platform
import Felmarsh.Competition

TournamentPrizePopup {
    id: root

    readonly property bool claiming: page === TournamentPrizePopup.Claim

    Lazy {
        anchors.fill: parent
        visible: root.page !== TournamentPrizePopup.Loading

        TournamentDialog {
            id: frame
            title: root.claiming ? "CONGRATULATIONS!" : "FINAL RANKS"
            panelWidth: 1280
            panelHeight: 900
            pose: root.errorPopup ? "sorry" : root.claiming ? "cheering" : "trophy"
            onCloseClicked: root.CloseButtonPressed()

            AnimationPlayer {
                initial: "Open"
                onFinished: root.AnimationDone()

                Clip { name: "Open"; NumberAnimation { target: board; property: "opacity"; from: 0; to: 1; duration: Style.slow } }
            }
            Well {
                id: board
                objectName: "contentHolder1"
                anchors { fill: parent; leftMargin: frame.inset }
                visible: !root.claiming

                TournamentColumns { x: list.x; width: list.width - list.gutter }
                ScrollList {
                    id: list

                    readonly property real pitch: Style.touchSize + spacing
                    // Of `contentY`: where the list begins, and where the own row is nearest the middle.
                    readonly property real foot: Math.max(root.rows.length * pitch - spacing - height, 0)
                    readonly property real goal: Math.max(0, Math.min((root.myEntryIndex + 0.5) * pitch - height / 2, foot))

                    anchors { fill: parent; margins: Style.gapSmall; topMargin: 48; bottomMargin: 132 }
                    spacing: 6
                    interactive: false
                    model: root.rows
                    delegate: TournamentEntryView { glowing: root.rankRevealed && index === root.myEntryIndex }

                    Binding on contentY { value: list.originY + list.foot + (list.goal - list.foot) * root.climbed; delayed: true }
                    Binding { target: root; property: "needsClimb"; value: root.myEntryIndex * list.pitch < list.foot }
                }
                Ribbon {
                    id: finalRank
                    objectName: "finalRankHolder"
                    anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 16 }
                    height: 96
                    visible: root.rankRevealed
                    text: "YOUR FINAL RANK: " + root.rankText

                    PopIn { item: finalRank }
                }
            }
            Item {
                id: claim
                objectName: "contentHolder2"
                anchors.fill: board
                visible: root.claiming

                Sunburst { anchors.centerIn: trophy; width: 620; opacity: 0.6 }
                Picture { id: trophy; anchors.horizontalCenter: parent.horizontalCenter; y: 10; height: 380; name: "ui/trophy"; Shine { mask: "ui/trophy" } Sparkle { anchors.fill: parent } }
                TournamentFigure { y: 420; width: 360; height: 190; caption: "FINAL RANK"; figureName: "rankText"; text: root.rankText; fontSize: Style.fontHuge }
                TournamentFigure { x: 384; y: 420; width: parent.width - x; height: 190; caption: "YOUR PRIZE"; figureName: "prizeText"; text: root.prizeText; fontSize: Style.fontHuge; color: Style.textGold }
                TournamentErrorPopup { y: 280; width: parent.width; visible: root.errorPopup }
                GameButton {
                    objectName: "claimButton"
                    anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
                    width: 520
                    height: 124
                    text: "CLAIM PRIZE"
                    tone: "green"
                    shining: true
                    onClicked: root.OnClaimPressed()
                }
                PopIn { item: claim }
            }
            Confetti { parent: frame; running: root.claiming && !root.errorPopup }
        }
    }
    TournamentLoader { visible: root.loader || root.page === TournamentPrizePopup.Loading }
}
