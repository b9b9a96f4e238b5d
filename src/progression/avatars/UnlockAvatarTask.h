#pragma once

#include "platform/core/Event.h"

// What the player must do for one avatar. While it listens, it turns the game's events into steps.
class UnlockAvatarTask : public QObject {
public:
    // Subscribes `task.Ear()` to the events that the task counts.
    using Listen = std::function<void(UnlockAvatarTask& task)>;

    UnlockAvatarTask(QString description, double targetSteps, double initialSteps, Listen listen)
        : targetSteps(targetSteps), initialSteps(std::min(initialSteps, targetSteps)),
          description(std::move(description)), listen(std::move(listen))
    {}

    const double targetSteps;
    // What the player had done before there was a record of it.
    const double initialSteps;
    Event<double> OnAddSteps;

    QString GetDescription() const { return description; }

    void AddListener()
    {
        ear = std::make_unique<QObject>();
        listen(*this);
    }
    void RemoveListener() { ear.reset(); }

    // The owner of the task's subscriptions, which end with it.
    QObject* Ear() const { return ear.get(); }

private:
    QString description;
    Listen listen;
    std::unique_ptr<QObject> ear;
};
