/*
 * Schedules and cancels the local reminders, by ranges of notification ids.
 */
#include "shell/lobby/ReturnReminders.h"

#include "services/framework/SVB.h"
#include "shop/bucket/GoldenBucketHandler.h"
#include "wallet/CoinGift.h"

namespace {

using enum GameNotification;

constexpr qint64 SECONDS_PER_DAY = 86'400;
constexpr int BUCKET_ID = static_cast<int>(BucketFull);

// Includes both ends, so the callers rely on the order of the GameNotification values.
void Cancel(int firstId, int lastId)
{
    for (int id = firstId; id <= lastId; ++id)
        SVB::notifications.CancelNotification(id);
}

} // namespace

void ReturnReminders::Schedule()
{
    // Stops one short of the bucket's id, which is left to GoldenBucketHandler below.
    Cancel(static_cast<int>(ComeBack), BUCKET_ID - 1);
    SVB::notifications.ScheduleNotification(ComeBack, SECONDS_PER_DAY);
    SVB::notifications.ScheduleNotification(BonusReminder, 2 * SECONDS_PER_DAY);
    SVB::notifications.ScheduleNotification(Machines, 3 * SECONDS_PER_DAY);
    // A gift with no time left gets no reminder.
    if (const int seconds = CoinGift::GetInstance()->GetRemainingSeconds(); seconds > 0)
        SVB::notifications.ScheduleNotification(GiftReady, seconds);
    GoldenBucketHandler::SetBucketLocalNotification();
}

void ReturnReminders::CancelAll()
{
    Cancel(static_cast<int>(GiftReady), BUCKET_ID);
}
