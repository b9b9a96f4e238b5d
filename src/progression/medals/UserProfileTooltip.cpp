/*
 * Holds a hint back until nothing stands in its way, then shows it and records it as seen in the
 * player prefs. OnEnable picks the route by tooltipID: the hint at the edit buttons shows at once,
 * while the lobby's listens to the gift check and the daily wheel. Those events lead to Show,
 * which asks GivesWayToGifts again and returns while a gift is still ahead.
 */
#include "progression/medals/UserProfileTooltip.h"

#include "backend/identity/PlayFabUserData.h"
#include "foundation/PlayerPrefKeys.h"
#include "foundation/tween/KXTween.h"
#include "platform/storage/Prefs.h"
#include "progression/avatars/AvatarSelection.h"
#include "progression/medals/ProfilePopup.h"
#include "progression/wheels/DailyBonusWheelOverlay.h"
#include "progression/wheels/LoginRewardsHandler.h"
#include "wallet/rewards/UIGiftedCoinsPopup.h"

namespace {

constexpr int LOBBY_TOOLTIP = 1;
constexpr int ENOUGH_REPLIES = 2;
constexpr double SCALE_IN_SECONDS = 0.8;
constexpr double SCALE_IN_DELAY = 0.3;

bool IsFirstVisit()
{
    return Prefs::GetInt(PlayerPrefKeys::NumerOfStarts) <= 1 && Prefs::GetInt(PlayerPrefKeys::welcomeGiftReceived) != 1;
}

} // namespace

void UserProfileTooltip::OnEnable()
{
    ProfilePopup::OnShow.AddListener(this, &UserProfileTooltip::Hide);
    // Runs before the seen check, so that a hint already seen stays out of sight too.
    Hide();
    if (Prefs::GetInt(SeenKey()) != 0)
        return;
    if (tooltipID != LOBBY_TOOLTIP) {
        // The hint at the edit buttons has done its work once the player has made a choice with one of them.
        PlayFabUserData::OnDisplayNameChanged.AddListener(this, &UserProfileTooltip::Hide);
        AvatarSelection::OnAvatarChanged.AddListener(this, &UserProfileTooltip::Hide);
        Show();
    } else if (!IsFirstVisit())
        WaitForLobbyPopups();
}

void UserProfileTooltip::OnDisable()
{
    ProfilePopup::OnShow.RemoveListeners(this);
    PlayFabUserData::OnDisplayNameChanged.RemoveListeners(this);
    AvatarSelection::OnAvatarChanged.RemoveListeners(this);
    Hide();
}

void UserProfileTooltip::TooltipPressed()
{
    Hide();
    if (tooltipID == LOBBY_TOOLTIP)
        ProfilePopup::Show();
}

const char* UserProfileTooltip::SeenKey() const
{
    return tooltipID == LOBBY_TOOLTIP ? PlayerPrefKeys::HAS_SEEN_PROFILE_TOOLTIP_1
                                      : PlayerPrefKeys::HAS_SEEN_PROFILE_TOOLTIP_2;
}

void UserProfileTooltip::WaitForLobbyPopups()
{
    if (GiftCheck::isWaiting()) {
        ListenForReply(GiftCheck::OnCoinsDataReceived, willShowCoinsPopup);
        ListenForReply(GiftCheck::OnOfferDataReceived, willShowOfferPopup);
        ListenForReply(GiftCheck::OnWheelDataReceived, willShowWheelPopup);
        ListenForClosing(UIGiftedCoinsPopup::OnClosed, willShowCoinsPopup);
        ListenForClosing(GiftCheck::OnOfferClosed, willShowOfferPopup);
    } else {
        // No replies are counted on this route, so the counter is filled by hand; at 0,
        // GivesWayToGifts would hold the hint back.
        grabCounter = ENOUGH_REPLIES;
    }

    if (LoginRewardsHandler::CanClaimReward())
        DailyBonusWheelOverlay::OnClosed.AddOnce(this, &UserProfileTooltip::Show);
    else
        Show();
}

void UserProfileTooltip::ListenForReply(Event<bool>& reply, bool& willShowPopup)
{
    // The flag is stored before the count, because Show reads both. If two replies say false, the
    // first only raises the counter to 1; the second makes it 2 and calls Show, without waiting
    // for the third.
    reply.AddOnce(this, [this, &willShowPopup](bool willShow) {
        willShowPopup = willShow;
        if (++grabCounter >= ENOUGH_REPLIES)
            Show();
    });
}

void UserProfileTooltip::ListenForClosing(Event<>& closed, bool& willShowPopup)
{
    closed.AddListener(this, [this, &willShowPopup] {
        // Only a popup that a reply announced counts, and only once. The flag is cleared before
        // Show, which would otherwise still give way to it.
        if (std::exchange(willShowPopup, false))
            Show();
    });
}

// Nothing waits for a gifted wheel's end: it keeps the hint for another visit.
bool UserProfileTooltip::GivesWayToGifts() const
{
    return grabCounter < ENOUGH_REPLIES || willShowCoinsPopup || willShowOfferPopup || willShowWheelPopup;
}

void UserProfileTooltip::Show()
{
    if (tooltipID == LOBBY_TOOLTIP && GivesWayToGifts())
        return;
    Prefs::SetInt(SeenKey(), 1);
    // Scaled to nothing before it becomes active, so that it does not start at full size.
    content->setScale(0);
    SetItemActive(content, true);
    KXTween::ScaleIn(content, SCALE_IN_SECONDS, SCALE_IN_DELAY, KXTween::EaseType_easeOutBack);
}

void UserProfileTooltip::Hide()
{
    SetItemActive(content, false);
    KXTween::Stop(content);
}
