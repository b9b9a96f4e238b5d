#pragma once

#include <QString>

#include <optional>

// A win that was paid although the server did not confirm it, kept until the server has been told.
struct JackpotFallbackData {
    // None when there is no record, or it is unreadable or a day old; such a one is erased.
    static std::optional<JackpotFallbackData> LatestFallbackData();
    static void SetLatestFallbackData(const std::optional<JackpotFallbackData>& record);

    // The stored record and the report to the server spell the first key differently.
    QString ToJson(const char* playerKey) const;

    QString playfabId;
    QString winamount;
    QString playername;
    QString gamemode;
    QString avatar;
    // The ticks of the claim's time. With the player's id it is the key by which the server knows the claim.
    QString timestamp;
};
