#pragma once

#include "competition/tournament/TournamentLeaderboardManager.h"
#include "competition/tournament/TournamentTooltips.h"
#include "platform/scene/Popup.h"

// The tournament screen, which the lobby's tile turns into.
class TournamentPopup : public Popup {
    Q_OBJECT
    QML_ELEMENT
    // These choose the layout, and hold until the screen is filled again.
    VIEW_STATE(bool, tournamentIsActive)
    VIEW_STATE(bool, userHasPlayedRound)
    VIEW_STATE(bool, freeBadge)
    VIEW_STATE(bool, freeBadgeVIP)

    VIEW_STATE(QString, prizePoolText)
    VIEW_STATE(QString, timeLeftText)
    VIEW_STATE(QString, gameModeText)
    VIEW_STATE(QString, myScoreText)
    VIEW_STATE(QString, myRankText)
    VIEW_STATE(QString, instructionsText)
    VIEW_STATE(QString, timeLeftCooldown)
    VIEW_STATE(QString, nextModeText)
    VIEW_STATE(bool, characterAnim)

    VIEW_ITEM(TournamentLeaderboardManager, tournamentLeaderboardManager)
    VIEW_ITEM(TournamentTooltip, tooltipGameMode)
    VIEW_ITEM(TournamentTooltip, tooltipPrizepool)
    VIEW_ITEM(TournamentTooltip, tooltipSchedule)
    VIEW_ITEM(TournamentTooltip, tooltipMyScore)
    VIEW_ITEM(QQuickItem, infoTapArea)

public:
    // From 0; -1 when the last request failed.
    static inline int loadedPlayerLeaderboardPos = 0;

    // Asked while the tile turns, so that the rank is there when the screen appears.
    void SetRankText();
    void ShowContent();
    void ShowCharacterAnim() { characterAnim = true; }
    void HideCharacterAnim() { characterAnim = false; }

    Q_INVOKABLE void OnCloseButtonPressed();
    Q_INVOKABLE void OnNewRoundPressed();
    Q_INVOKABLE void OnTooltipGameModePressed() { Toggle(tooltipGameMode); }
    Q_INVOKABLE void OnTooltipPrizepoolPressed() { Toggle(tooltipPrizepool); }
    Q_INVOKABLE void OnTooltipSchedulePressed() { Toggle(tooltipSchedule); }
    Q_INVOKABLE void OnTooltipMyScorePressed() { Toggle(tooltipMyScore); }
    Q_INVOKABLE void OnInfoTapAreaPressed();
    Q_INVOKABLE void HideAllInfoPopups();

protected:
    void Update() override;
    void OnBackKey() override { OnCloseButtonPressed(); }

private:
    void OnLeaderboardSuccess(int position);
    void DisplayTournamentTexts();
    void UpdateTimers();
    void Toggle(TournamentTooltip* tooltip);
    void HideTooltipsExcept(const TournamentTooltip* kept);
};
