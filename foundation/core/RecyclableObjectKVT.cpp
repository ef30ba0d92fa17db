/*
 * Sends a pooled object back to its pool, either by a direct call or by a timer started at spawn.
 * Both ways end in Recycle, which does nothing while the object is already parked.
 */
#include "foundation/core/RecyclableObjectKVT.h"

#include "foundation/core/PoolObjectsKVT.h"

namespace NQExtension {

using namespace engine;

const Register<RecyclableObjectKVT> classes;

void RecyclableObjectKVT::Describe(Fields<RecyclableObjectKVT>& fields) {
    fields.Add("isAutoRecycle", &RecyclableObjectKVT::isAutoRecycle)
        .Add("unscaledTime", &RecyclableObjectKVT::unscaledTime)
        .Add("timeAutoRecycle", &RecyclableObjectKVT::timeAutoRecycle)
        .Add("poolName", &RecyclableObjectKVT::poolName)
        .Method("Recycle", &RecyclableObjectKVT::Recycle);
}

void RecyclableObjectKVT::OnSpawn() {
    if (isAutoRecycle) StartRoutine(IEAutoRecycle());
}

Routine RecyclableObjectKVT::IEAutoRecycle() {
    co_await (unscaledTime ? RealSeconds(timeAutoRecycle) : Seconds(timeAutoRecycle));
    Recycle();
}

void RecyclableObjectKVT::Recycle() {
    if (isInPool) return;
    // The pool takes the object first, so OnRecycled and the one-time callback run after it has
    // been handed back.
    PoolObjectsKVT::Ins()->Destroy(*this);
    OnRecycled();
    OnRecycleEvent.RunOnce(this);
}

}  // namespace NQExtension
