/*
 * Shows the verdict on a hold and counts good ones in a row. After a poor hold, touching the panel
 * sends the better hold out through OnPreviewBegan, and leaving or hiding it sends OnPreviewEnded.
 * The tip's counter lives in the preferences, so it carries over between sessions.
 */
#include "table/views/UITrainer.h"

#include "foundation/PlayerPrefKeys.h"
#include "platform/storage/Prefs.h"
#include "table/views/UICardFaces.h"

#include <algorithm>
#include <limits>

namespace {

constexpr int TOOL_TIP_SHOWS = 5;
// Stored in place of the count once the player has followed the tip.
constexpr int TOOL_TIP_UNDERSTOOD = 999;

} // namespace

void UITrainer::ShowOptimal()
{
    ++optimalCounter;
    isOptimal = true;
    optimalInARowText = optimalCounter > 1 ? QString("%1 IN A ROW").arg(optimalCounter) : QString();
    SetActive(true);
}

void UITrainer::ShowNotOptimal(const Hand& optimalHand)
{
    Log::Info("ShowNotOptimal");
    optimalCounter = 0;
    // Stops at the largest int, which a damaged or edited preferences file may already hold.
    const int shows =
        std::min(Prefs::GetInt(PlayerPrefKeys::TrainerTooltipShowCounter), std::numeric_limits<int>::max() - 1) + 1;
    Prefs::SetInt(PlayerPrefKeys::TrainerTooltipShowCounter, shows);
    // A stored 4 becomes 5 and still shows the tip; 5 becomes 6 and does not, nor does the 999
    // left by a touch.
    showsToolTip = shows <= TOOL_TIP_SHOWS;

    bestHold = optimalHand;
    QStringList faces;
    for (Card card : bestHold)
        faces.append(UICardFaces::NameOf(card));
    bestFaces = faces;
    isOptimal = false;
    SetActive(true);
}

void UITrainer::Hide()
{
    // Ends a running preview first, so that listeners get their OnPreviewEnded even if the finger
    // never leaves.
    PointerExited();
    SetActive(false);
}

void UITrainer::PointerEntered()
{
    if (isOptimal)
        return;
    Prefs::SetInt(PlayerPrefKeys::TrainerTooltipShowCounter, TOOL_TIP_UNDERSTOOD);
    showsToolTip = false;
    isPreviewing = true;
    OnPreviewBegan.Invoke(bestHold);
}

void UITrainer::PointerExited()
{
    // Hide comes here too, so without a preview no end is announced.
    if (!isPreviewing)
        return;
    isPreviewing = false;
    OnPreviewEnded.Invoke();
}
