/*
 * Looks up the wording and the analytics name of a local notification in one table. `TextsOf`
 * serves the scheduling side and takes a known notification; `TapValueOf` serves the tap side,
 * where the id comes back from the system as a plain number.
 */
#include "services/notifications/GameNotification.h"

#include "foundation/core/EmojiHandler.h"

namespace {

struct Wording {
    const char* plain;
    const char* withEmoji;

    // Decided at each call, so a text already handed over for scheduling keeps the form it was
    // given.
    QString Showable() const { return EmojiHandler::EmojisShowable() ? withEmoji : plain; }
};

struct Row {
    GameNotification id;
    const char* tapValue;
    Wording title;
    Wording text;
};

constexpr Wording COMMON_TITLE{"#1 Devid Uzoru", "⭐ #1 Devid Uzoru ⭐"};

using enum GameNotification;

constexpr Row NOTIFICATIONS[] = {
    {GiftReady,
     "bonus",
     COMMON_TITLE,
     {"Tick tock, claim your FREE coin Bonus!", "Tick tock, claim your FREE coin Bonus! 🎁"}},
    {ComeBack,
     "24_hours",
     COMMON_TITLE,
     {"Come back and play the best Video Poker game on mobile!",
      "Come back and play the best Video Poker game on mobile! 📲"}},
    {BonusReminder,
     "48_hours",
     COMMON_TITLE,
     {"Don’t miss out on your free coin Bonus!", "Don’t miss out on your free coin Bonus! 💰\u200D💰"}},
    {Machines,
     "72_hours",
     COMMON_TITLE,
     {"39 Single & Multi-Hand VP machines - check 'em out!", "39 Single & Multi-Hand VP machines - check 'em out! ➡"}},
    {BucketFull,
     "bucket",
     {"Golden Bucket Overflowing!", "💥\u200D💰Golden Bucket Overflowing!💰\u200D💥"},
     {"Your Golden Bucket is full! Claim now for the ultimate value!",
      "Your Golden Bucket is full! Claim now for the ultimate value! ➡"}},
    {BonusOnLeave,
     "bonus_on_leave",
     {"Whoops! Don't forget your Bonus!", "⌛ Whoops! ⌛ Don't forget your Bonus! 💰"},
     {"Grab your free Coins and reset the Bonus timer.", "🎉 Grab your free Coins and reset the Bonus timer. 🎉"}},
};

} // namespace

NotificationTexts TextsOf(GameNotification notification)
{
    const Row& row = *std::ranges::find(NOTIFICATIONS, notification, &Row::id);
    return {row.title.Showable(), row.text.Showable()};
}

QString TapValueOf(int notificationID)
{
    // The enum's underlying type is int, so an id without an enumerator converts too: 8 finds
    // "bucket", while 5 finds no row and gives an empty text.
    const auto* row = std::ranges::find(NOTIFICATIONS, GameNotification{notificationID}, &Row::id);
    return row == std::end(NOTIFICATIONS) ? "" : row->tapValue;
}
