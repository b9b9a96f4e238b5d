import QtQuick

// One of an AnimationPlayer's animations. Its steps run one after another.
SequentialAnimation {
    property string name
}
