/*
 * Fills weapon definitions and their lookup records from JSON objects, one named key per member.
 * The firearm, melee and throwing readers first call the shared base reader and then read their
 * own keys from the same object, so base and kind keys must not collide. The keys match the
 * strings in each record's Fields() list, so a new or renamed key has to be changed in both
 * places. The ReadJson overloads are told apart by the record type alone.
 */
#include "data/assets/AssetJson.h"
#include "data/weapons/MeleeWeaponItem.h"
#include "data/weapons/ShooterWeaponItem.h"
#include "data/weapons/ThrowWeaponItem.h"
#include "data/weapons/WeaponRecords.h"

// The document form of the weapon definitions: the base fields and the kind's own fields in
// one object.

namespace game {

// It has its own name because ReadJson(in, r) inside a derived reader would pick that same
// overload and recurse without end. The keys are plain strings, so renaming a member does not
// change the document key, whereas editing a string does, odd spellings included.
void ReadWeaponBaseFields(ObjectReader& in, WeaponBaseItem& r) {
    in.Field("weaponName", r.weaponName);
    // The upper bound is exclusive for drawn damage: 10 and 15 give 10 to 14, while an instant ray
    // deals 15. The defaults 0 and 1 draw 0.
    in.Field("damageMin", r.damageMin);
    in.Field("damageMax", r.damageMax);
    in.Field("autoFire", r.autoFire);
    in.Field("specialAction", r.specialAction);
    in.Field("fPSWeaponSpecialType", r.fPSWeaponSpecialType);
    in.Field("weaponType", r.weaponType);
    in.Field("state", r.state);
    in.Field("fireMode", r.fireMode);
    in.Field("weaponKillType", r.weaponKillType);
    in.Field("weaponMoveSpeed", r.weaponMoveSpeed);
    in.Field("hitForce", r.hitForce);
    in.Field("applyFouceLayer", r.applyFouceLayer);
    in.Field("isIndepWeapon", r.isIndepWeapon);
    in.Field("weaponAnimator", r.weaponAnimator);
    in.Field("armAnimator", r.armAnimator);
    in.Field("weaponIcon", r.weaponIcon);
    in.Field("weaponPrefab", r.weaponPrefab);
    in.Field("weaponModel", r.weaponModel);
    in.Field("material", r.material);
    in.Field("mainTexture", r.mainTexture);
    in.Field("normalTexture", r.normalTexture);
    in.Field("mainColor", r.mainColor);
    in.Field("smoothness", r.smoothness);
    in.Field("scale", r.scale);
    in.Field("emissionColor", r.emissionColor);
    in.Field("modelEulerAngles", r.modelEulerAngles);
    in.Field("modelColor", r.modelColor);
    in.Field("modelIntensity", r.modelIntensity);
}

void ReadJson(ObjectReader& in, ShooterWeaponItem& r) {
    ReadWeaponBaseFields(in, r);
    in.Field("fireTime", r.fireTime);
    in.Field("fireIdleTime", r.fireIdleTime);
    in.Field("pullBlotTime", r.pullBlotTime);
    in.Field("reloadTime", r.reloadTime);
    in.Field("readyTime", r.readyTime);
    // The kind's own enum under "type", separate from the base's "weaponType"; both sit in the one
    // object.
    in.Field("type", r.type);
    in.Field("weaponClassType", r.weaponClassType);
    // A spread value means something only together with dropOffEnd, the distance it is measured
    // at, so tune the two as a pair.
    in.Field("dispersion", r.dispersion);
    in.Field("clipSize", r.clipSize);
    // Counts clips, not rounds: clipSize 30 with ammoCount 4 is a reserve of 120.
    in.Field("ammoCount", r.ammoCount);
    in.Field("isEntity", r.isEntity);
    in.Field("velocity", r.velocity);
    in.Field("dropOffStart", r.dropOffStart);
    in.Field("dropOffEnd", r.dropOffEnd);
    in.Field("isPenetrate", r.isPenetrate);
    in.Field("isBeatBack", r.isBeatBack);
    in.Field("canThreeAmmoMode", r.canThreeAmmoMode);
    in.Field("threeAmmoModeSingleShotFireTime", r.threeAmmoModeSingleShotFireTime);
    in.Field("threeAmmoModeSingleAmmoFireTime", r.threeAmmoModeSingleAmmoFireTime);
    in.Field("applyRecoil", r.applyRecoil);
    in.Field("recoilLeft", r.recoilLeft);
    in.Field("recoilRight", r.recoilRight);
    in.Field("recoilTop", r.recoilTop);
    in.Field("recoilBottom", r.recoilBottom);
    in.Field("recoilRecoverSpeed", r.recoilRecoverSpeed);
    in.Field("isHideAimPoint", r.isHideAimPoint);
    in.Field("aimPointDistanceMin", r.aimPointDistanceMin);
    in.Field("aimPointDistanceMax", r.aimPointDistanceMax);
    in.Field("aimPointShakeSpeed", r.aimPointShakeSpeed);
    in.Field("aimPointRestoreSpeed", r.aimPointRestoreSpeed);
    in.Field("applyToPVPMode", r.applyToPVPMode);
}

// The two decal groups share a layout and differ only in the digit, 1 for the normal attack and 2
// for the heavy one, so a swapped digit would still compile.
void ReadJson(ObjectReader& in, MeleeWeaponItem& r) {
    ReadWeaponBaseFields(in, r);
    in.Field("attackTime", r.attackTime);
    in.Field("thumpAttackTime", r.thumpAttackTime);
    in.Field("idleTime", r.idleTime);
    in.Field("readyTime", r.readyTime);
    in.Field("type", r.type);
    in.Field("thumpAttackMut", r.thumpAttackMut);
    in.Field("idleDuration", r.idleDuration);
    in.Field("idleDurationFirst", r.idleDurationFirst);
    in.Field("health", r.health);
    in.Field("attackDistance", r.attackDistance);
    in.Field("decalTag1", r.decalTag1);
    in.Field("decalEAngle1", r.decalEAngle1);
    in.Field("decalScale1", r.decalScale1);
    in.Field("decalTag2", r.decalTag2);
    in.Field("decalEAngle2", r.decalEAngle2);
    in.Field("decalScale2", r.decalScale2);
}

// The throwing weapon has no damage key of its own; its damage is the damageMin read by the base
// reader.
void ReadJson(ObjectReader& in, ThrowWeaponItem& r) {
    ReadWeaponBaseFields(in, r);
    in.Field("throwTime", r.throwTime);
    in.Field("readyTime", r.readyTime);
    in.Field("type", r.type);
    in.Field("throwForce", r.throwForce);
    in.Field("triggerTime", r.triggerTime);
    in.Field("attackDistance", r.attackDistance);
}

void ReadJson(ObjectReader& in, WeaponSpecialIconData& r) {
    in.Field("type", r.type);
    in.Field("icon", r.icon);
}

void ReadJson(ObjectReader& in, ProtertyIconData& r) {
    in.Field("type", r.type);
    in.Field("icon", r.icon);
    // A text identifier, not the label itself.
    in.Field("descID", r.descID);
}

// "attributeType" holds an equipment slot here, whereas the same key in WeaponTypeAttributeMax
// below holds a weapon attribute. The two enums must not be mixed up when editing the document.
void ReadJson(ObjectReader& in, WeaponTypeData& r) {
    in.Field("attributeType", r.attributeType);
    in.Field("AttributeMax", r.AttributeMax);
}

void ReadJson(ObjectReader& in, WeaponTypeAttributeMax& r) {
    in.Field("attributeType", r.attributeType);
    // One entry per slot, each shaped like the WeaponTypeData read above.
    in.Field("weaponTypeDatas", r.weaponTypeDatas);
}

} // namespace game
