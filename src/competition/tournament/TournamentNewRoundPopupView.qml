import QtQuick
import Felmarsh.Platform
import Felmarsh.Competition

TournamentNewRoundPopup {
    id: root

    component Rule: Well {
        property alias icon: icon.name
        property alias text: label.text

        width: parent.width
        height: 116

        Picture { id: icon; x: Style.gapLarge; anchors.verticalCenter: parent.verticalCenter; width: 72; tint: Style.textGold }
        Label { id: label; anchors { fill: parent; leftMargin: 160; rightMargin: Style.gap } horizontalAlignment: Text.AlignLeft }
    }

    Lazy {
        anchors.fill: parent

        TournamentDialog {
            id: frame
            title: "NEW ROUND"
            panelWidth: 1160
            panelHeight: 468 + rules.height
            pose: "pointing"
            bubbleText: root.bubbleText
            bubbleHeight: 140
            onCloseClicked: root.OnCloseButtonPressed()

            Column {
                id: rules
                x: frame.inset
                y: 172
                width: parent.width - x
                spacing: Style.gapSmall

                Rule { objectName: "dynamicRule1Text"; icon: "ui/icons/clock"; text: root.dynamicRule1Text }
                Rule { objectName: "dynamicRule2Text"; icon: "ui/icons/cards"; text: root.dynamicRule2Text }
                Rule {
                    objectName: "dynamicRule3Item"
                    visible: root.firstRoundIsFree
                    icon: "ui/icons/gift"
                    text: "Your first round is <color=yellow>FREE</color>\nOnly your best round counts"
                }
            }
            ButtonTournamentPriceView {
                anchors { horizontalCenter: rules.horizontalCenter; bottom: parent.bottom }
                buttonName: "startRoundButton"
                labelText: "START"
                onClicked: root.OnStartRoundPressed()
            }
        }
    }
    TournamentLoader { visible: root.loader }
}
