import QtQuick
import Felmarsh.Platform
import Felmarsh.Table

UICard {
    id: root

    // The player touches the main row only, and only it says what is held.
    property bool isMainCard
    readonly property bool marked: isMainCard && faceUp && (isHolded || isPicked)
    // A marked card rises by this much, and its frame then reaches this far above its place.
    readonly property real rise: 6
    readonly property real raisedReach: rise + card.frameReach

    height: width * 1.4
    onTurnedOver: turn.restart()

    PlayingCard {
        id: card
        width: root.width
        y: root.marked ? -root.rise : 0
        card: root.face
        faceUp: root.faceUp
        turnDuration: 0
        highlighted: root.marked || root.isDoubleUpGame

        Behavior on y { NumberAnimation { duration: Style.quick } }

        Picture {
            id: holdLabel
            objectName: "holdLabel"
            x: card.width * 0.41
            y: card.width * 0.04
            width: card.width * 0.56
            visible: root.marked && root.isHolded
            name: root.isMainCard ? "ui/cards/held" : ""

            PopIn { item: holdLabel }
        }
        Loader {
            anchors.fill: parent
            active: root.isDoubleUpGame
            sourceComponent: Shine { radius: card.radius; pause: 500 }
        }
    }
    TouchArea {
        anchors.fill: parent
        visible: root.isMainCard
        onEntered: root.SelectCard()
    }

    // The face is there on time, and only opens out: the hand never waits for an animation.
    transform: Scale { id: opening; origin { x: root.width / 2; y: root.height / 2 } }
    ParallelAnimation {
        id: turn
        NumberAnimation { target: opening; property: "xScale"; from: 0.15; to: 1; duration: 130; easing.type: Easing.OutQuad }
        NumberAnimation { target: opening; property: "yScale"; from: 1.07; to: 1; duration: 130 }
    }
}
