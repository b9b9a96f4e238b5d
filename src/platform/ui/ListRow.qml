import QtQuick
import Felmarsh.Platform

Panel {
    property bool highlighted
    property bool alternate

    implicitWidth: ListView.view ? ListView.view.width - (ListView.view.gutter ?? 0) : 800
    implicitHeight: Style.rowHeight
    finish: alternate && !highlighted ? Plate.Sunken : Plate.Raised
    tone: highlighted ? "blue" : "navy"
    gilded: highlighted
    radius: Style.radiusSmall
}
