#pragma once

#include <QString>

#include <optional>

// How far the player has come with one avatar's task. It is a value, so that a popup or a queue may keep a copy
// while the registry is rebuilt.
struct UnlockableAvatarData {
    int id = 0;
    double currentSteps = 0;
    double targetSteps = 0;
    bool isUnlocked = false;
    // When it was unlocked; until then the minimum date.
    QString timestamp;

    // None unless the text is one JSON object.
    static std::optional<UnlockableAvatarData> FromJson(const QString& text);
    QString ToJson() const;

    // From 0 to 1.
    double Progress() const;
    QString TaskDescription() const;

    void AddSteps(double steps);
    void Unlock();
};
