#pragma once

#include "platform/scene/Component.h"

// The player's name and avatar in the lobby's header. A tap opens the own profile.
class PlayerInfo : public Component {
    Q_OBJECT
    QML_ELEMENT
    VIEW_STATE(QString, playerName)
    VIEW_STATE(QString, avatarId)

public:
    static inline Event<> OnOpenProfile;
    // Tells the panel, if the scene has one, that the player has chosen another avatar.
    static void AvatarChanged();

    Q_INVOKABLE void OpenProfilePressed();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Refresh();
};

// Shows the player's info, or in its place the notice that the account was deleted.
class PlayerProfile : public Component {
    Q_OBJECT
    QML_ELEMENT
    VIEW_STATE(bool, playerDeleted)

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void UpdateStates();
};
