#pragma once

#include "platform/scene/Component.h"

// The strip in the table's denomination picker: the pool, and whether the stake qualifies for it.
class JackpotModuleMini : public Component {
    Q_OBJECT
    QML_ELEMENT
    VIEW_STATE(QString, jackpotAmountText)
    VIEW_STATE(QString, betText)
    VIEW_STATE(QString, isQualifiedText)
    VIEW_STATE(QString, backgroundImage)
    VIEW_STATE(bool, offline)
    VIEW_STATE(bool, denominationQualifies)
    VIEW_STATE(bool, betQualifies)

public:
    void CheckIfQualified();

protected:
    void OnEnable() override;
    void Update() override;
};
