import QtQuick
import Felmarsh.Platform

// Every piece of the kit on one sheet of 1920×1080, or with `popup` a dialog over it.
Item {
    id: root

    property bool popup

    anchors.fill: parent

    Backdrop { name: "ui/backgrounds/lobby" }
    Column {
        x: 40
        y: 30
        spacing: 26

        Row {
            spacing: Style.gap
            GameButton { width: 280; text: "DEAL"; shining: true }
            GameButton { text: "BUY COINS"; tone: "green"; icon: "shop" }
            GameButton { width: 220; text: "MENU"; tone: "blue"; Badge { count: 3 } }
            GameButton { width: 220; text: "LEAVE"; tone: "red" }
            GameButton { width: 180; text: "VIP"; tone: "violet" }
            GameButton { width: 240; text: "BET MAX"; interactable: false }
            IconButton { icon: "settings"; Badge { dot: true } }
            IconButton { icon: "plus"; tone: "gold" }
        }
        Row {
            spacing: Style.gap
            Tabs { width: 620; titles: ["SINGLE HAND", "MULTI HAND"] }
            Switch { checked: true }
            Switch {}
            DropDown { objectName: "dropDown"; width: 360; options: ["All games", "Jacks or Better", "Deuces Wild"] }
            TextField { objectName: "field"; width: 400; placeholder: "Your name" }
        }
        Row {
            spacing: Style.gapLarge
            CashDisplay { text: "$12,408.15" }
            Heading { text: "BIG WIN"; fontSize: Style.fontHuge; height: 84 }
            CoinAmount { amount: "12,500"; fontSize: Style.fontLarge; height: 76 }
            ProgressBar { y: 14; width: 320; value: 0.6; text: "3 / 5" }
            RadialFill { width: 84; height: 84; value: 0.7; thickness: 14; trackColor: Style.shade }
            RadialFill { width: 84; height: 84; value: 0.7; picture: "ui/coin" }
            Spinner { width: 84 }
        }
        Row {
            spacing: Style.gap
            Panel {
                width: 520
                height: 330
                Label {
                    anchors { fill: parent; margins: Style.gap }
                    wrap: true
                    text: "Win <color=yellow>5,000</color><sprite=0> <b>every day</b>, <u>free</u> 🎉 🇸🇪 ♠♥\n"
                        + "<s>$9.99</s> <size=150%>$4.99</size> <size=70%>and this long text shrinks to its box.</size>"
                }
            }
            ScrollList {
                width: 520
                height: 330
                model: ["Ada", "<b>Grace</b>", "Edsger", "Barbara"]
                delegate: ListRow {
                    highlighted: index === 1
                    height: 90
                    Label { x: Style.gap; height: parent.height; text: modelData; literal: true }
                    CoinAmount { x: parent.width - width - Style.gap; height: parent.height; amount: 900 - index * 100 }
                }
            }
            Well {
                width: 340
                height: 330
                ScrollList { anchors.fill: parent; emptyText: "No winners yet" }
            }
            Column {
                spacing: 50
                SpeechBubble { width: 390; text: "Welcome back to the tables!"; tailPosition: 0.3 }
                Tooltip { width: 390; text: "Hold the cards that you want to keep"; tail: Qt.TopEdge }
            }
        }
        Row {
            spacing: Style.gap
            PlayingCard { width: 180; card: "Kh"; highlighted: true }
            PlayingCard { width: 180; card: "As"; dimmed: true }
            PlayingCard { width: 180; faceUp: false }
            Host { height: 270 }
            Picture {
                id: trophy
                height: 260
                name: "ui/trophy"
                Sunburst { z: -1; anchors.centerIn: parent; width: 420 }
                Shine { mask: trophy.name; running: false; position: 0.5 }
                Sparkle { anchors.fill: parent }
            }
            Picture { height: 260; name: "ui/trophy"; grey: true; Glow { z: -1; anchors.fill: parent } }
            Item {
                width: 480
                height: 260
                Ribbon { anchors.centerIn: parent; width: 320; text: "GOALS"; tone: "violet" }
            }
        }
    }
    PopupFrame {
        id: frame
        visible: root.popup
        title: "DAILY BONUS"

        Host { parent: frame.panel; x: -260; y: 90; height: 660; pose: "presenting" }
        Label { width: parent.width; text: "Come back every day for more!"; fontSize: Style.fontLarge; shadow: true }
        Well {
            anchors { fill: parent; margins: 170; topMargin: 80; bottomMargin: 140 }
            Glow { anchors.fill: parent }
            Picture { anchors { fill: parent; margins: Style.gap } name: "ui/piles/3" }
        }
        GameButton { anchors { bottom: parent.bottom; horizontalCenter: parent.horizontalCenter } text: "COLLECT"; tone: "green" }
    }
    Confetti { running: root.popup }
}
