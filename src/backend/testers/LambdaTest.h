#pragma once

#include "platform/scene/Popup.h"

// Lets a tester list the serverless functions and run one by hand.
class LambdaTest : public Popup {
    Q_OBJECT
    QML_ELEMENT
    VIEW_STATE(QString, response)

public:
    Q_INVOKABLE void ExecuteLambda(const QString& name, const QString& parameters);
    Q_INVOKABLE void ListFunctions();

protected:
    void OnBackKey() override { SetActive(false); }

private:
    void Append(const QString& text) { response = response() + text; }
    void ShowError(const QString& error);
};
