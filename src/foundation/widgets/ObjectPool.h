#pragma once

#include "platform/scene/Component.h"

#include <QQmlComponent>

// Copies of templates, made ahead and handed out while they are hidden. A caller gives one back by hiding it.
class PoolBase : public Component {
    Q_OBJECT
    QML_ANONYMOUS
    VIEW_OPTION(int, amount)
    VIEW_OPTION(bool, willGrow)
    // The copies' parent; the pool itself when there is none.
    VIEW_OPTION(QQuickItem*, holderObject)

protected:
    struct Copy {
        int templateId;
        QPointer<QQuickItem> item;
    };

    // A spare copy begins hidden; any other is as its template says.
    QQuickItem* AddCopy(QQmlComponent& source, int templateId, bool spare);
    QQuickItem* FirstFree(const std::function<bool(int templateId)>& fits) const;

    QList<Copy> pooledObjects;
};

class ObjectPool : public PoolBase {
    Q_OBJECT
    QML_ELEMENT
    VIEW_ITEM(QQmlComponent, pooledObject)

public:
    // Null when all are in use and the pool may not grow.
    QQuickItem* GetPooledObject();

protected:
    void OnCreate() override;
};

class ObjectPoolPropability : public QObject {
    Q_OBJECT
    QML_ELEMENT
    VIEW_ITEM(QQmlComponent, pooledObject)
    VIEW_OPTION(int, propabilityRatio)
};

// A pool of several templates, drawn by weight. Their ids count from 1, and 0 stands for any with a weight.
class ObjectMultiPool : public PoolBase {
    Q_OBJECT
    QML_ELEMENT
    VIEW_ITEMS(ObjectPoolPropability, objectsToPool)

public:
    QQuickItem* GetPooledObject(int id = 0);
    // -1 for an item that is not from this pool.
    int GetObjectID(const QQuickItem* item) const;
    int GetProbabilityNumber(int id) const { return objectsToPool[id - 1]->propabilityRatio; }

protected:
    void OnCreate() override;

private:
    int SelectTemplate() const;
    QQuickItem* AddCopyOf(int id, bool spare);
};
