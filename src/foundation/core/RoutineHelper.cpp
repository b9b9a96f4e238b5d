/*
 * Keeps one persistent helper behind a `QPointer`, which turns null when the helper is destroyed,
 * so the next call makes another.
 */
#include "foundation/core/RoutineHelper.h"

#include "platform/scene/Stage.h"

RoutineHelper* RoutineHelper::instance()
{
    static QPointer<RoutineHelper> holder;
    if (!holder) {
        holder = Stage::AddPersistent<RoutineHelper>();
        holder->setObjectName("RoutineHelperHolder");
    }
    return holder;
}

RoutineHandle RoutineHelper::StartGlobalRoutine(Routine routine)
{
    return instance()->StartRoutine(std::move(routine));
}
