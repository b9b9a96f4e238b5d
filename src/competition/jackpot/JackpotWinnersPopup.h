#pragma once

#include "platform/scene/Popup.h"
#include "shop/events/EventSkinAsset.h"

// The latest winners of the jackpot, in the live event's skin.
class JackpotWinnersPopup : public Popup {
    Q_OBJECT
    QML_ELEMENT
    VIEW_STATE(EventSkinAsset, eventObject)
    VIEW_STATE(bool, loading)
    // Each has `player` (for a RankedEntry), `winnings`, `gameMode` and `time`.
    VIEW_STATE(QVariantList, rows)

public:
    void Show();
    // The same, with the live event's music.
    void ShowContent();
    Q_INVOKABLE void OnCloseButtonPressed();

protected:
    void LateUpdate() override;
    void OnBackKey() override { OnCloseButtonPressed(); }

private:
    void SetupWinners();
};
