#pragma once

#include "battle/MatchData.h"
#include "data/config/BotsDefine.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/FieldList.h"
#include "platform/engine/ui/Button.h"

#include <string>
#include <string_view>
#include <vector>

namespace game {

class BattleInfoItemUI;

// The arena scoreboard ("UI/PvpBattleInfoUI") the overlay's scoreboard button opens: the player
// and every fighter of the match, ranked by kills (fewer deaths first on equal kills) and split
// by side into two columns of fixed rows. Pooled; each opening rebuilds it; the close button gives
// it back.
class BattleInfoUI : public engine::Behaviour {
public:
    static constexpr std::string_view TemplatePath = "UI/PvpBattleInfoUI";

    engine::Ref<engine::Button> onClose;
    engine::Ref<engine::GameObject> blueContainer, redContainer; // the rows are their children
    std::vector<engine::Ref<BattleInfoItemUI>> blueItems, redItems;

    static constexpr auto Fields() {
        using T = BattleInfoUI;
        return std::tuple{engine::Field<&T::onClose>("onClose"),
                          engine::Field<&T::blueContainer>("blueContainer"),
                          engine::Field<&T::redContainer>("redContainer")};
    }

    // One fighter of the board; the player's entry is marked as such, whatever its name.
    struct Entry {
        bool isPlayer = false;
        BotsDefine info;
        MatchKDData record;
    };
    // Every fighter ranked: more kills first, then fewer deaths; `order` numbered from 1.
    static std::vector<Entry> Ranked(std::vector<Entry> entries);

    void ShowUI();
    const std::vector<Entry>& blueEntries() const { return blue; }
    const std::vector<Entry>& redEntries() const { return red; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void RemapReferences(const engine::CloneMap& map) override;

private:
    std::vector<Entry> Collect() const;
    static void Fill(const std::vector<engine::Ref<BattleInfoItemUI>>& rows,
                     const std::vector<Entry>& entries);
    void Close();

    std::string playerName; // the player's row shows it
    std::vector<Entry> blue, red;
};

} // namespace game
