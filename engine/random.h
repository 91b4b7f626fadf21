#pragma once
// The program's random source: re-seeded from the clock, as the tour step asks.

#include <random>

#include "tourview.h"

namespace tovrek {

class ClockRandom final : public RandomSource {
public:
    // Seeds from the system clock's full resolution, mixed through std::seed_seq, so that two
    // re-seeds a millisecond (or a microsecond) apart start different sequences.
    void Reseed() override;
    // 24 random bits scaled by 2^-24: every value is exact in single precision and below 1.
    float Next() override;

private:
    std::mt19937 m_generator;
};

// 24 random bits as a float in [0, 1).
float UnitFloat(std::uint32_t bits);

}  // namespace tovrek
