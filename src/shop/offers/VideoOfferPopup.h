#pragma once

#include "platform/scene/Popup.h"

// A popup that pays for any video that is finished while it is shown.
class VideoOfferPopup : public Popup {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A base class")

public:
    void Hide() { SetActive(false); }

protected:
    // Plays the click and answers true, except while a video is under way: leaving then would lose its reward.
    bool AcceptPress() const;
    void StartVideo(const QString& type);

    // Must hide the popup, so that it pays once.
    virtual void OnUnskippableVideoAdFinished() = 0;
    virtual void OnUnskippableVideoAdAborted();

    void OnEnable() override;
    void OnDisable() override;

private:
    void VideoClosed(bool finished);

    bool waitingForVideo = false;
};
