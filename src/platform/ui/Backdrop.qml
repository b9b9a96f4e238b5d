import QtQuick
import Felmarsh.Platform

Picture {
    anchors.fill: parent
    fillMode: Picture.Crop
}
