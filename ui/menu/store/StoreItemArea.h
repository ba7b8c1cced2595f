#pragma once

#include "core/framework/pool/PoolManager.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/FieldList.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/ui/RectTransform.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace game {

// A section of the store: a header, then its items in rows of `columns` under `container`. The
// items are copies of `itemPrefab` (an inactive child kept as the pattern) from the pool, made
// each time the section is enabled (so each opening lists the rows of that moment) and given
// back when it is disabled. Item has Dispose().
template <class Item> class StoreItemArea : public engine::Behaviour {
public:
    // authored
    engine::Ref<engine::RectTransform> container;
    engine::Ref<engine::GameObject> itemPrefab;
    int32_t columns = 4;
    engine::Vector2 cellSize{280.0f, 200.0f};
    engine::Vector2 spacing{16.0f, 16.0f};
    float headerHeight = 72.0f; // above the first row

    std::vector<engine::Ref<Item>> itemList;

    // The section's height in canvas units for its items.
    float Height() const {
        const int32_t count = static_cast<int32_t>(itemList.size());
        const int32_t rows = (count + std::max(columns, 1) - 1) / std::max(columns, 1);
        return headerHeight + static_cast<float>(rows) * (cellSize.y + spacing.y);
    }

    void OnDisable() override {
        for (const engine::Ref<Item>& item : itemList) {
            if (item) {
                item->Dispose();
            }
        }
        itemList.clear();
    }

    template <class S> static constexpr auto AreaFields() {
        using engine::Field;
        return std::tuple{Field<&S::container>("container"), Field<&S::itemPrefab>("itemPrefab"),
                          Field<&S::columns>("columns"),     Field<&S::cellSize>("cellSize"),
                          Field<&S::spacing>("spacing"),     Field<&S::headerHeight>("headerHeight")};
    }

protected:
    // The next item, placed in its cell under the container; null without a pattern.
    engine::Ref<Item> SpawnItem() {
        if (!itemPrefab || !container) {
            return nullptr;
        }
        engine::Ref<engine::GameObject> copy = PoolManager::SpawnObject(itemPrefab);
        engine::Ref<Item> item = copy->GetComponent<Item>();
        if (!item) {
            PoolManager::ReleaseObject(copy, true);
            return nullptr;
        }
        const int32_t index = static_cast<int32_t>(itemList.size());
        const int32_t perRow = std::max(columns, 1);
        engine::Ref<engine::RectTransform> rect = engine::RectTransform::Of(copy);
        rect->SetParent(container, false);
        rect->SetAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
        rect->SetPivot({0.0f, 1.0f});
        rect->SetSizeDelta(cellSize);
        rect->SetAnchoredPosition(
            {static_cast<float>(index % perRow) * (cellSize.x + spacing.x),
             -headerHeight - static_cast<float>(index / perRow) * (cellSize.y + spacing.y)});
        rect->SetLocalScale({1.0f, 1.0f, 1.0f});
        itemList.push_back(item);
        return item;
    }
};

} // namespace game
