/*
 * Runs the goals popup from opening to closing. Show resets the view, deals the active goals out
 * to the cards through ReorderModules, then lets the ad card and the final reward appear. The
 * cards play in turn, and CheckProgressing unlocks the popup once the last is done. Claims and
 * rerolls come back here to pay coins and fill free cards with new goals. What must be known
 * beyond one opening, such as the final reward and whether it was claimed, is kept in GoalGlobals.
 */
#include "progression/goals/UIGoalsPopup.h"

#include "backend/session/PlayFabHandler.h"
#include "foundation/core/HapticFeedbackController.h"
#include "platform/audio/Audio.h"
#include "platform/text/Format.h"
#include "progression/goals/GoalGenerator.h"
#include "progression/goals/GoalGlobals.h"
#include "progression/goals/GoalsContainer.h"
#include "services/analytics/AnalyticsHandlerAdjust.h"
#include "services/analytics/CrashlyticsLogCreator.h"
#include "wallet/CoinHandler.h"
#include "wallet/OpenScene.h"
#include "wallet/TableState.h"
#include "wallet/rewards/GlobalShopHandler.h"

namespace {

constexpr RewardBand ALL_GOALS_BAND{0.0001, 200, 2000};
constexpr double CARDS_DELAY = 0.5;
// The coins are presented first.
constexpr double CARDS_DELAY_AFTER_CLAIM = 2.5;

// Leaves a numbered breadcrumb in the crash report at each step of a method.
class Trail {
public:
    // Keeps the pointer and not a copy of the text, so the name must outlive the trail, as a
    // string literal does.
    explicit Trail(const char* method) : method(method) {}

    void Mark(const QString& detail = {})
    {
        // The step is raised before it is logged, so the third Mark of Show reads "Log3". A Mark
        // put in between shifts the numbers of those after it.
        CrashlyticsLogCreator::Log(QString(" In Method _UIGoalsPopup.%1_: Log%2").arg(method).arg(++step) + detail);
    }

private:
    const char* method;
    int step = 0;
};

bool CheckClaimAll()
{
    return GoalsContainer::ClaimableGoals().size() > 1;
}

} // namespace

bool UIGoalsPopup::FirstTimeSeen()
{
    return IntExtension::Bool(Prefs::GetInt(PlayerPrefKeys::FIRST_TIME_SEEN_GOALS_POPUP));
}

bool UIGoalsPopup::CanBeOpened()
{
    // Both conditions are needed to refuse: a tournament flag with no open table still lets the
    // popup open, and so does an open table outside a tournament.
    return !(TableState::isTournament && OpenTable::Current());
}

void UIGoalsPopup::ShowButtonPressed()
{
    if (!CanBeOpened())
        return;
    Audio::PlayClick();
    Show(OpenTable::Current() ? GoalsPopupType::Progress : GoalsPopupType::ButtonPressed, true);
}

void UIGoalsPopup::Show(GoalsPopupType type, bool manualOpen)
{
    Trail trail("Show");
    trail.Mark();
    IsOpen = true;
    visualType = type;
    Prefs::SetInt(PlayerPrefKeys::FIRST_TIME_SEEN_GOALS_POPUP, 1);
    trail.Mark();
    infoShown = twoPairInfoShown = false;
    trail.Mark();
    // TryToShow returns early for a card that is already active, so the ad card is switched off
    // first and has to qualify again. On a login opening it stays off.
    adModule->SetActive(false);
    trail.Mark();
    isLogin = type == GoalsPopupType::Login;
    trail.Mark();
    dimmerFades = !manualOpen && !isLogin;
    trail.Mark(" - manualOpen = " + Format::Bool(manualOpen));
    SetActive(true);
    trail.Mark();
    // The cards come before the ad card, because TryToShow ends in CheckProgressing, which needs
    // this opening's animDone states and claimAllDue.
    ReorderModules();
    trail.Mark();
    if (!isLogin)
        adModule->TryToShow(false);
    trail.Mark();
    noGoalsLeft = allGoalsRewardOffered = false;
    if (GoalGlobals::AllGoalsCompleted() && !adModule->ActiveSelf())
        ShowOutOfGoals();
    trail.Mark();
    GoalsContainer::SaveGoals(false);
    trail.Mark();
}

void UIGoalsPopup::ReorderModules()
{
    Trail("ReorderModules").Mark();
    // With no progress to play, the cards are set up as for a plain press of the button.
    if (visualType == GoalsPopupType::Progress && !GoalsContainer::HasProgressToShow())
        visualType = GoalsPopupType::ButtonPressed;
    const bool claimAll = CheckClaimAll();
    claimAllDue = claimAll && !isLogin;
    // The popup is locked again here. Only CheckProgressing, or closing, unlocks it.
    claimAllShown = canClose = false;

    const QList<GoalPtr>& goals = GoalsContainer::ActiveGoals();
    for (int i = 0; i < goalModules.size(); ++i) {
        if (i < goals.size())
            goalModules[i]->Init(goals[i], visualType, false, i, claimAll);
        else
            goalModules[i]->Hide();
    }
    // Unlocks the popup at once if no card has anything to play. Otherwise this does nothing, and
    // a later call has to do it.
    CheckProgressing();

    // A new day's goals earn the reward anew.
    if (!GoalGlobals::AllGoalsCompleted())
        GoalGlobals::SetFinalClaimMade(false);
}

bool UIGoalsPopup::CardsAreDone(qsizetype count) const
{
    // A count of 0 gives an empty range, for which all_of is true, so the first card never waits
    // for its turn. The count must not exceed the number of cards.
    return std::ranges::all_of(goalModules.first(count), &GoalModule::animDone);
}

Routine UIGoalsPopup::WaitForTurn(int index)
{
    co_await Until([this, index] { return CardsAreDone(index); });
    for (GoalModule* card : goalModules.first(index))
        card->FadeTo(GoalCard::background);
}

void UIGoalsPopup::CheckProgressing()
{
    if (!CardsAreDone(goalModules.size()))
        return;
    canClose = true;
    // The exchange spends the flag, so the button appears once for each ReorderModules. Later
    // calls, as after a reroll, don't bring it back once it was pressed.
    if (std::exchange(claimAllDue, false))
        claimAllShown = true;
    for (GoalModule* card : goalModules) {
        card->UpdateReplaceButton();
        card->FadeTo(GoalCard::foreground);
    }
    adModule->FadeTo(GoalCard::foreground);
}

void UIGoalsPopup::Pay(double coins, bool forceCoinExplosion)
{
    CoinHandler::AddCoins(coins);
    GlobalShopHandler::ShowPurchaseSuccess(coins, true, 0, forceCoinExplosion);
}

void UIGoalsPopup::ClaimAllButtonPressed()
{
    Audio::PlayClick();
    claimAllShown = false;
    double total = 0;
    // The amounts are summed and paid once, so two cards worth 200 and 300 lead to a single
    // payment of 500 and one success display.
    for (GoalModule* card : goalModules) {
        if (card->CanClaim())
            total += card->Claim(false);
    }
    Pay(total, true);
}

QList<GoalModule*> UIGoalsPopup::FreeCards() const
{
    // Works on a copy, so removing the active cards from it leaves goalModules whole.
    QList<GoalModule*> cards = goalModules;
    cards.removeIf([](const GoalModule* card) { return card->ActiveSelf(); });
    return cards;
}

// Of the first card that shows no goal, or 0 when all do.
int UIGoalsPopup::FirstFreeCardIndex() const
{
    const QList<GoalModule*> cards = FreeCards();
    return cards.isEmpty() ? 0 : static_cast<int>(goalModules.indexOf(cards.first()));
}

void UIGoalsPopup::TryToCreateNewGoal(bool watchedAd)
{
    if (watchedAd) {
        // After a video all cards are dealt out anew, which can change the ones that are free. The
        // free cards are therefore collected only afterwards.
        ReorderModules();
        GoalsContainer::SaveGoals(false);
    } else if (!isLogin) {
        adModule->TryToShow(true);
    }

    QList<GoalModule*> freeCards = FreeCards();
    // The generator is told the first free index before any card is filled. With cards 0 and 1 in
    // use that is 2, and the first added goal goes to card 2.
    const QList<GoalPtr> added = GoalGenerator::TryGenerateGoals(FirstFreeCardIndex());
    for (const GoalPtr& goal : GoalsContainer::ActiveGoals()) {
        // Added goals take the free cards in the order of the active list. If there are more goals
        // than cards, the rest stay active without a card until the cards are dealt out again.
        if (added.contains(goal) && !freeCards.isEmpty())
            freeCards.takeFirst()->Init(goal, GoalsPopupType::Reroll, true, 0, false);
    }
    CheckProgressing();

    // The celebration waits until the coins popup closes, and AddOnce keeps it from running again
    // at later closings. A visible ad card means that another goal can still be earned, so there
    // is none then.
    if (GoalsContainer::ActiveGoals().isEmpty() && !adModule->ActiveSelf())
        UIGotCoinsPopup::OnClosed.AddOnce(this, &UIGoalsPopup::ShowAllGoalsCompletedAnimation);
}

void UIGoalsPopup::RerollGoal(GoalModule* card, const GoalPtr& goal)
{
    // The card is hidden first, so the replacement takes the first free place, which is this card's unless one before
    // it is free too: the new goal keeps the old one's place in the list, and its card at the next opening.
    card->Hide();
    const GoalPtr replacement = GoalGenerator::RerollGoal(goal, FirstFreeCardIndex());
    card->Init(replacement, GoalsPopupType::Reroll, false, 0, false);
    CheckProgressing();
}

void UIGoalsPopup::ShowOutOfGoals()
{
    // The amount is drawn once and kept until it is claimed, so opening the popup again offers the
    // same sum. 0 stands for none drawn yet.
    if (GoalGlobals::AllGoalsReward() == 0)
        GoalGlobals::SetAllGoalsReward(static_cast<int>(ALL_GOALS_BAND.Coins()));
    allGoalsRewardText = QString::number(GoalGlobals::AllGoalsReward()) + "<sprite=0>";
    noGoalsLeft = true;
    allGoalsRewardOffered = !GoalGlobals::FinalClaimMade();
    if (!allGoalsRewardOffered)
        flyingCardsAnim->Show(CARDS_DELAY);
}

void UIGoalsPopup::ShowAllGoalsCompletedAnimation()
{
    Audio::Play("win7");
    HapticFeedbackController::Trigger(HapticFeedbackController::Success);
    ShowOutOfGoals();
    AnalyticsHandlerAdjust::SendBareToken(AnalyticsHandlerAdjust::COMPLETE_ALL_GOALS_OF_TODAY);
}

void UIGoalsPopup::ClaimAllGoalsCompleted()
{
    GoalGlobals::SetFinalClaimMade(true);
    Log::Info(Format::Bool(GoalGlobals::FinalClaimMade()));
    allGoalsRewardOffered = false;
    // Pay reads the stored reward, so it must come before the reward is set to 0.
    Pay(GoalGlobals::AllGoalsReward(), false);
    GoalGlobals::SetAllGoalsReward(0);
    flyingCardsAnim->Show(CARDS_DELAY_AFTER_CLAIM);
    // Comes last, when the claim flag, the coins and the cleared reward are all set.
    PlayFabHandler::SaveDataToCloud(true);
}

void UIGoalsPopup::ShowInfo(bool shown)
{
    infoShown = shown;
    Audio::PlayClick();
}

void UIGoalsPopup::ShowTwoPairInfo(bool shown)
{
    twoPairInfoShown = shown;
    Audio::PlayClick();
}

void UIGoalsPopup::CloseButtonPressed()
{
    Audio::PlayClick();
    for (GoalModule* card : goalModules) {
        if (!canClose)
            card->FastFinish();
        card->Hide();
    }
    canClose = true;
    Hide();
}

void UIGoalsPopup::Hide()
{
    flyingCardsAnim->Hide();
    SetActive(false);
    // Cleared before the event, so a listener that checks IsOpen finds the popup closed.
    IsOpen = false;
    OnClosed.Invoke();
}

void GoalsInfoText::OnEnable()
{
    // Chosen at each enabling, so a change made while the text is visible shows the next time.
    infoText = GoalGlobals::HasSeenWhalePopup() ? whaleText : baseText;
}
