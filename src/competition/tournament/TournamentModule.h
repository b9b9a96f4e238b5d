#pragma once

#include "competition/tiles/TileFlip.h"
#include "platform/backend/BackendTypes.h"

// The face of the tournament's tile in the lobby.
class TournamentModule : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    enum class Face {
        NotLoaded,
        ContinueRound,
        ClaimPrize,
        Active,
        // The tournament is over, and the player took part.
        CooldownWithPrize,
        Cooldown,
        // The server has switched tournaments off.
        Inactive,
        Loading,
    };
    Q_ENUM(Face)

    VIEW_STATE(Face, face)
    VIEW_STATE(QString, prizePoolText)
    // Always three, each with `name` and `avatarID`, which is empty for a free place.
    VIEW_STATE(QVariantList, top3)
    VIEW_STATE(QString, timerText)
    VIEW_STATE(double, timerFill)
    VIEW_STATE(QString, timerTone, "green")
    VIEW_STATE(QString, cooldownText)
    VIEW_STATE(QString, roundTimerText)
    VIEW_STATE(QString, rankText)

public:
    void InitState(Face newFace);

protected:
    void Update() override;

private:
    void OnLeaderboardSuccess(const LeaderboardRows& entries);
    void UpdateCooldowns();
    void OnTournamentDataReloaded();

    bool isFetchingNewData = false;
    // Seconds until the server may be asked for the next tournament again.
    double reloadPause = 0;
};

// Chooses the tile's face from the records, covers it while there are none, and turns it into the screen and back.
class TournamentModuleManager : public Component {
    Q_OBJECT
    QML_ELEMENT
    // The cover's message; empty while the face shows.
    VIEW_STATE(QString, offlineStateText)
    VIEW_ITEM(TournamentModule, tournamentModule)
    VIEW_ITEM(TileFlip, flip)

public:
    Q_INVOKABLE void OnSeeWinners();
    Q_INVOKABLE void OnContinueRound();
    Q_INVOKABLE void OnClaimPrize();
    void ResetTournamentModule();

protected:
    void OnStart() override;
    void OnFocus(bool hasFocus) override;

private:
    using Face = TournamentModule::Face;

    Face ChooseFace() const;
    void SetVisualState();
    void CheckVisualStateUpdate();
    void CheckIfOnline();
    Routine CheckPeriodically();
    void ReloadTournamentData();
    void DataReloadSuccess();

    Face currentState = Face::NotLoaded;
    bool reloadingData = false;
};
