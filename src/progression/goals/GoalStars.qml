import QtQuick
import Felmarsh.Platform
import Felmarsh.Progression

// One star of three for an easy goal, all three for a hard one.
Row {
    id: root

    property int difficulty
    property real starSize: 44

    Repeater {
        model: 3

        Picture {
            required property int index

            width: root.starSize
            name: index <= root.difficulty ? "ui/star" : "ui/starEmpty"
        }
    }
}
