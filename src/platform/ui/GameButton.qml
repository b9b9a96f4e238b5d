import QtQuick
import Felmarsh.Platform

PressButton {
    id: root

    property string text
    property string tone: "gold"
    // A glyph of ui/icons/, or the full name of any picture.
    property string icon
    property real iconSize: Math.min(height * 0.56, 72)
    property real fontSize: Math.min(height * 0.4, Style.fontTitle)
    property alias radius: plate.radius
    property alias gilded: plate.gilded
    property bool shining
    // A picture in place of the plate while the button is interactable.
    property string face
    // Whether the plate cross-fades to grey and back, rather than changing at once.
    property bool fades
    property int fadeDuration: Style.quick
    property real vividness: interactable ? 1 : 0
    // The label's colour. A button whose label something else fades gives it a fixed one.
    property color ink: shades.ink
    readonly property alias label: label

    readonly property var shades: Style.tone(plate.tone)
    readonly property bool darkInk: Qt.colorEqual(shades.ink, Style.textDark)
    readonly property real iconRoom: icon ? iconSize + (text ? Style.gapSmall : 0) : 0
    // The face lies above the middle, on its lip.
    readonly property real lift: Math.min(height, Style.barHeight) * 0.03

    implicitWidth: Style.buttonWidth
    implicitHeight: Style.buttonHeight

    Behavior on vividness {
        enabled: root.fades
        NumberAnimation { duration: root.fadeDuration }
    }

    Plate {
        id: plate
        anchors.fill: parent
        finish: Plate.Glossy
        tone: root.vividness < 1 ? "grey" : root.tone
        radius: Math.min(root.height * 0.27, Style.radiusLarge)
        visible: !root.face || !root.interactable
    }
    Loader {
        anchors.fill: parent
        active: root.fades && plate.visible
        visible: root.vividness < 1
        opacity: root.vividness
        sourceComponent: Plate { finish: Plate.Glossy; tone: root.tone; radius: plate.radius; gilded: plate.gilded }
    }
    Loader {
        anchors.fill: parent
        active: root.face !== "" && root.interactable
        sourceComponent: Picture { name: root.face; fillMode: Picture.Stretch }
    }
    Picture {
        x: (root.width - root.iconRoom - label.contentWidth) / 2
        y: (root.height - height) / 2 - root.lift
        width: root.iconSize
        height: root.iconSize
        opacity: 0.55 + 0.45 * root.vividness
        name: !root.icon || root.icon.includes("/") ? root.icon : "ui/icons/" + (root.darkInk ? "dark/" : "") + root.icon
    }
    Label {
        id: label
        x: root.iconRoom + (root.width - root.iconRoom - width) / 2
        y: (root.height - height) / 2 - root.lift
        width: root.width - root.iconRoom - Math.min(root.width * 0.16, Style.gapLarge)
        height: root.height * 0.8
        text: root.text
        fontSize: root.fontSize
        weight: Font.Black
        color: root.ink
        outlineColor: root.darkInk || !root.interactable ? "transparent" : root.shades.dark
        shadow: !root.darkInk
    }
    Rectangle {
        anchors.fill: parent
        visible: root.depth > 0
        opacity: root.depth * 0.4
        radius: plate.radius
        color: Style.shade
    }
    Loader {
        anchors.fill: parent
        active: root.shining && root.interactable
        sourceComponent: Shine { radius: plate.radius }
    }
}
