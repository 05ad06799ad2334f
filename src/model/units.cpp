// Feet and inches.
#include "model/units.h"

#include "model/arithmetic.h"
#include "model/number_text.h"

FeetInches split_feet_inches(float length_feet) {
    FeetInches split;
    split.feet = floor_int(length_feet);
    const float fraction = store(static_cast<Real>(length_feet) - split.feet);
    split.inches = store(static_cast<Real>(fraction) * 1200 / 100);
    return split;
}

FeetInches split_feet_whole_inches(float length_feet) {
    FeetInches split = split_feet_inches(length_feet);
    split.inches = floor_int(split.inches);
    return split;
}

FeetInches split_inches(float length_inches) {
    return split_feet_inches(store(checked_divide(length_inches, 12.0f)));
}

float round_hundredths(float x) {
    const Real scaled = floor_int(static_cast<Real>(x) * 100 + 0.5f);
    return store(checked_divide(scaled, 100));
}
