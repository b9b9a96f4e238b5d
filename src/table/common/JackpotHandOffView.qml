import QtQuick
import Felmarsh.Platform
import Felmarsh.Table

JackpotHandOff {
    id: root

    anchors.fill: parent
    z: 10

    Loader {
        anchors.fill: parent
        active: root.waiting
        sourceComponent: Item {
            objectName: "jackpotLoader"

            // Twice as dark as behind a panel, since the caption lies on the cards.
            Dimmer { Dimmer {} }
            Sunburst { anchors.centerIn: crest; width: 1000 }
            Picture { id: crest; anchors { centerIn: parent; verticalCenterOffset: -110 } name: "ui/jackpotCrest" }
            Heading {
                id: caption
                anchors { horizontalCenter: parent.horizontalCenter; top: crest.bottom; topMargin: Style.gap }
                text: "COUNTING YOUR JACKPOT"
            }
            Spinner { anchors { horizontalCenter: parent.horizontalCenter; top: caption.bottom; topMargin: Style.gap } }
        }
    }
}
