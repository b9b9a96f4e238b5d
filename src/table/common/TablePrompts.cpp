/*
 * Compares the stored play count, the wallet and the shop's state with fixed limits, and opens a
 * popup at once or after a short delay through the table. HandFinished raises the stored count
 * that AskForReview reads, so the two are linked through the preferences. OfferCoins starts at
 * most one offer and tells the caller which, while WatchGift is polled and remembers whether the
 * gift was already ready.
 */
#include "table/common/TablePrompts.h"

#include "backend/identity/PlayFabSegments.h"
#include "foundation/PlayerPrefKeys.h"
#include "foundation/time/KXNetwork.h"
#include "platform/device/Device.h"
#include "platform/services/ReviewSheet.h"
#include "platform/storage/Prefs.h"
#include "services/consent/UIRateUsPopup.h"
#include "services/framework/CurrentPlatform.h"
#include "services/framework/SVB.h"
#include "table/TableLinks.h"
#include "table/popups/GameSpeedPromptPopup.h"
#include "table/popups/UIBonusPopup.h"
#include "wallet/CoinGift.h"
#include "wallet/CoinHandler.h"
#include "wallet/OpenScene.h"
#include "wallet/TableState.h"

#include <algorithm>
#include <limits>

namespace {

// Lets the player see the hand before something covers it.
constexpr double PROMPT_DELAY = 0.5;

constexpr int REVIEW_PLAYS = 40;
constexpr int SPEED_PROMPT_PLAYS = 700;
constexpr int VIP_WELCOME_PLAYS = 100;
constexpr int VIP_WELCOME_PERIOD = 4'000;

constexpr int FIRST_API_LEVEL_WITH_REVIEW_SHEET = 21;
constexpr double MOST_COINS_FOR_VIDEO_OFFER = 1'000'000;

int NumberOfPlays()
{
    return Prefs::GetInt(PlayerPrefKeys::NumberOfPlays);
}

bool MayOfferVideo()
{
    // A balance of exactly 1,000,000 still allows the video. An active sale or a due bucket popup
    // rules it out.
    return KXNetwork::InternetReachable && SVB::ads.IsUnskippableVideoAdReady() &&
           CoinHandler::GetCoins() <= MOST_COINS_FOR_VIDEO_OFFER &&
           PlayFabSegments::CurrentAdSegment != AdSegment::None && !CoinHandler::isSaleActive() &&
           !ShopLink::isBucketPopupDue();
}

// Serves as the check after the request step and as the callback of the launch step, so an error
// in either is logged. An empty text means success.
bool ReviewStepFailed(const QString& error)
{
    if (!error.isEmpty())
        Log::Error("Android In-App-Review Error: " + error);
    return !error.isEmpty();
}

} // namespace

void TablePrompts::WatchGift()
{
    const bool ready = !TableState::isTournament && CoinGift::GetInstance()->GetRemainingSeconds() == 0;
    // The exchange runs on every call, so the popup opens only when ready turns from false to
    // true. A tournament makes ready false, so a gift still waiting afterwards is announced again.
    if (!std::exchange(bonusPopupShown, ready) && ready)
        Require<UIBonusPopup>()->Show(OpenScene::CashUpdateAction());
}

void TablePrompts::CheckVIPCoins()
{
    if (!TableState::isTournament && ShopLink::isVIP() && ShopLink::areVIPCoinsDue())
        ShopLink::showVIPCoins(OpenScene::CashUpdateAction());
}

void TablePrompts::HandFinished()
{
    // Stops at the largest int, which a damaged or edited preferences file may already hold.
    const int plays = std::min(NumberOfPlays(), std::numeric_limits<int>::max() - 1) + 1;
    Prefs::SetInt(PlayerPrefKeys::NumberOfPlays, plays);
    CheckVIPCoins();
    // The remainder matches at plays 100, 4100, 8100 and so on.
    if (plays % VIP_WELCOME_PERIOD == VIP_WELCOME_PLAYS && !ShopLink::isVIP())
        table.CallAfter(PROMPT_DELAY, ShopLink::showVIPWelcome);
    if (plays >= SPEED_PROMPT_PLAYS && !GameSpeedPromptPopup::HasSeenGamespeedPrompt())
        table.CallAfter(PROMPT_DELAY, &GameSpeedPromptPopup::Show);
}

void TablePrompts::AskForReview(double win, double stake)
{
    if (TableState::isTournament || win <= stake || NumberOfPlays() < REVIEW_PLAYS ||
        Prefs::GetInt(PlayerPrefKeys::PlayerHasSeenReviewPrompt) != 0)
        return;
    // Set before either prompt opens, so a flow that fails is not tried again at the next win.
    Prefs::SetInt(PlayerPrefKeys::PlayerHasSeenReviewPrompt, 1);
    const bool prefersOwnPrompt = TableState::multiHands > 0 && CurrentPlatform::Is(CurrentPlatform::FIREOS);
    if (prefersOwnPrompt || Device::ANDROID_API_LEVEL < FIRST_API_LEVEL_WITH_REVIEW_SHEET)
        Require<UIRateUsPopup>()->Show();
    else
        RunReviewFlow();
}

TablePrompts::Offer TablePrompts::OfferCoins(double stake, int hands)
{
    if (CoinHandler::GetCoins() >= stake)
        return Offer::None;
    // The sale is tried first, so a video is considered only when no sale can start.
    if (ShopLink::canStartLocalSale(hands)) {
        ShopLink::startLocalSale();
        return Offer::Sale;
    }
    if (!MayOfferVideo())
        return Offer::None;
    table.CallAfter(PROMPT_DELAY, ShopLink::showAdOffer);
    return Offer::Video;
}

bool TablePrompts::ShowFullBucket()
{
    const bool due = ShopLink::isBucketPopupDue();
    if (due)
        ShopLink::showFullBucket(OpenScene::CashUpdateAction());
    return due;
}

void TablePrompts::RunReviewFlow()
{
    const auto launch = [](const QString& error) {
        if (!ReviewStepFailed(error))
            ReviewSheet::Get().LaunchFlow(&ReviewStepFailed);
    };
    ReviewSheet::Get().RequestFlow({&table, launch});
}
