import QtQuick
import Felmarsh.Platform
import Felmarsh.Backend

// The scene puts the avatars' grid into `unlocks`, the page of the second tab.
StatsPopupUI {
    id: root

    property alias unlocks: unlocksPage.data

    PopupFrame {
        title: "YOUR RECORD"
        panelWidth: 1740
        panelHeight: 920
        onCloseClicked: root.CloseButtonPressed()

        Tabs {
            id: tabs
            anchors.horizontalCenter: parent.horizontalCenter
            width: 900
            titles: ["STATISTICS", root.unlocksShown ? "UNLOCKS " + root.tabUnlocksOnText : "UNLOCKS"]
            names: ["statsButton", "unlocksButton"]
            currentIndex: root.unlocksShown ? 1 : 0
            onSelected: index => index === 0 ? root.StatsButtonPressed() : root.UnlocksButtonPressed()
        }
        GridView {
            id: grid
            objectName: "statsUI"
            anchors { fill: parent; topMargin: tabs.height + Style.gap }
            visible: !root.unlocksShown
            clip: true
            cellWidth: Math.floor((width - Style.gapSmall) / 3)
            cellHeight: 152
            model: root.rows
            delegate: StatModuleUI {
                required property var modelData

                width: grid.cellWidth - Style.gapSmall
                height: grid.cellHeight - Style.gapSmall
                headline: modelData.headline
                value: modelData.data
                icon: modelData.icon
            }

            ScrollIndicator { view: grid }
        }
        Item { id: unlocksPage; objectName: "unlocksUI"; anchors.fill: grid; visible: root.unlocksShown }
    }
}
