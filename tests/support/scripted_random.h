#pragma once
// A random source that hands out the numbers a test asks for.

#include <deque>

#include "engine/random.h"

namespace tovrek::testing {

class ScriptedRandom : public RandomSource {
public:
    std::deque<float> values;  // handed out in order; `fallback` once they run out
    float fallback = 0;
    int reseeds = 0;
    void reseed() override { ++reseeds; }
    float next() override
    {
        if (values.empty())
            return fallback;
        const float r = values.front();
        values.pop_front();
        return r;
    }
};

}  // namespace tovrek::testing
