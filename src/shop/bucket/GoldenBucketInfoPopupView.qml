import QtQuick
import Felmarsh.Platform
import Felmarsh.Shop

GoldenBucketInfoPopup {
    id: root

    Lazy {
        anchors.fill: parent

        PopupFrame {
            title: "HOW IT WORKS"
            tone: "teal"
            panelWidth: 1400
            panelHeight: 740
            onCloseClicked: root.CloseButtonPressed()

            Row {
                id: steps
                anchors.fill: parent
                spacing: Style.gap

                Repeater {
                    model: [
                        { picture: "bucket/fill0", title: "PLAY", text: "Every bet outside tournaments adds bonus coins to your bucket." },
                        { picture: "bucket/fill2", title: "FILL", text: "The price stays the same, so a full bucket is the best value." },
                        { picture: "ui/piles/3", title: "CLAIM", text: "Buy the bucket to get all its coins. Then it starts to fill again." },
                    ]

                    Well {
                        width: (steps.width - 2 * steps.spacing) / 3
                        height: steps.height

                        Column {
                            anchors { fill: parent; margins: Style.gap }
                            spacing: Style.gapSmall

                            Picture { width: parent.width; height: 290; name: modelData.picture }
                            Heading { width: parent.width; text: modelData.title }
                            Label { width: parent.width; wrap: true; text: modelData.text; fontSize: Style.fontSmall }
                        }
                    }
                }
            }
        }
    }
}
