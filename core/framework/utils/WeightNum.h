#pragma once

#include <cstdint>
#include <stdexcept>
#include <utility>
#include <vector>

#include "platform/engine/math/Random.h"

namespace game {

// A picker over a list of choices: weighted random (shared generator) or round robin.
// Holds its own copies of the lists given to InitData.
template <class T> class WeightNum {
public:
    std::vector<T> Data;
    std::vector<float> Weights; // one per choice, same order
    int32_t Length = 0;         // number of weights
    int32_t Total = 0;          // sum of the weights, each truncated toward zero first
    int32_t normalIndex = 0;    // round-robin position

    WeightNum() = default;

    void InitData(std::vector<T> datas, std::vector<float> weights) {
        Data = std::move(datas);
        Weights = std::move(weights);
        Length = static_cast<int32_t>(Weights.size());
        Total = TotalOf(Weights);
        normalIndex = 0;
    }

    // weightRandom: r uniform in [0, Total], the first choice whose running weight sum reaches r.
    // Otherwise the next choice in round-robin order. Throws std::out_of_range on empty lists.
    T GetData(bool weightRandom) {
        if (Data.empty()) {
            throw std::out_of_range("WeightNum.GetData: no choices");
        }
        if (weightRandom) {
            if (Weights.empty()) {
                throw std::out_of_range("WeightNum.GetData: no weights");
            }
            float r = engine::Random::Range(0.0f, static_cast<float>(Total));
            return Data.at(static_cast<size_t>(IndexForDraw(r)));
        }
        auto count = static_cast<int32_t>(Data.size());
        T choice = Data[static_cast<size_t>(normalIndex % count)];
        ++normalIndex;
        return choice;
    }

    // The index of the first weight whose running sum is at least r; 0 when none reaches it.
    int32_t IndexForDraw(float r) const { return IndexForDraw(Weights, r); }

    // The same rules over a list held elsewhere, so a caller keeping its own lists draws without
    // copying them.
    static int32_t TotalOf(const std::vector<float>& weights) {
        int32_t total = 0;
        for (float w : weights) {
            total += static_cast<int32_t>(w);
        }
        return total;
    }
    static int32_t IndexForDraw(const std::vector<float>& weights, float r) {
        float sum = 0.0f;
        for (size_t i = 0; i < weights.size(); ++i) {
            sum += weights[i];
            if (sum >= r) {
                return static_cast<int32_t>(i);
            }
        }
        return 0;
    }
};

} // namespace game
