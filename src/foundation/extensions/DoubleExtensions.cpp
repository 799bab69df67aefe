#include "foundation/extensions/DoubleExtensions.h"

#include <cmath>

namespace foundation::DoubleExtensions {

double StandardDeviation(const std::vector<double>& values) {
    if (values.empty()) return 0;
    const double n = static_cast<double>(values.size());
    double sum = 0;
    for (const double v : values) sum += v;
    const double mean = sum / n;
    double squares = 0;
    for (const double v : values) squares += (v - mean) * (v - mean);
    return std::sqrt(squares / n);
}

}  // namespace foundation::DoubleExtensions
