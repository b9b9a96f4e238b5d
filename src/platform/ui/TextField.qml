import QtQuick
import Felmarsh.Platform

Well {
    id: root

    property alias text: input.text
    property alias placeholder: hint.text
    property alias maximumLength: input.maximumLength
    property real fontSize: Style.fontBody
    property bool wrap
    property bool interactable: true
    readonly property alias input: input

    signal edited(string text)
    signal accepted()
    signal editingFinished()

    function takeFocus() { input.forceActiveFocus() }

    implicitWidth: 600
    implicitHeight: Style.touchSize
    radius: Style.radiusSmall
    gilded: input.activeFocus
    // Keys must not go on reaching a field that is out of sight.
    onVisibleChanged: if (!visible) input.focus = false

    Label {
        id: hint
        anchors { fill: parent; margins: Style.gap; bottomMargin: input.topPadding; topMargin: input.topPadding }
        visible: !input.text && !input.preeditText
        opacity: 0.6
        color: Style.textSoft
        fontSize: root.fontSize
        weight: Font.Normal
        wrap: root.wrap
        horizontalAlignment: input.horizontalAlignment
        verticalAlignment: input.verticalAlignment
    }
    TextInput {
        id: input
        anchors { fill: parent; leftMargin: Style.gap; rightMargin: Style.gap }
        topPadding: root.wrap ? Style.gap : 0
        clip: true
        enabled: root.interactable
        color: root.interactable ? Style.text : Style.textSoft
        selectionColor: Style.blue
        font { family: Style.textFont; pixelSize: root.fontSize; weight: Font.Bold }
        verticalAlignment: root.wrap ? TextInput.AlignTop : TextInput.AlignVCenter
        wrapMode: root.wrap ? TextInput.Wrap : TextInput.NoWrap
        onTextEdited: root.edited(text)
        onAccepted: root.accepted()
        onEditingFinished: root.editingFinished()
    }
}
