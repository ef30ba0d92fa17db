#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/core/BigNumberKVT.h"
#include "foundation/core/Singleton.h"
#include "foundation/core/ValueTypes.h"
#include "game/Prelude.h"
#include "game/workers/Rarity.h"

namespace engine {
class AudioClip;
class Sprite;
}  // namespace engine

class WorkerDataKVT;

/// The text effects of one rarity, innermost first.
struct RarityTags {
    static void Describe(Fields<RarityTags>& fields);

    Rarity rarity = Rarity::Common;
    std::vector<std::string> Tags;
};

/// Brings the game from the loading screen into play, and holds what every screen shares: the toast, the looks of
/// rarities and qualities, the merge table and the gate in front of interstitials.
class AppManagerKVT : public Singleton<AppManagerKVT> {
public:
    using MergeStep = KeyPair<WorkerQuality, float>;

    static void Describe(Fields<AppManagerKVT>& fields);

    void Play();
    void FirstPlay();
    void ChangeMainBGMusic();
    void ChangeDay(bool isDay);
    Ref<AudioClip> GetBgMusic() const { return bgSound; }

    bool CanShowInter() const;
    /// `finish` runs whether or not an ad was shown.
    void ShowInter(std::string_view location, Callback<> finish = {});
    void TrackClickEvent(std::string_view buttonId);
    /// `time` is real seconds.
    void ShowNotify(std::string_view content, float time);

    Color GetRarityColor(Rarity rarity) const { return rarityColors.at(static_cast<int>(rarity)); }
    Color GetQualityColor(WorkerQuality quality) const { return qualityColors.at(static_cast<int>(quality)); }
    Ref<Sprite> GetQualityIcon(WorkerQuality quality) const { return qualityIcon.at(static_cast<int>(quality)); }
    /// The text in the effects and the colour of the rarity.
    std::string AddTag(std::string content, Rarity rarity) const;
    std::string GetIncome(const WorkerDataKVT& data) const;
    std::string GetIncome(BigNumberKVT income, WorkerQuality quality) const;

    /// The chance, from 0 to 1, that merging two workers of this quality succeeds.
    float GetMergePercent(WorkerQuality quality) const;
    std::optional<MergeStep> GetNextQuality(WorkerQuality quality) const;
    bool CanMerge(WorkerQuality quality) const { return GetNextQuality(quality).has_value(); }

    void OnStart() override;
    void OnUpdate() override;

    bool IsInitialized = false;  ///< The loading screen has closed and play has begun.

private:
    Routine IEWaitLoadCurrentWorld();
    void OnLoadingClosed();
    void AutoSetQualityBasedOnRAM();
    void OnRate(int star);

    Ref<AudioClip> bgSound;
    std::vector<Ref<AudioClip>> nightBgSound;
    std::vector<Color> rarityColors;
    std::vector<Color> qualityColors;
    std::vector<Ref<Sprite>> qualityIcon;
    std::vector<RarityTags> rarityTags;
    std::vector<MergeStep> mergePercents;  ///< Each quality merges into the one after it.
};

/// For ASCII letters.
std::string ToUpper(std::string_view text);
