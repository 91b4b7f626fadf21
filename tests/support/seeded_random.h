#pragma once
// Tie-breaking numbers from a fixed seed, never re-seeded, so that a long run repeats exactly.

#include <cstdint>
#include <random>

#include "engine/random.h"

namespace tovrek::testing {

class SeededRandom : public RandomSource {
public:
    // With `ends`, one draw in eight is one of the two ends of [0, 1), where a wrong scaling would
    // pick a square past the last candidate.
    explicit SeededRandom(std::uint64_t seed, bool ends = false) : m_generator(seed), m_ends(ends) {}
    void reseed() override {}
    float next() override
    {
        if (m_ends) {
            switch (m_generator() % 16) {
            case 0:
                return 0.0f;
            case 1:
                return 1.0f - 1.0f / (1 << 24);  // the largest float below 1
            default:
                break;
            }
        }
        return unitFloat(static_cast<std::uint32_t>(m_generator() >> 32));
    }

private:
    std::mt19937_64 m_generator;
    bool m_ends;
};

}  // namespace tovrek::testing
