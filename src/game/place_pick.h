#pragma once

namespace nalle {

// The random pick: integerPart(r * count + 1) in single precision, kept within 1..count.
// A generator value at or just below 1 must never pick a record past the table's end.
float pickPlace(float r, float count);

}  // namespace nalle
