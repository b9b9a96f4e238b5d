#pragma once

#include "platform/scene/Component.h"

#include <QQmlComponent>

// Builds its one child when it is first shown, and keeps it. A scene carries dozens of popups that seldom open.
// Ids inside are not seen from outside, so the items that a controller is handed stay out of it.
class Lazy : public Component {
    Q_OBJECT
    QML_ELEMENT
    Q_CLASSINFO("DefaultProperty", "content")
    VIEW_OPTION(QQmlComponent*, content)

protected:
    void OnCreate() override;
};
