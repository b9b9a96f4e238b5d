#pragma once

#include "platform/scene/Popup.h"
#include "progression/avatars/UnlockableAvatarData.h"

#include <QColor>

// Announces an avatar that has just been unlocked, and offers to wear it.
class NewUnlocks : public Popup {
    Q_OBJECT
    QML_ELEMENT
    VIEW_STATE(QString, infoText)
    VIEW_STATE(QString, avatarImage)
    VIEW_STATE(QColor, baseColor)
    VIEW_STATE(QColor, highlitghtColor)

public:
    static inline Event<> OnClosed;

    // Queues the unlock where it cannot be shown now.
    static void Show(const UnlockableAvatarData& data);
    // Shows the first unlock that waits, if there is one.
    static void CheckForFurtherUnlock();

    void Hide();
    Q_INVOKABLE void CloseButtonPressed();
    Q_INVOKABLE void EditAvatarPressed();

protected:
    void OnBackKey() override { CloseButtonPressed(); }

private:
    void InternalShow(const UnlockableAvatarData& data);

    UnlockableAvatarData avatarData;
};
