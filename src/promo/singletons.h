// The cross-promotion module's singleton bases. The module keeps its managers apart from the
// game's: its own classes get one instance each through these, exactly as the game's managers do
// (an instance per class, built on first use; the scene singleton found in the scene or created on
// a node "Singleton of <T>", and forgotten when its node goes).
//   class DataManager : public matrix::SingleTon<DataManager> { ... };
#pragma once

#include "base/singleton.h"
#include "core/mono_singleton.h"

namespace matrix {

template <typename T>
using SingleTon = atelier::SingleTon<T>;

template <typename T>
using MonoSingleton = atelier::MonoSingleton<T>;

}  // namespace matrix
