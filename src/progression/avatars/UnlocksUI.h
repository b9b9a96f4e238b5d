#pragma once

#include "platform/scene/Component.h"

// The statistics popup's second tab: a card for each unlockable avatar.
class UnlocksUI : public Component {
    Q_OBJECT
    QML_ELEMENT
    // What each `UnlockModule` shows.
    VIEW_STATE(QVariantList, unlockModules)

public:
    void Init();
    Q_INVOKABLE void EditAvatarPressed(int id);

protected:
    void OnEnable() override;
    void OnDisable() override;
};
