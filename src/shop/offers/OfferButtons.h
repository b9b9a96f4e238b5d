#pragma once

#include "platform/scene/Component.h"
#include "shop/events/EventSkinAsset.h"

// A lobby button in the live event's look that counts an offer down.
class OfferButton : public Component {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A base class")
    VIEW_STATE(EventSkinAsset, skin)
    VIEW_STATE(QString, headlineImage)
    VIEW_STATE(QString, timerText)

public:
    // The lobby calls this every frame.
    void ShowWhileRunning() { SetActive(RemainingSeconds() > 0); }

protected:
    virtual QString Headline() const = 0;
    // 0 when there is nothing to count down.
    virtual qint64 RemainingSeconds() const = 0;

    void OnEnable() override;
    void Update() override;
};

class SpecialOfferButton : public OfferButton {
    Q_OBJECT
    QML_ELEMENT

public:
    Q_INVOKABLE void SpecialOfferPressed();

protected:
    QString Headline() const override;
    qint64 RemainingSeconds() const override;
};

class SpecialSaleButton : public OfferButton {
    Q_OBJECT
    QML_ELEMENT

public:
    Q_INVOKABLE void SpecialSalePressed();

protected:
    QString Headline() const override { return skin->saleButtonHeadline; }
    qint64 RemainingSeconds() const override;
};
