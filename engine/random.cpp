#include "random.h"

#include <chrono>
#include <cstdint>

namespace tovrek {

void ClockRandom::Reseed()
{
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    const auto ticks = static_cast<std::uint64_t>(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count());
    const auto steady = static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    std::seed_seq seed{static_cast<std::uint32_t>(ticks), static_cast<std::uint32_t>(ticks >> 32),
                       static_cast<std::uint32_t>(steady), static_cast<std::uint32_t>(steady >> 32)};
    m_generator.seed(seed);
}

float ClockRandom::Next()
{
    return UnitFloat(static_cast<std::uint32_t>(m_generator()));
}

float UnitFloat(std::uint32_t bits)
{
    return static_cast<float>(bits >> 8) * 0x1p-24f;
}

}  // namespace tovrek
