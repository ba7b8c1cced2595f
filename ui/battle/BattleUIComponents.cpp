/*
 * Registers the battle user interface's component types with the engine's component registry, one
 * call per type, so that template documents can name them. It keeps no state of its own and hands
 * nothing back. The screens it covers are later spawned by FPSUIControl, which looks for the
 * expected component on the spawned copy and treats a copy without it as a failed opening. A new
 * component for these templates needs both its header above and a line in the list below.
 */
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
#include "ui/battle/animations/DynamicAlignmentUI.h"
#include "ui/battle/animations/FlyIconAni.h"
#include "ui/battle/animations/SliderChangeAni.h"
#include "ui/battle/animations/TextChangeAni.h"
#include "ui/battle/display/BattleBuffStateUI.h"
#include "ui/battle/display/BattleInfoItemUI.h"
#include "ui/battle/display/BattleInfoUI.h"
#include "ui/battle/display/BattleMiniMap.h"
#include "ui/battle/display/BattlePauseUI.h"
#include "ui/battle/display/BattleUI.h"
#include "ui/battle/display/FloatingNumbers.h"
#include "ui/battle/display/KillInfoItem.h"
#include "ui/battle/display/KillInfoUI.h"
#include "ui/battle/display/LevelInfoUI.h"
#include "ui/battle/display/MineClearUI.h"
#include "ui/battle/display/PropInfoUI.h"
#include "ui/battle/match/MatchItemUI.h"
#include "ui/battle/match/MatchUI.h"
#include "ui/battle/pads/ButtonHandle.h"
#include "ui/battle/pads/CameraFollowTouchPad.h"
#include "ui/battle/pads/JoystickPad.h"
#include "ui/battle/pads/TouchPad.h"
#include "ui/battle/pick/MatchSelectMapItem.h"
#include "ui/battle/pick/MatchSelectMapUI.h"
#include "ui/battle/pick/MatchSelectWeaponUI.h"
#include "ui/battle/popups/ADConfirmUI.h"
#include "ui/battle/popups/GlobalHandUI.h"
#include "ui/battle/popups/GlobalTipsUI.h"
#include "ui/battle/popups/ItemGetUI.h"
#include "ui/battle/popups/RewardAdConfirmUI.h"
#include "ui/battle/popups/WeaponRewardUI.h"
#include "ui/battle/prepare/BattleBuffStateItem.h"
#include "ui/battle/prepare/BattleBuffUI.h"
#include "ui/battle/prepare/BattleBuffUIItem.h"
#include "ui/battle/prepare/BattleReadyItemUI.h"
#include "ui/battle/prepare/BattleReadyUI.h"
#include "ui/battle/prepare/GetPropUI.h"
#include "ui/battle/results/BattleResItem.h"
#include "ui/battle/results/BattleResReward.h"
#include "ui/battle/results/BattleResUI.h"
#include "ui/battle/results/GoodsIconItem.h"
#include "ui/battle/results/MatchResItemUI.h"
#include "ui/battle/results/MatchResUI.h"
#include "ui/battle/results/MultipleRewardUI.h"
#include "ui/battle/results/SkyscraperResUI.h"
#include "ui/menu/PlayerAttributeItemUI.h"
#include "ui/menu/widgets/AwardIcon.h"
#include "ui/menu/widgets/GoldRootUI.h"
#include "ui/menu/widgets/GoodItem.h"

namespace game {

void BattleUIComponents::Register() {
    // The component ShowBattleFollowUI expects on its copy; the held drag pad is a reference to
    // this type.
    engine::ComponentRegistry::Register<CameraFollowTouchPad>();
    engine::ComponentRegistry::Register<HealthBar>();
    // ShowBattleInputUI looks for this type on the overlay's copy. If it is not found, the copy is
    // released and the battle goes on without a touch overlay.
    engine::ComponentRegistry::Register<InputUI>();
    engine::ComponentRegistry::Register<JoystickPad>();
    engine::ComponentRegistry::Register<TouchPad>();
    engine::ComponentRegistry::Register<ButtonHandle>();
    engine::ComponentRegistry::Register<ZombieTryUseItem>();
    engine::ComponentRegistry::Register<ZombieTryUseUI>();
    // Expected by two callers, FPSUIControl and BattleScreensStandIn, which reach their templates
    // by different routes but ask for the same type.
    engine::ComponentRegistry::Register<BattleBuffUI>();
    engine::ComponentRegistry::Register<BattleBuffUIItem>();
    engine::ComponentRegistry::Register<BattleBuffStateItem>();
    engine::ComponentRegistry::Register<BattleReadyUI>();
    engine::ComponentRegistry::Register<BattleReadyItemUI>();
    // ShowGetPropUI answers its close callback at once when this component is not found, so the
    // flow continues and only the pop-up is lost.
    engine::ComponentRegistry::Register<GetPropUI>();
    engine::ComponentRegistry::Register<BattleResItem>();
    engine::ComponentRegistry::Register<BattleResReward>();
    // The three result screens, this one, MatchResUI and SkyscraperResUI, have a fallback: if the
    // component is not found, the battle is settled without a screen. A missing one therefore
    // shows up as a skipped screen and an error in the log, not as a stuck battle.
    engine::ComponentRegistry::Register<BattleResUI>();
    engine::ComponentRegistry::Register<GoodsIconItem>();
    engine::ComponentRegistry::Register<MultipleRewardUI>();
    engine::ComponentRegistry::Register<MatchResItemUI>();
    engine::ComponentRegistry::Register<MatchResUI>();
    engine::ComponentRegistry::Register<SkyscraperResUI>();
    engine::ComponentRegistry::Register<PlayerAttributeItemUI>();
    engine::ComponentRegistry::Register<LanguageText>();
    engine::ComponentRegistry::Register<MatchItemUI>();
    // This screen has no such fallback: if the component is not found, ShowMatchUI returns without
    // calling back and no match starts.
    engine::ComponentRegistry::Register<MatchUI>();
    // Carries the prop offers as well as the plain confirmation; ShowPropOffer answers false when
    // it cannot be had.
    engine::ComponentRegistry::Register<RewardAdConfirmUI>();
    engine::ComponentRegistry::Register<GlobalHandUI>();
    engine::ComponentRegistry::Register<GlobalTipsUI>();
    engine::ComponentRegistry::Register<ItemGetUI>();
    engine::ComponentRegistry::Register<ADConfirmUI>();
    engine::ComponentRegistry::Register<GoodItem>();
    engine::ComponentRegistry::Register<BattleUI>();
    engine::ComponentRegistry::Register<BattleMiniMap>();
    engine::ComponentRegistry::Register<BattleInfoUI>();
    engine::ComponentRegistry::Register<BattleInfoItemUI>();
    engine::ComponentRegistry::Register<KillInfoUI>();
    engine::ComponentRegistry::Register<KillInfoItem>();
    engine::ComponentRegistry::Register<LevelInfoUI>();
    engine::ComponentRegistry::Register<MineClearUI>();
    engine::ComponentRegistry::Register<BattlePauseUI>();
    // This type and the next two have no header of their own name in the list above, so look for
    // them in a header that covers several types.
    engine::ComponentRegistry::Register<DamageValueUI>();
    engine::ComponentRegistry::Register<ExpValueUI>();
    engine::ComponentRegistry::Register<CostMoneyUI>();
    engine::ComponentRegistry::Register<WeaponRewardUI>();
    engine::ComponentRegistry::Register<GoldRootUI>();
    engine::ComponentRegistry::Register<AwardIcon>();
    engine::ComponentRegistry::Register<TextChangeAni>();
    engine::ComponentRegistry::Register<FlyIconAni>();
    engine::ComponentRegistry::Register<SliderChangeAni>();
    engine::ComponentRegistry::Register<BattleBuffStateUI>();
    engine::ComponentRegistry::Register<DynamicAlignmentUI>();
    // Registered separately from DynamicAlignmentUI: each call covers exactly the type it names,
    // so helper types need their own line too.
    engine::ComponentRegistry::Register<DynamicAlignItem>();
    engine::ComponentRegistry::Register<PropInfoUI>();
    // The pick's entries and its scroll view are listed one by one beside the pick screen itself,
    // for the same reason.
    engine::ComponentRegistry::Register<MatchSelectItemUI>();
    engine::ComponentRegistry::Register<MatchSelectWeaponItemUI>();
    engine::ComponentRegistry::Register<WeaponFreeUseScrollView>();
    // If this component is not found, ShowPVPSelectWeaponUI confirms the match's current loadout
    // without asking the player.
    engine::ComponentRegistry::Register<MatchSelectWeaponUI>();
    engine::ComponentRegistry::Register<MatchSelectMapItem>();
    // OpenedScreenMark is not in this list: FPSUIControl adds it to a spawned copy in code, so
    // templates need not carry it.
    engine::ComponentRegistry::Register<MatchSelectMapUI>();
}

} // namespace game
