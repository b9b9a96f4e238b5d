#pragma once

#include "competition/tiles/TileFlip.h"
#include "shop/events/EventSkinAsset.h"

// The jackpot's tile in the lobby.
class JackpotModule : public Component {
    Q_OBJECT
    QML_ELEMENT
    VIEW_STATE(EventSkinAsset, skin)
    VIEW_STATE(QString, jackpotAmountText)
    // What qualifies.
    VIEW_STATE(QString, infoText2)
    // The minimum win; empty outside live events.
    VIEW_STATE(QString, resetInfoText)
    VIEW_STATE(bool, fireworks)

public:
    // For the testers: shows $10,000 more.
    static inline bool debugFake10000 = false;

    void Init();

protected:
    void Update() override;
};

// Holds the tile, covers it while offline, and flips it over into the winners popup and back.
class JackpotModuleManager : public Component {
    Q_OBJECT
    QML_ELEMENT
    VIEW_STATE(bool, offline)
    VIEW_ITEM(JackpotModule, jackpotModule)
    VIEW_ITEM(TileFlip, flip)

public:
    void UpdateJackpotModuleStyle();
    Q_INVOKABLE void SeeWinnersPressed();
    void ResetJackpotModule();

protected:
    void OnStart() override { UpdateJackpotModuleStyle(); }
    void Update() override;
};
