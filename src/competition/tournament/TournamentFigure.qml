import QtQuick
import Felmarsh.Platform
import Felmarsh.Competition

// A figure under its caption, in a well.
Well {
    id: root

    property alias caption: caption.text
    property alias text: figure.text
    property alias color: figure.color
    property alias fontSize: figure.fontSize
    property alias figureName: figure.objectName
    property alias figureOpacity: figure.opacity
    property real sideMargin: Style.gap
    property alias waiting: spinner.visible
    property alias loaderName: spinner.objectName
    // The opaque panel that the well lies on, if any.
    property alias panel: opaque.panel

    implicitHeight: 128

    OpaqueWell { id: opaque; anchors.fill: parent }
    Label {
        id: caption
        y: Style.gapSmall
        width: root.width
        fontSize: Math.max(Style.fontTiny, root.height * 0.16)
        weight: Font.Black
        color: Style.textSoft
    }
    Label {
        id: figure
        anchors { left: parent.left; right: parent.right; top: caption.bottom; bottom: parent.bottom }
        anchors { leftMargin: root.sideMargin; rightMargin: root.sideMargin; bottomMargin: Style.gapSmall }
        fontSize: Style.fontLarge
        weight: Font.Black
        shadow: true
    }
    Spinner { id: spinner; objectName: "rankLoader"; anchors.centerIn: figure; width: 72; height: width; visible: false }
}
