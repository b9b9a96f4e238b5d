#pragma once

#include "shell/lobby/AccountPanel.h"

// The drawer of the lobby and both tables. It stays open under the screens that it opens.
class SideMenu : public AccountPanel {
    Q_OBJECT
    QML_ELEMENT
    VIEW_OPTION(bool, handleFacebookButtons, true)
    VIEW_STATE(bool, goalsBubbleShown)
    VIEW_STATE(bool, giftBubbleShown)

public:
    static bool HasClaimableGoal();
    static bool IsGiftReady();

    Q_INVOKABLE void OpenButtonPressed();
    Q_INVOKABLE void CloseButtonPressed();
    Q_INVOKABLE void AddFriendsPressed();

    Q_INVOKABLE void GoalsPressed();
    Q_INVOKABLE void DailyWheelPressed();
    Q_INVOKABLE void ShopPressed();
    Q_INVOKABLE void VIPClubPressed();
    Q_INVOKABLE void StatisticsPressed();
    Q_INVOKABLE void SettingsPressed();

protected:
    void Update() override;
    void OnBackKey() override;
};

// The dot on the side menu's button: something in the menu waits to be collected.
class BubblePopup : public Component {
    Q_OBJECT
    QML_ELEMENT
    VIEW_STATE(bool, shown)

public:
    Q_INVOKABLE void OpenSideMenu() { Require<SideMenu>()->OpenButtonPressed(); }

protected:
    void Update() override;
};
