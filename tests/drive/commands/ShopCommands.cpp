/*
 * Brings up the older shop popup or the multi-offer tile by calling their classes directly, then
 * runs a frame.
 */
#include "drive/Command.h"
#include "drive/Rig.h"
#include "platform/scene/Stage.h"
#include "shop/catalogue/UIShopPopup.h"
#include "shop/offers/UIMultiSpecialOfferShopModule.h"

namespace {

const Command OLDER_SHOP("older-shop", [](Rig& rig, const Line&) {
    rig.RequireStarted();
    // The view has to be in the scene before Require asks for its popup.
    Stage::Instantiate(Stage::View("Shop", "UIShopPopupView"), Stage::Scene());
    Require<UIShopPopup>()->Show({});
    rig.RunFrames(1);
});

const Command MULTI_OFFER_TILE("multi-offer-tile", [](Rig& rig, const Line&) {
    rig.RequireStarted();
    UIMultiSpecialOfferShopModule* tile = Require<UIMultiSpecialOfferShopModule>();
    tile->Init();
    tile->SetActive(true);
    rig.RunFrames(1);
});

} // namespace
