import QtQuick
import Felmarsh.Platform
import Felmarsh.Progression

UnlocksUI {
    id: root

    // Read once here: each read of the controller's list converts all of it.
    readonly property var cards: unlockModules

    GridView {
        id: grid
        anchors.fill: parent
        clip: true
        cellWidth: Math.floor((width - Style.gapSmall) / 3)
        cellHeight: 196
        // A count, so that the grid keeps its place when the cards are refilled.
        model: root.cards.length
        delegate: UnlockModule {
            required property int index

            width: grid.cellWidth - Style.gapSmall
            height: grid.cellHeight - Style.gapSmall
            card: root.cards[index]
            onEditClicked: root.EditAvatarPressed(card.id)
        }

        ScrollIndicator { view: grid }
    }
}
