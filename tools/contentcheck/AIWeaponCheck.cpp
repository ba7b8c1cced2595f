/*
 * Builds the weapon, bullet, blast and grenade templates of the asset catalogue off-scene and asks
 * each result for the component the game expects on it. CheckAIWeapons goes from the weapon types
 * to their catalogue entries, and its checker turns an entry into a built object, or into a null
 * that ends the check of that template. Findings are appended to the caller's list, with the
 * catalogue as their file and the JSON path of the entry as their place.
 */
#include "tools/contentcheck/AIWeaponCheck.h"

#include <algorithm>
#include <optional>

#include "actors/aiweapons/AIBomBullet.h"
#include "actors/aiweapons/AIGrenadeBullet.h"
#include "actors/aiweapons/AIMeleeWeapon.h"
#include "actors/aiweapons/AIShooterBullet.h"
#include "actors/aiweapons/AIShooterWeapon.h"
#include "data/preload/PreCreatedInfo.h"
#include "platform/engine/core/Lifecycle.h"
#include "platform/engine/physics/Rigidbody.h"
#include "platform/engine/scenedoc/TemplateDocument.h"
#include "tools/contentcheck/OffSceneBuild.h"

namespace game::tools {

namespace {

namespace fs = std::filesystem;

constexpr const char* CatalogueFile = "LocalData/Data/PreCreatedInfo.json";

struct AIWeaponChecker {
    fs::path root;
    std::vector<ContentIssue>& errors;
    OffSceneBuild built; // every template built for the check, taken apart at its end

    void Error(const std::string& path, const std::string& message) {
        errors.push_back({CatalogueFile, path, message});
    }

    // The template built off-scene, or null: missing (reported here) or not building (reported by
    // the document check).
    engine::Ref<engine::GameObject> Build(const std::string& path, const TemplateRef& ref) {
        const std::string& name = ref.path;
        const fs::path file = root / "templates" / (name + ".json");
        std::error_code error;
        // The overload with an error code does not throw, so a path that cannot be examined counts
        // as a missing document instead of ending the whole check.
        if (!fs::is_regular_file(file, error)) {
            Error(path, "no template document \"templates/" + name + ".json\"");
            return nullptr;
        }
        try {
            const engine::SceneObjectSpec spec = engine::TemplateDocument::ReadFile(file, root / "templates");
            // The scope opens before the build and closes on return, after Keep has taken the
            // object, so the whole build runs inside it.
            engine::Lifecycle::TemplateScope offScene;
            return built.Keep(engine::TemplateDocument::Build(spec, file.string()));
        } catch (const engine::SceneDocumentError&) {
            return nullptr;
        }
    }

    template <class T> void Expect(const std::string& path, const TemplateRef& name, const char* component) {
        // The local hides the member `built`, which keeps hold of the object through Keep. A null
        // passes without a message here, because its cause is reported elsewhere.
        engine::Ref<engine::GameObject> built = Build(path, name);
        if (built && !built->GetComponent<T>()) {
            Error(path, "template \"" + name.path + "\" has no " + component);
        }
    }

    void CheckModel(const std::string& path, const PreCreatedAIWeapon& entry) {
        engine::Ref<engine::GameObject> built = Build(path, entry.weaponPrefab);
        if (!built) {
            return;
        }
        // The type list decides which class the template must hold. For a type outside
        // AIFirearmTypes only the presence of the melee component is checked, as no type is
        // compared there.
        const bool firearm =
            std::find(AIFirearmTypes.begin(), AIFirearmTypes.end(), entry.type) != AIFirearmTypes.end();
        if (!firearm) {
            if (!built->GetComponent<AIMeleeWeapon>()) {
                Error(path, "template \"" + entry.weaponPrefab.path + "\" has no AIMeleeWeapon");
            }
            return;
        }
        engine::Ref<AIShooterWeapon> gun = built->GetComponent<AIShooterWeapon>();
        if (!gun) {
            Error(path, "template \"" + entry.weaponPrefab.path + "\" has no AIShooterWeapon");
        } else if (gun->weaponType != entry.type) {
            Error(path, "template \"" + entry.weaponPrefab.path + "\" holds weapon type " +
                            EnumName(gun->weaponType) + ", not " + EnumName(entry.type));
        }
    }
};

} // namespace

void CheckAIWeapons(const fs::path& contentRoot, const std::set<std::string>& botWeaponTypes,
                    const PreCreatedInfo& catalogue, std::vector<ContentIssue>& errors) {
    AIWeaponChecker checker{contentRoot, errors, {}};
    const std::vector<PreCreatedAIWeapon>& models = catalogue.commonAssets.AIWeaponList;
    for (const std::string& type : botWeaponTypes) {
        // The table gives its types as text, so the model's enum value is compared by name. With
        // two entries of one type, the first is the one checked.
        auto entry = std::find_if(models.begin(), models.end(), [&](const PreCreatedAIWeapon& model) {
            return EnumName(model.type) == type;
        });
        if (entry == models.end()) {
            checker.Error("/commonAssets/AIWeaponList", "no weapon model of the BotWeapons type " + type);
            continue;
        }
        // The distance from the start is the entry's index in the JSON list: the third model gives
        // "/commonAssets/AIWeaponList/2/weaponPrefab".
        const auto index = std::to_string(entry - models.begin());
        checker.CheckModel("/commonAssets/AIWeaponList/" + index + "/weaponPrefab", *entry);
    }
    const PreCreatedCommonAssets& common = catalogue.commonAssets;
    checker.Expect<AIBomBullet>("/commonAssets/AIBulletBom/prefab", common.AIBulletBom.prefab, "AIBomBullet");
    for (const auto& [path, grenade] :
         {std::pair{"/commonAssets/AIBulletGrenadeT/prefab", &common.AIBulletGrenadeT},
          std::pair{"/commonAssets/AIBulletGrenadeVB/prefab", &common.AIBulletGrenadeVB}}) {
        // A grenade template needs both components, and each Expect builds the template afresh.
        checker.Expect<AIGrenadeBullet>(path, grenade->prefab, "AIGrenadeBullet");
        checker.Expect<engine::Rigidbody>(path, grenade->prefab, "Rigidbody");
    }
    checker.Expect<AIShooterBullet>("/commonAssets/AIBulletShooter/prefab",
                                    catalogue.commonAssets.AIBulletShooter.prefab, "AIShooterBullet");
}

} // namespace game::tools
