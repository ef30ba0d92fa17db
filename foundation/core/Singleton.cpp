/*
 * Makes the tag take effect as soon as it is created.
 */
#include "foundation/core/Singleton.h"

namespace NQExtension {

const engine::Register<DontDestroyTagKVT> classes;

void DontDestroyTagKVT::OnCreate() { Object().KeepAcrossScenes(); }

}  // namespace NQExtension
