/*
 * Instantiates the content inside this item, once, at its first activation.
 */
#include "platform/scene/Lazy.h"

#include "platform/scene/Stage.h"

void Lazy::OnCreate()
{
    Stage::Instantiate(*content, this);
}
