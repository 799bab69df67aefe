#pragma once
// Statistics over lists of doubles.
#include <vector>

namespace foundation::DoubleExtensions {

// Population standard deviation (dividing by n); 0 for an empty list.
double StandardDeviation(const std::vector<double>& values);

}  // namespace foundation::DoubleExtensions
