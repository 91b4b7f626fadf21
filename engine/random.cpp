#include "engine/random.h"

#include <chrono>
#include <cstdint>

namespace tovrek {

void ClockRandom::reseed()
{
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    const auto ticks = static_cast<std::uint64_t>(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count());
    const auto steady = static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    // The steady clock is turned around so that its fast-changing low bits land on the wall
    // clock's slow high ones.
    m_state = ticks ^ ((steady << 32) | (steady >> 32));
}

float ClockRandom::next()
{
    m_state += 0x9E3779B97F4A7C15u;
    std::uint64_t z = m_state;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9u;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBu;
    z ^= z >> 31;
    return unitFloat(static_cast<std::uint32_t>(z >> 32));
}

float unitFloat(std::uint32_t bits)
{
    return static_cast<float>(bits >> 8) * 0x1p-24f;
}

}  // namespace tovrek
