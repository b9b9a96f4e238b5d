import QtQuick
import Felmarsh.Platform

// One medal of a profile, with the way to its next tier and a tooltip of all four.
PressButton {
    id: root

    required property var item
    property bool tooltipShown
    property bool tooltipInverted
    // The room that the tooltip may take, in this card's coordinates.
    property rect tooltipBounds: Qt.rect(0, 0, width, height)
    readonly property int tier: item.tier

    Panel { anchors.fill: parent }
    Glow { anchors { fill: medal; margins: -40 } visible: root.tier > 0; opacity: 0.15 * root.tier }
    Picture {
        id: medal
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: Style.gap }
        height: 230
        name: root.item.picture

        Shine { visible: root.tier > 0; mask: medal.name; pause: 3000 }
        Sparkle { anchors.fill: parent; visible: root.tier >= 3; count: 3 }
    }
    Label {
        anchors { left: parent.left; right: parent.right; top: medal.bottom; bottom: bar.top; margins: Style.gapSmall }
        text: root.item.title
        fontSize: Style.fontTiny + 2
        weight: Font.Black
        wrap: true
    }
    ProgressBar {
        id: bar
        objectName: "progressBar"
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: Style.gap }
        height: 52
        visible: root.item.hasProgressBar
        value: root.item.fill
        text: root.item.valueText
        tone: ["orange", "orange", "grey", "gold", "gold"][root.tier]
    }
    Heading { objectName: "valueText"; anchors.fill: bar; visible: !bar.visible; text: root.item.valueText; fontSize: Style.fontLarge }
    // Within the row of medals, and so within the profile: below the medal with its tail pointing up at it, or
    // inverted, over it with its tail pointing down at the medal's name.
    Loader {
        readonly property real tooltipWidth: 480
        readonly property real tooltipHeight: 190

        x: Math.max(root.tooltipBounds.x, Math.min(root.tooltipBounds.x + root.tooltipBounds.width - tooltipWidth,
                                                   (root.width - tooltipWidth) / 2))
        y: root.tooltipInverted ? Style.gapSmall
                                : Math.min(medal.y + medal.height - Style.gapSmall, root.tooltipBounds.height - tooltipHeight)
        active: root.tooltipShown
        sourceComponent: SpeechBubble {
            objectName: "thresholdTooltip"
            width: parent.tooltipWidth
            height: parent.tooltipHeight
            tail: root.tooltipInverted ? Qt.BottomEdge : Qt.TopEdge
            tailPosition: (root.width / 2 - parent.x) / width

            Row {
                anchors.centerIn: parent

                Repeater {
                    model: root.item.tooltipTexts

                    Column {
                        required property int index
                        required property string modelData

                        Picture { width: 110; height: 110; name: root.item.tierPictures[index] }
                        Label { width: 110; height: 40; text: modelData; fontSize: Style.fontTiny + 2; weight: Font.Black; color: Style.textDark }
                    }
                }
            }
        }
    }
}
