#include "ui/battle/BattleUIComponents.h"

#include "platform/engine/animation/Animation.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/scenedoc/ComponentRegistry.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Slider.h"
#include "platform/engine/ui/Text.h"
#include "platform/kit/damage/HealthControllerBase.h"
#include "ui/battle/HealthBar.h"
#include "ui/battle/InputUI.h"
#include "ui/battle/LanguageText.h"
#include "ui/battle/ZombieTryUseItem.h"
#include "ui/battle/ZombieTryUseUI.h"
#include "ui/battle/match/MatchItemUI.h"
#include "ui/battle/match/MatchUI.h"
#include "ui/battle/pads/ButtonHandle.h"
#include "ui/battle/pads/CameraFollowTouchPad.h"
#include "ui/battle/pads/JoystickPad.h"
#include "ui/battle/pads/TouchPad.h"
#include "ui/battle/popups/ADConfirmUI.h"
#include "ui/battle/popups/GlobalTipsUI.h"
#include "ui/battle/popups/ItemGetUI.h"
#include "ui/battle/popups/RewardAdConfirmUI.h"
#include "ui/battle/prepare/BattleBuffUI.h"
#include "ui/battle/prepare/BattleBuffUIItem.h"
#include "ui/battle/prepare/GetPropUI.h"
#include "ui/battle/results/BattleResItem.h"
#include "ui/battle/results/BattleResReward.h"
#include "ui/battle/results/BattleResUI.h"
#include "ui/battle/results/GoodsIconItem.h"
#include "ui/battle/results/MatchResItemUI.h"
#include "ui/battle/results/MatchResUI.h"
#include "ui/battle/results/SkyscraperResUI.h"
#include "ui/menu/PlayerAttributeItemUI.h"
#include "ui/menu/widgets/GoodItem.h"

namespace game {

void BattleUIComponents::Register() {
    engine::ComponentRegistry::Register<CameraFollowTouchPad>("CameraFollowTouchPad");
    engine::ComponentRegistry::Register<HealthBar>("HealthBar");
    engine::ComponentRegistry::Register<InputUI>("InputUI");
    engine::ComponentRegistry::Register<JoystickPad>("JoystickPad");
    engine::ComponentRegistry::Register<TouchPad>("TouchPad");
    engine::ComponentRegistry::Register<ButtonHandle>("ButtonHandle");
    engine::ComponentRegistry::Register<ZombieTryUseItem>("ZombieTryUseItem");
    engine::ComponentRegistry::Register<ZombieTryUseUI>("ZombieTryUseUI");
    engine::ComponentRegistry::Register<BattleBuffUI>("BattleBuffUI");
    engine::ComponentRegistry::Register<BattleBuffUIItem>("BattleBuffUIItem");
    engine::ComponentRegistry::Register<GetPropUI>("GetPropUI");
    engine::ComponentRegistry::Register<BattleResItem>("BattleResItem");
    engine::ComponentRegistry::Register<BattleResReward>("BattleResReward");
    engine::ComponentRegistry::Register<BattleResUI>("BattleResUI");
    engine::ComponentRegistry::Register<GoodsIconItem>("GoodsIconItem");
    engine::ComponentRegistry::Register<MatchResItemUI>("MatchResItemUI");
    engine::ComponentRegistry::Register<MatchResUI>("MatchResUI");
    engine::ComponentRegistry::Register<SkyscraperResUI>("SkyscraperResUI");
    engine::ComponentRegistry::Register<PlayerAttributeItemUI>("PlayerAttributeItemUI");
    engine::ComponentRegistry::Register<LanguageText>("LanguageText");
    engine::ComponentRegistry::Register<MatchItemUI>("MatchItemUI");
    engine::ComponentRegistry::Register<MatchUI>("MatchUI");
    engine::ComponentRegistry::Register<RewardAdConfirmUI>("RewardAdConfirmUI");
    engine::ComponentRegistry::Register<GlobalTipsUI>("GlobalTipsUI");
    engine::ComponentRegistry::Register<ItemGetUI>("ItemGetUI");
    engine::ComponentRegistry::Register<ADConfirmUI>("ADConfirmUI");
    engine::ComponentRegistry::Register<GoodItem>("GoodItem");
}

} // namespace game
