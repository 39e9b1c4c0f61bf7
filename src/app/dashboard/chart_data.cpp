#include "dashboard/chart_data.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace orvo::chart_data {

QList<int> percentShares(const QList<int>& counts)
{
    QList<double> asNumbers;
    asNumbers.reserve(counts.size());
    for (int c : counts)
        asNumbers.append(c);
    return percentShares(asNumbers);
}

QList<int> percentShares(const QList<double>& counts)
{
    QList<int> shares(counts.size(), 0);
    double sum = 0;
    for (double c : counts)
        sum += std::isfinite(c) ? std::max(0.0, c) : 0.0;
    // Also true for counts whose sum overflows to infinity; the shares then stay 0.
    if (!(sum > 0) || !std::isfinite(sum))
        return shares;
    // A share is at most 100: within an int whatever the counts.
    for (qsizetype i = 0; i < counts.size(); ++i) {
        const double c = std::isfinite(counts.at(i)) ? std::max(0.0, counts.at(i)) : 0.0;
        shares[i] = int(std::round(c / sum * 100.0));  // the ratio first: 100 times a huge count is no number
    }
    return shares;
}

namespace {

constexpr double kLargest = std::numeric_limits<double>::max();
constexpr int kMostLines = 12;

// A value held to 1 .. the largest finite double (NaN counts as 1).
double bounded(double v)
{
    return v >= 1 ? std::min(v, kLargest) : 1.0;
}

}  // namespace

double axisStep(double maxValue)
{
    const double quarter = bounded(maxValue) / 4;
    for (int step : {1, 2, 5, 10, 20, 25, 50, 100, 200, 500})
        if (step >= quarter)
            return step;
    // Starts at or below quarter and climbs: for 3000, quarter is 750, so 100, 200 and 500 fail
    // and 1000 is returned.
    double power = std::pow(10.0, std::floor(std::log10(quarter)));
    for (;; power *= 10)
        for (double factor : {1.0, 2.0, 5.0})
            if (factor * power >= quarter)
                return factor * power;
}

double axisTop(double maxValue, double step)
{
    if (!(step > 0))
        return bounded(maxValue);
    return std::min(kLargest, std::max(step, std::ceil(bounded(maxValue) / step) * step));
}

QList<double> gridValues(double step, double top)
{
    top = bounded(top);
    // A top of 100 with step 5 would need 20 steps, so the step becomes 25.
    if (!(step > 0) || !std::isfinite(step) || top / step > kMostLines)
        step = axisStep(top);
    QList<double> values;
    for (int i = 0; i <= kMostLines; ++i) {
        const double v = i * step;
        // The tolerance keeps the top line when i * step lands a rounding error above top.
        if (!std::isfinite(v) || (v > top && v - top > step * 1e-9)) break;
        values.append(v);
    }
    return values;
}

}  // namespace orvo::chart_data
