#pragma once

#include "foundation/core/Singleton.h"
#include "game/Prelude.h"

class WorldDataKVT;

/// Holds the world being played, and loads its scene while the player is parked far away.
class WorldLoaderKVT : public Singleton<WorldLoaderKVT> {
public:
    /// Takes at least two seconds of real time.
    void LoadWorld(Ref<WorldDataKVT> world, Callback<> finish = {});

    static inline Event<> OnLoadWorldStart;
    static inline Event<> OnLoadedNewWorld;
    static inline Event<Ref<WorldDataKVT>> OnLoadWorldComplete;

    Ref<WorldDataKVT> currentWorld;  ///< From the very start of its load.
    bool IsInitialized = false;      ///< Some world has been loaded.

private:
    Routine IELoadWorld(Ref<WorldDataKVT> world, Callback<> finish);
    /// The first load needs no screen of its own.
    void ShowLoadGUI() const;
    void CloseLoadGUI() const;
};
