#pragma once

#include "shop/bucket/GoldenBucketModule.h"
#include "shop/catalogue/BasicPackModule.h"
#include "shop/catalogue/CoinShopPopup.h"
#include "shop/catalogue/PackModule.h"
#include "shop/offers/UIMultiSpecialOfferShopModule.h"

// The coin shop of the lobby and the tables: the tiles, the free-coin gift and the video.
class UIShopPopupNew : public CoinShopPopup {
    Q_OBJECT
    QML_ELEMENT

public:
    enum class Headline { Base, FirstPurchase, DoubleStampEvent, SaleEvent, SaleEventWithDoubleStamps };
    Q_ENUM(Headline)

    VIEW_STATE(Headline, headline, Headline::Base)
    // Empty under a headline that has no end.
    VIEW_STATE(QString, headlineTimerText)
    VIEW_STATE(bool, onSale)
    VIEW_STATE(EventSkinAsset, skin)
    // The small badges on the gift and the video.
    VIEW_STATE(bool, saleIconsShown)
    VIEW_STATE(QString, watchAdCoinsText)
    VIEW_STATE(QString, collectCoinsText)
    VIEW_STATE(bool, canCollect)
    // The gift's countdown, or why there is none.
    VIEW_STATE(QString, timerText)
    // The first free stamps are about to show.
    VIEW_STATE(bool, touchBlocker)

    // The tiles are children of one row. The packs are listed smallest first.
    VIEW_ITEMS(BasicPackModule, basisPacks)
    VIEW_ITEM(BasicPackModule, removeAdsPack)
    VIEW_ITEM(PackModule, specialPack)
    VIEW_ITEM(UIMultiSpecialOfferShopModule, specialMultiPack)
    VIEW_ITEM(GoldenBucketModule, goldenBucketModule)

public:
    // The first free stamps are no longer due.
    static bool HasSeenInitialStampPopup();
    static void SetHasSeenInitialStampPopup(bool seen);

    void Show(const Action& updateCash);
    void UpdatePacks();
    void SetShopButtonsActive(bool active) override;

    Q_INVOKABLE void CollectCoinsButtonPressed();
    Q_INVOKABLE void WatchVideoButtonPressed();

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnPause(bool paused) override;
    void OnBackKey() override;

    void UpdateVideoButton() override;
    void OnProductPurchased(const PurchaseEvent& purchase) override;

private:
    // The reward may follow the video's close, so an aborted request can still be paid.
    enum class VideoRequest { None, Waiting, Aborted };

    void OrderTiles();
    void ApplySaleState();
    void SaleStateChanged();
    void UpdateHeadlines();
    void UpdateGift();
    void OnGotCoinsPopupClosed();
    Routine GiveFreeStamps();

    void OnVideoOpened();
    void OnVideoFinished();
    void OnVideoAborted();

    VideoRequest videoRequest = VideoRequest::None;
    bool wasPausing = false;
    bool justClaimedFreeCoins = false;
};
