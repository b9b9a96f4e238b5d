#pragma once

#include "platform/scene/Component.h"

// The lobby's tall promotion tile. The title data chooses between the coin shop and the publisher's other games.
class PromoModule : public Component {
    Q_OBJECT
    QML_ELEMENT
    // 0 for the shop, 1 to 3 for a game.
    VIEW_STATE(int, localPromoModuleID)

public:
    static inline Event<> OnPromoIDChanged;
    static void SetPromoID(int id);

    Q_INVOKABLE void ButtonPressed();

protected:
    void OnEnable() override;
    void OnDisable() override { OnPromoIDChanged.RemoveListeners(this); }

private:
    void SetupUI();
    void OpenURL(const QString& url);

    static inline int promoID = 0;
};
