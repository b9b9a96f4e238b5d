#pragma once

#include <QList>
#include <QPointer>

class Component;
class QQuickItem;

// Moves components through their life cycle. Internal to the scene layer.
class LifeCycle {
public:
    // While one exists, changes of visibility activate nothing: its holder is building or changing a tree, and
    // calls `Activate` or `Refresh` on it afterwards, so that parents come first.
    struct Hold {
        Hold();
        ~Hold();
        Q_DISABLE_COPY(Hold)
    };

    // Makes a finished tree part of the game, and creates and enables what is visible in it.
    static void Activate(QQuickItem* root);
    // Enables or disables the components of a tree to match their visibility.
    static void Refresh(QQuickItem* root);
    // Disables and destroys the components of a tree, those that it owns but that draw elsewhere too, then deletes it.
    static void TearDown(QQuickItem* root);
    // The same for a tree that is about to be deleted by others, such as a delegate that Qt Quick lets go.
    static void Retire(QQuickItem* root);

    static void Completed(Component* component);
    static void VisibilityChanged(Component* component);
    static void Forget(Component* component);
    static void DestroyLater(QQuickItem* item);

    // In order of arrival.
    static const QList<Component*>& Components();

    static void RunStarts();
    static void RunUpdates();
    static void RunLateUpdates();
    static void RunDestructions();
    static void DeliverFocus(bool hasFocus);
    static void DeliverPause(bool paused);

private:
    static void Admit(Component* component);
    static void Sync(Component* component);
    template <class Step>
    static void ForEachActive(Step step);
};
