/*
 * Hands out hidden copies of QML templates and makes more where a pool may grow. OnCreate() fills
 * the pool with spares; GetPooledObject() looks for a free copy first and only then adds one.
 * Nothing marks a copy as taken except its being visible, so a caller must show what it gets
 * before it asks again.
 */
#include "foundation/widgets/ObjectPool.h"

#include "foundation/helpers/ListExtension.h"
#include "platform/scene/Stage.h"

#include <stdexcept>

QQuickItem* PoolBase::AddCopy(QQmlComponent& source, int templateId, bool spare)
{
    QQuickItem* item = Stage::Instantiate(source, holderObject ? holderObject : this,
                                          spare ? QVariantMap{{"visible", false}} : QVariantMap());
    pooledObjects.append({templateId, item});
    // `amount` already counts the spares. Counting them here would also keep the loops in
    // OnCreate() from ever ending.
    if (!spare)
        ++amount;
    return item;
}

QQuickItem* PoolBase::FirstFree(const std::function<bool(int)>& fits) const
{
    for (const Copy& copy : pooledObjects) {
        // The pointer turns null when a copy is destroyed elsewhere; its entry is then passed
        // over.
        if (copy.item && !copy.item->isVisible() && fits(copy.templateId))
            return copy.item;
    }
    return nullptr;
}

void ObjectPool::OnCreate()
{
    for (int i = 0; i < amount; ++i)
        AddCopy(*pooledObject, 1, true);
}

QQuickItem* ObjectPool::GetPooledObject()
{
    QQuickItem* item = FirstFree([](int) { return true; });
    return item || !willGrow ? item : AddCopy(*pooledObject, 1, false);
}

void ObjectMultiPool::OnCreate()
{
    for (int i = 0; i < amount; ++i)
        AddCopyOf(SelectTemplate(), true);
}

QQuickItem* ObjectMultiPool::GetPooledObject(int id)
{
    QQuickItem* item =
        FirstFree([&](int templateId) { return id == 0 ? GetProbabilityNumber(templateId) != 0 : templateId == id; });
    return item || !willGrow ? item : AddCopyOf(id == 0 ? SelectTemplate() : id, false);
}

int ObjectMultiPool::GetObjectID(const QQuickItem* item) const
{
    const auto copy = std::ranges::find(pooledObjects, item, [](const Copy& each) { return each.item.data(); });
    return copy == pooledObjects.end() ? -1 : copy->templateId;
}

int ObjectMultiPool::SelectTemplate() const
{
    // Each id goes in as often as its weight says: weights of 3, 0 and 1 give 1, 1, 1, 3, so
    // template 1 is drawn three times in four.
    QList<int> lottery;
    for (int id = 1; id <= objectsToPool.size(); ++id)
        lottery.insert(lottery.size(), std::max(0, GetProbabilityNumber(id)), id);
    if (lottery.isEmpty())
        throw std::logic_error("The pool has no template with a weight");
    return ListExtension::RandomElement(lottery);
}

QQuickItem* ObjectMultiPool::AddCopyOf(int id, bool spare)
{
    return AddCopy(*objectsToPool[id - 1]->pooledObject, id, spare);
}
