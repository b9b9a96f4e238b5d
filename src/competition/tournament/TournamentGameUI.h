#pragma once

#include "platform/scene/Component.h"

// The round's clock and score at the table. It ends the round when the clock runs out.
class TournamentGameUI : public Component {
    Q_OBJECT
    QML_ELEMENT
    VIEW_STATE(QString, timerText)
    // Of the round's length.
    VIEW_STATE(double, timeLeft)
    VIEW_STATE(QString, scoreText)
    VIEW_STATE(double, scoreOpacity, 1)
    VIEW_STATE(QString, yourBestScoreText)
    VIEW_STATE(bool, showsBestScore)
    // The last half minute.
    VIEW_STATE(bool, glowTimer)
    VIEW_STATE(bool, glowScore)
    // The hand in play took the last credits.
    VIEW_STATE(bool, glowBet)
    VIEW_STATE(bool, goodLuckAnim)
    VIEW_STATE(bool, tournamentLoader)

public:
    // Appears with the running round, and wishes good luck.
    void Show();
    void SetScore(double score, double best);
    // Counts a win, in credits, into the shown score.
    void AddScore(double scoreAdd);
    void ClearAddScoreOnDeal();
    void ActivateLowCreditState();
    void DeactivateLowCreditState();

protected:
    void Update() override;
    void OnDisable() override;
    void OnFocus(bool hasFocus) override;

private:
    void UpdateTimer(qint64 seconds);
    Routine CountUp(double scoreAdd);
    void ShowWholeScore();
    void DataLoadComplete();

    RoutineHandle addScoreAnim;
    // The score before the win that is being counted, and with it.
    double scoreAnim = 0;
    double scoreReal = 0;
    double scoreBest = 0;
    // From then on the heartbeat belongs to the clock.
    bool below30SecondsTriggered = false;
};

// Wraps a button that a tournament round does without.
class TournamentMenuButtonSettings : public Component {
    Q_OBJECT
    QML_ELEMENT

protected:
    void OnStart() override;
};
