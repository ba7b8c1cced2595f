#include "data/preload/PreCreatedInfo.h"

#include "data/assets/AssetJson.h"

namespace game {

void ReadJson(ObjectReader& in, PreCreatedObject& r) {
    in.Field("warmCount", r.warmCount);
    in.Field("prefab", r.prefab);
}

void ReadJson(ObjectReader& in, RadioData& r) {
    in.Field("des", r.des);
    in.Field("audioType", r.audioType);
    in.Field("minDuraion", r.minDuraion);
    in.Field("isShowInMap", r.isShowInMap);
    in.Field("isShowInBattleMessage", r.isShowInBattleMessage);
    in.Field("messageLanguageID", r.messageLanguageID);
    in.Field("audioClips", r.audioClips);
}

void ReadJson(ObjectReader& in, PreCreatedAudioAssets& r) {
    in.Field("pvpRadioData", r.pvpRadioData);
    in.Field("gameStartClip", r.gameStartClip);
    in.Field("gameOverClip", r.gameOverClip);
    in.Field("playerDeadClip", r.playerDeadClip);
    in.Field("playerGetDamgeClip", r.playerGetDamgeClip);
    in.Field("counterClip", r.counterClip);
    in.Field("hostageClips", r.hostageClips);
    in.Field("killTargetSpecialClip", r.killTargetSpecialClip);
    in.Field("zombieReviveClip", r.zombieReviveClip);
    in.Field("headShotAudio", r.headShotAudio);
    in.Field("btn", r.btn);
    in.Field("btnTap", r.btnTap);
    in.Field("btnEquip", r.btnEquip);
    in.Field("UIReward", r.UIReward);
    in.Field("Star", r.Star);
    in.Field("Score", r.Score);
    in.Field("BombClipAudio", r.BombClipAudio);
}

void ReadJson(ObjectReader& in, LevelFuncData& r) {
    in.Field("funcType", r.funcType);
    in.Field("icon", r.icon);
}

void ReadJson(ObjectReader& in, PreCreatedUIAssets& r) {
    in.Field("globalTipsPrefab", r.globalTipsPrefab);
    in.Field("globalHandPrefab", r.globalHandPrefab);
    in.Field("globalInterAdPrefab", r.globalInterAdPrefab);
    in.Field("globalAdRewardPrefab", r.globalAdRewardPrefab);
    in.Field("killBattleResPrefab", r.killBattleResPrefab);
    in.Field("killStateUIPrefab", r.killStateUIPrefab);
    in.Field("killInputUIPrefab", r.killInputUIPrefab);
    in.Field("pvpBattleResPrefab", r.pvpBattleResPrefab);
    in.Field("matchUI", r.matchUI);
    in.Field("battleBuffUIPrefab", r.battleBuffUIPrefab);
    in.Field("skyscraperResPrefab", r.skyscraperResPrefab);
    in.Field("cameraFollowUIPrefab", r.cameraFollowUIPrefab);
    in.Field("confirmUIPrefab", r.confirmUIPrefab);
    in.Field("globalUnlockAniPrefab", r.globalUnlockAniPrefab);
    in.Field("pvpSelectPrefab", r.pvpSelectPrefab);
    in.Field("signInRewardUI", r.signInRewardUI);
    in.Field("appEvaluationUI", r.appEvaluationUI);
    in.Field("battleSettingUI", r.battleSettingUI);
    in.Field("playerInfoUI", r.playerInfoUI);
    in.Field("weaponRewardUI", r.weaponRewardUI);
    in.Field("starRewardUI", r.starRewardUI);
    in.Field("giftPackageUI", r.giftPackageUI);
    in.Field("getPropUI", r.getPropUI);
    in.Field("ItemGetUI", r.ItemGetUI);
    in.Field("taskUI", r.taskUI);
    in.Field("towerAewardUI", r.towerAewardUI);
    in.Field("militaryRankRewardUI", r.militaryRankRewardUI);
    in.Field("militaryRankProgressUI", r.militaryRankProgressUI);
    in.Field("playerCharacterUI", r.playerCharacterUI);
    in.Field("characterWeaponUI", r.characterWeaponUI);
    in.Field("characterUnlockUI", r.characterUnlockUI);
    in.Field("adConfirmUI", r.adConfirmUI);
    in.Field("storeUI", r.storeUI);
    in.Field("weaponUpgradeProgressUI", r.weaponUpgradeProgressUI);
    in.Field("pvpBattleInfoUI", r.pvpBattleInfoUI);
    in.Field("killItem", r.killItem);
    in.Field("goldItem", r.goldItem);
    in.Field("starItem", r.starItem);
    in.Field("damageUI", r.damageUI);
    in.Field("expUI", r.expUI);
    in.Field("costMoneyUI", r.costMoneyUI);
    in.Field("iconFlyAni", r.iconFlyAni);
    in.Field("starFlyAni", r.starFlyAni);
    in.Field("goldIcon", r.goldIcon);
    in.Field("sinlgeGoldIcon", r.sinlgeGoldIcon);
    in.Field("levelFuncDatas", r.levelFuncDatas);
    in.Field("weaponSpecialIconDatas", r.weaponSpecialIconDatas);
    in.Field("protertyIconDatas", r.protertyIconDatas);
}

void ReadJson(ObjectReader& in, PreCreatedMemoneyAssets& r) {
    in.Field("PlayerController", r.PlayerController);
}

void ReadJson(ObjectReader& in, PreCreatedDecalObjects& r) {
    in.Field("tag", r.tag);
    in.Field("warmCount", r.warmCount);
    in.Field("hitFxPrefab", r.hitFxPrefab);
    in.Field("decalFxPrefab", r.decalFxPrefab);
}

void ReadJson(ObjectReader& in, PreCreatedUIModel& r) {
    in.Field("prefab", r.prefab);
    in.Field("position", r.position);
    in.Field("rotation", r.rotation);
    in.Field("scale", r.scale);
    in.Field("modelEulerAngles", r.modelEulerAngles);
    in.Field("modelColor", r.modelColor);
    in.Field("modelIntensity", r.modelIntensity);
}

void ReadJson(ObjectReader& in, PreCreatedAIModel& r) {
    in.Field("type", r.type);
    in.Field("warmCount", r.warmCount);
    in.Field("modelPrefab", r.modelPrefab);
}

void ReadJson(ObjectReader& in, PreCreatedAIWeapon& r) {
    in.Field("type", r.type);
    in.Field("warmCount", r.warmCount);
    in.Field("weaponPrefab", r.weaponPrefab);
}

void ReadJson(ObjectReader& in, PreCreatedCommonAssets& r) {
    in.Field("FxAddHealth", r.FxAddHealth);
    in.Field("MergeRoot", r.MergeRoot);
    in.Field("DecalList", r.DecalList);
    in.Field("WeaponModeLight", r.WeaponModeLight);
    in.Field("AreaTrans", r.AreaTrans);
    in.Field("UIShowPersonModel", r.UIShowPersonModel);
    in.Field("TPSFollowController", r.TPSFollowController);
    in.Field("AIBulletShooter", r.AIBulletShooter);
    in.Field("AIBulletBom", r.AIBulletBom);
    in.Field("AIBulletGrenadeT", r.AIBulletGrenadeT);
    in.Field("AIBulletGrenadeVB", r.AIBulletGrenadeVB);
    in.Field("AIModelList", r.AIModelList);
    in.Field("AIWeaponList", r.AIWeaponList);
    in.Field("TimeBomb", r.TimeBomb);
    in.Field("triggerTimeBomb", r.triggerTimeBomb);
    in.Field("bodyTimeBomb", r.bodyTimeBomb);
}

void ReadJson(ObjectReader& in, PreCreateCharacter& r) {
    in.Field("type", r.type);
    in.Field("warmCount", r.warmCount);
    in.Field("armPrefab", r.armPrefab);
    in.Field("radgollPrefab", r.radgollPrefab);
    in.Field("displayModelPrefab", r.displayModelPrefab);
    in.Field("characterIcon", r.characterIcon);
    in.Field("position1", r.position1);
    in.Field("rotation1", r.rotation1);
    in.Field("scale1", r.scale1);
    in.Field("position2", r.position2);
    in.Field("rotation2", r.rotation2);
    in.Field("scale2", r.scale2);
    in.Field("modelEulerAngles", r.modelEulerAngles);
    in.Field("modelColor", r.modelColor);
    in.Field("modelIntensity", r.modelIntensity);
}

void ReadJson(ObjectReader& in, PreCreatedShooterAssets& r) {
    in.Field("BulletGrenade", r.BulletGrenade);
    in.Field("BulletRPG", r.BulletRPG);
    in.Field("FxGrenadeBoom", r.FxGrenadeBoom);
    in.Field("C4Render", r.C4Render);
    in.Field("Character", r.Character);
}

void ReadJson(ObjectReader& in, PreCreatedAIDropWeapon& r) {
    in.Field("type", r.type);
    in.Field("warmCount", r.warmCount);
    in.Field("weaponPrefab", r.weaponPrefab);
}

void ReadJson(ObjectReader& in, PreCreatedTeamStageAssets& r) {
    in.Field("AIDropWeaponRoot", r.AIDropWeaponRoot);
    in.Field("AIDropWeaponList", r.AIDropWeaponList);
}

void ReadJson(ObjectReader& in, PreCreatedZombie& r) {
    in.Field("type", r.type);
    in.Field("warmCount", r.warmCount);
    in.Field("offsetPosition", r.offsetPosition);
    in.Field("meleeArmPrefab", r.meleeArmPrefab);
    in.Field("meleeRagdollPrefab", r.meleeRagdollPrefab);
}

void ReadJson(ObjectReader& in, PreCreatedWeapon& r) {
    in.Field("type", r.type);
    in.Field("warmCount", r.warmCount);
    in.Field("model", r.model);
}

void ReadJson(ObjectReader& in, PreCreatedZombieStageAssets& r) {
    in.Field("ZombieArmList", r.ZombieArmList);
    in.Field("ZombieList", r.ZombieList);
    in.Field("FxZombieDeath", r.FxZombieDeath);
    in.Field("FxZombieSprint", r.FxZombieSprint);
    in.Field("FxZombieShield", r.FxZombieShield);
}

void ReadJson(ObjectReader& in, PreCreatedInfo& a) {
    in.Field("audioAssets", a.audioAssets);
    in.Field("uiAssets", a.uiAssets);
    in.Field("memoneyAssets", a.memoneyAssets);
    in.Field("commonAssets", a.commonAssets);
    in.Field("shooterAssets", a.shooterAssets);
    in.Field("teamAssets", a.teamAssets);
    in.Field("zombieAssets", a.zombieAssets);
}

} // namespace game
