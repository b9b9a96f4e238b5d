import QtQuick
import Felmarsh.Platform

Plate {
    finish: Plate.Sunken
}
