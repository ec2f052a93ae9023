/*
 * Scales a random fraction to a record number: 0.5 of 62 gives 32.
 */
#include "place_pick.h"

#include "random.h"

namespace nalle {

float pickPlace(float r, float count)
{
    const float pick = integerPart(r * count + 1.0f);
    if (pick > count) return count;
    if (pick < 1.0f) return 1.0f;
    return pick;
}

}  // namespace nalle
