#pragma once

#include "platform/scene/Component.h"
#include "platform/ui/Label.h"

// Keeps a label as wide as its text.
class TextSizeFitter : public Component {
    Q_OBJECT
    QML_ELEMENT
    VIEW_ITEM(Label, label)

protected:
    void Update() override { label->setWidth(label->implicitWidth()); }
};

// Makes a best-fit label one line high when it has room for two, so that it shrinks its text instead of wrapping it.
class UITextBestFitWithoutCutting : public Component {
    Q_OBJECT
    QML_ELEMENT
    VIEW_ITEM(Label, label)

protected:
    void Update() override
    {
        if (label->fittedSize > 0 && label->height() >= 2 * label->fittedSize)
            label->setHeight(label->fittedSize);
    }
};
