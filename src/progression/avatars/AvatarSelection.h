#pragma once

#include "platform/scene/Popup.h"

// The popup in which the player picks a built-in avatar, an unlocked one or the own social-network picture.
// The choice is stored and sent when it closes.
class AvatarSelection : public Popup {
    Q_OBJECT
    QML_ELEMENT
    // Each with its "id" and "picture".
    VIEW_STATE(QVariantList, avatars)
    // The framed one, or -1.
    VIEW_STATE(int, selectedIndex, -1)

public:
    static inline Event<> OnOpen;
    // When a choice is stored, and again when the backend has it.
    static inline Event<> OnAvatarChanged;
    static inline Event<> OnClosed;

    static void Show();
    // That avatar is stored on closing even without a tap.
    static void ShowWithPreSelected(int id);

    Q_INVOKABLE void AvatarButtonPressed(int index);
    Q_INVOKABLE void CloseButtonPressed();

Q_SIGNALS:
    // Asks the view to scroll the framed avatar to the middle.
    void jumpToSelectedAvatar();

protected:
    void OnBackKey() override { CloseButtonPressed(); }

private:
    void Open(const QString& preSelectedID);
    Routine AppearScrolled();

    QStringList offeredIDs;
    // Empty while there is nothing to store.
    QString selectedAvatarID;
};
