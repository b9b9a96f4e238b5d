import QtQuick

// Lets a mouse wheel, which only turns up and down, move a Flickable that scrolls sideways.
WheelHandler {
    required property Flickable view

    readonly property real speedPerDelta: 9

    parent: view
    acceptedDevices: PointerDevice.Mouse | PointerDevice.TouchPad
    onWheel: event => view.flick(speedPerDelta * (event.angleDelta.x || event.angleDelta.y), 0)
}
