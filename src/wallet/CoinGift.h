#pragma once

// The countdown to the next free-coin gift. Its whole state lies in the preferences.
class CoinGift {
public:
    // The first use on a new install makes the gift ready at once.
    static CoinGift* GetInstance();

    // Two hours, or one for a player who has bought something. A purchase shortens a running countdown too.
    int SecondsToWait() const;
    // 0 when the gift is ready. A start that lies in the future, as after setting the clock back, begins anew.
    int GetRemainingSeconds();

    // Starts the countdown, and the notification for its end.
    void ScheduleGift();
    // The gift was collected. The screen that did so pays `CoinHandler::TwoHourBonus` itself.
    void ReceiveGift();

private:
    CoinGift();
};
