#pragma once
// The random numbers that break ties between equally good squares, and the program's own source
// of them, re-seeded from the clock as the tour step asks.

#include <cstdint>

namespace tovrek {

class RandomSource {
public:
    virtual ~RandomSource() = default;
    // Called at the start of every step.
    virtual void reseed() = 0;
    // Uniform in [0, 1), never 1.
    virtual float next() = 0;
};

class ClockRandom final : public RandomSource {
public:
    // Seeds from the system clock's full resolution and the steady clock, so that two re-seeds a
    // millisecond (or a microsecond) apart start different sequences.
    void reseed() override;
    // 24 random bits scaled by 2^-24: every value is exact in single precision and below 1.
    float next() override;

private:
    // SplitMix64: its first output after a re-seed is already a full mix of the seed, and seeding
    // is a single store, so it suits a source that is re-seeded before every draw.
    std::uint64_t m_state = 0;
};

// 24 random bits as a float in [0, 1).
float unitFloat(std::uint32_t bits);

}  // namespace tovrek
