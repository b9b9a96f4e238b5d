#pragma once

#include "platform/backend/BackendTypes.h"
#include "platform/scene/Popup.h"

// Climbs the final leaderboard to the player's row, and then hands over the prize.
class TournamentPrizePopup : public Popup {
    Q_OBJECT
    QML_ELEMENT

public:
    enum class Page { Loading, Leaderboard, Claim };
    Q_ENUM(Page)
    // Whose place a tester takes.
    enum class DebugPlace { First, Middle, Last };

    VIEW_STATE(Page, page)
    VIEW_STATE(QVariantList, rows)
    // -1 without an own row.
    VIEW_STATE(int, myEntryIndex, -1)
    // Set by the view: the list, which begins at its foot, has to move to show the own row.
    VIEW_OPTION(bool, needsClimb)
    // 0 to 1.
    VIEW_STATE(double, climbed)
    VIEW_STATE(bool, rankRevealed)
    VIEW_STATE(QString, rankText)
    VIEW_STATE(QString, prizeText)
    VIEW_STATE(bool, loader)
    VIEW_STATE(bool, errorPopup)

public:
    void Show();
    // Its claim does not reach the server.
    void DebugShow(DebugPlace showType);
    void Hide();
    // Pays a prize whose claim got no answer, without the dialog.
    void ResumeUnpaidClaim();
    Q_INVOKABLE void AnimationDone();
    Q_INVOKABLE void OnClaimPressed();
    Q_INVOKABLE void CloseButtonPressed();

protected:
    void OnBackKey() override;

private:
    void Setup();
    void SetupLeaderboard(const LeaderboardRows& entries);
    void LoadLeaderboardError() { SetupLeaderboard({}); }
    Routine Reveal();
    // These two may come when the lobby that asked has gone.
    static void OnClaimSuccess();
    static void OnClaimFailed();

    QString myPlayfabID;
    bool isLoadingPopup = false;
    bool isShownForDebug = false;
};
