import QtQuick
import Felmarsh.Platform

// "StartScreen". A scene's objects are created, and then started, in the order in which they are written.
GameObject {
    objectName: "StartScene"
}
