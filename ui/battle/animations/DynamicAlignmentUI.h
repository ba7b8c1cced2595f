#pragma once

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/FieldList.h"
#include "platform/engine/math/Vector2.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace game {

enum class DynamicAlignType : int32_t {
    Horizontal = 0,
    Vertical = 1,
    CenterHorizontal = 2,
    CenterVertical = 3
};
enum class PivotType : int32_t { Left = 0, Center = 1, Right = 2 };

// On each child of a DynamicAlignmentUI: tells the container when the child is shown or hidden.
class DynamicAlignItem : public engine::Behaviour {
public:
    int32_t ReOrderID = 0; // authored sort key
    std::function<void(int32_t)> changeStateEvt;
    int32_t index = 0;
    bool isActive = false;

    static constexpr auto Fields() {
        return std::tuple{engine::Field<&DynamicAlignItem::ReOrderID>("ReOrderID")};
    }

    void OnEnable() override { Tell(); }
    void OnDisable() override { Tell(); }

private:
    void Tell() const {
        if (changeStateEvt) {
            changeStateEvt(index);
        }
    }
};

// A row or column that lines up its visible listed children from a pivot (left, centre, right
// of its rectangle; top, centre, bottom for a column), `cellSize` wide with `space` between them
// (or spread over the whole rectangle). A listed child that is shown or hidden realigns it at once;
// hidden children leave no gap. Only `Vertical` is a column.
class DynamicAlignmentUI : public engine::Behaviour {
public:
    float cellSize = 100.0f;
    float padding = 0.0f;
    float space = 5.0f;
    DynamicAlignType alignType = DynamicAlignType::Horizontal;
    PivotType pivotType = PivotType::Left;
    bool isFullAllRect = false;
    std::vector<engine::Ref<DynamicAlignItem>> list;

    static constexpr auto Fields() {
        using T = DynamicAlignmentUI;
        return std::tuple{engine::Field<&T::cellSize>("cellSize"),
                          engine::Field<&T::padding>("padding"),
                          engine::Field<&T::space>("space"),
                          engine::Field<&T::alignType>("alignType"),
                          engine::Field<&T::pivotType>("pivotType"),
                          engine::Field<&T::isFullAllRect>("isFullAllRect"),
                          engine::Field<&T::list, engine::FieldUse::RunTime>("list")};
    }

    // Lists `child` (its item component taken or added): at `insertIndex` when 0 < insertIndex <
    // count, else at the end; realigns when `align`.
    void AddChild(const engine::Ref<engine::GameObject>& child, int32_t insertIndex, bool align);
    void RemoveChild(const engine::Ref<engine::GameObject>& child, bool align);
    // Places the listed children whose objects are active, in list order (only while active).
    void Realign(int32_t changedIndex = 0);
    // Sorts the list by ReOrderID.
    void ReOrderList();

    // The anchored position of the k-th of n shown children.
    engine::Vector2 GetItemPos(int32_t k, int32_t n) const;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void RemapReferences(const engine::CloneMap& map) override;

private:
    bool isVertical() const { return alignType == DynamicAlignType::Vertical; }
    engine::Vector2 FirstPos() const;
    engine::Vector2 Size() const;
    void Hook(DynamicAlignItem& item, int32_t at);

    engine::Vector2 firstPos;
};

} // namespace game
