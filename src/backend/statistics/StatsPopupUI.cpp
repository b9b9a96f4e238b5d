/*
 * Fills the popup's two tabs and switches between them through `unlocksShown`. Opening raises
 * OnOpen before the statistics are read and starts on their tab; both tabs are filled anew when
 * they are chosen.
 */
#include "backend/statistics/StatsPopupUI.h"

#include "backend/statistics/StatRows.h"
#include "platform/audio/Audio.h"

void StatsPopupUI::Show()
{
    SetActive(true);
    OnOpen.Invoke();
    ShowStats();
}

void StatsPopupUI::Hide()
{
    SetActive(false);
    OnClosed.Invoke();
}

void StatsPopupUI::ShowStats()
{
    QVariantList filled;
    for (const StatRow& row : StatRows()) {
        // The icon's number is the row's position, starting with "statistics/0".
        const QString icon = "statistics/" + QString::number(filled.size());
        filled.append(QVariantMap{{"headline", row.headline}, {"data", row.data}, {"icon", icon}});
    }
    rows = filled;
    unlocksShown = false;
}

void StatsPopupUI::ShowUnlocks()
{
    // The call fills the grid and also returns the counts, such as "12/80" for the tab.
    const UnlockCount count = fillUnlocks();
    tabUnlocksOnText = QString("%1/%2").arg(count.unlocked).arg(count.unlockable);
    unlocksShown = true;
}

void StatsPopupUI::ShowButtonPressed()
{
    Audio::PlayClick();
    Show();
}

void StatsPopupUI::StatsButtonPressed()
{
    Audio::PlayClick();
    ShowStats();
}

void StatsPopupUI::UnlocksButtonPressed()
{
    Audio::PlayClick();
    ShowUnlocks();
}

void StatsPopupUI::CloseButtonPressed()
{
    Audio::PlayClick();
    Hide();
}
