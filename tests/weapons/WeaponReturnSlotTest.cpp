/*
 * Checks what is remembered across temporary changes of weapon: the slot to return to after a
 * throw or the bomb, the loadout held before mounting a gatling, and the objects a blast has
 * already hit. Such a memory is filled by one call and used up or cleared by a later one, so the
 * order of calls within a test matters.
 */
#include "weapons/manager/WeaponReturnSlot.h"

#include <gtest/gtest.h>

#include "weapons/firearm/BlastReach.h"

namespace game {
namespace {

using Slot = FPSWeaponEquipState;
using Gun = FPSShooterWeaponType;

TEST(WeaponReturnSlotTest, AThrowReturnsToTheLastFirearmsSlotOnceAndToNothingWithoutOne) {
    WeaponReturnSlot slot;
    slot.MeleeEquipped(FPSMeleeWeaponType::Dagger);
    slot.RememberForSwitch(); // a melee match: no firearm held
    EXPECT_EQ(slot.TakeThrowReturn(), std::nullopt);

    slot.FirearmEquipped(Slot::Equip2SniperSlot);
    slot.MeleeEquipped(FPSMeleeWeaponType::Dagger); // knife, then the grenade
    // Copies the last firearm's slot into the pending return. Equipping the knife did not
    // overwrite that slot, and taking the return empties the pending one.
    slot.RememberForSwitch();
    EXPECT_EQ(slot.TakeThrowReturn(), Slot::Equip2SniperSlot) << "back to the firearm, not the knife";
    EXPECT_EQ(slot.TakeThrowReturn(), std::nullopt);

    slot.RememberForSwitch();
    slot.Reset(); // the next life's weapons
    // Remembering again after Reset shows that the last firearm is forgotten too, not just the
    // pending return; otherwise this call would bring the old slot back.
    slot.RememberForSwitch();
    EXPECT_EQ(slot.TakeThrowReturn(), std::nullopt) << "no firearm of an earlier life is returned to";
}

TEST(WeaponReturnSlotTest, OnlyTheBombsAttackEndReturnsAndOnlyOnce) {
    WeaponReturnSlot slot;
    slot.FirearmEquipped(Slot::Equip2MainSlot);
    slot.MeleeEquipped(FPSMeleeWeaponType::Dagger);
    slot.RememberForSwitch();
    // A refused request does not use up the remembered slot, which is why the third request still
    // gets the main slot.
    EXPECT_EQ(slot.TakeBombReturn(true), std::nullopt) << "a knife's attack end does not switch";
    slot.MeleeEquipped(FPSMeleeWeaponType::C4);
    EXPECT_EQ(slot.TakeBombReturn(false), std::nullopt) << "the bomb is not in hand";
    EXPECT_EQ(slot.TakeBombReturn(true), Slot::Equip2MainSlot);
    EXPECT_EQ(slot.TakeBombReturn(true), std::nullopt);
    // The bomb and the throw share one pending slot, so taking it for the bomb leaves nothing for
    // a later throw.
    EXPECT_EQ(slot.ThrowLastSlot(), Slot::UnEquip);
}

TEST(WeaponReturnSlotTest, LeavingTheGatlingRestoresTheLoadoutHeldBeforeMounting) {
    GatlingSeat seat;
    const std::vector<Gun> loadout{Gun::AK47, Gun::AWP, Gun::Remington_870};
    seat.RememberGunInHand(Gun::AWP);
    // The gatling takes the first place in the list, not that of the AWP in hand, so Leave has to
    // restore the AK47.
    std::vector<Gun> mounted = seat.Mount(loadout, Gun::Changeless_Gatling);
    EXPECT_EQ(mounted, (std::vector<Gun>{Gun::Changeless_Gatling, Gun::AWP, Gun::Remington_870}));
    seat.RememberGunInHand(Gun::Changeless_Gatling); // the seat's trigger fires again while seated
    EXPECT_EQ(seat.LastShooterWeaponType(), Gun::AWP);
    EXPECT_EQ(seat.Leave(mounted), loadout);
    EXPECT_FALSE(seat.IsMounted());
    EXPECT_EQ(seat.Leave(loadout), loadout) << "leaving twice changes nothing";
}

TEST(WeaponReturnSlotTest, TheRocketBlastSparesAlliesAndDamagesEachObjectOnce) {
    BlastReach blast({"Enemy", "EnemyHead"}, {"Player"});
    int enemy = 0;
    int ally = 0;
    int self = 0;
    EXPECT_TRUE(blast.Admit(&enemy, "Enemy"));
    // "EnemyHead" is an admitted name, so the refusal comes from the object's address, already
    // recorded by the first call. Clear forgets the addresses, and the same enemy can be hit by
    // the next blast.
    EXPECT_FALSE(blast.Admit(&enemy, "EnemyHead")) << "a second collider of one object";
    // "Ally" is in neither list, so a name has to be listed as a target to be admitted.
    EXPECT_FALSE(blast.Admit(&ally, "Ally"));
    EXPECT_FALSE(blast.Admit(&self, "Player"));
    blast.Clear();
    EXPECT_TRUE(blast.Admit(&enemy, "Enemy"));
}

} // namespace
} // namespace game
