#pragma once

#include "platform/scene/Component.h"
#include "shop/bucket/GoldenBucketState.h"

// The lobby's bucket.
class GoldenBucketButton : public Component {
    Q_OBJECT
    QML_ELEMENT
    VIEW_STATE(GoldenBucketState, bucket)

public:
    static inline Event<> ShowPopupAfterNotification;
    // Raises that while the full bucket's popup is due. Whatever had to be shown before the popup calls this.
    static void ShowPopupIfDue();

    Q_INVOKABLE void ButtonPressed();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void SetupUI() { bucket = GoldenBucketState::Current(); }
    void OpenPopup();
};
