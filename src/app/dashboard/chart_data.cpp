#include "dashboard/chart_data.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace orvo::chart_data {

QList<int> percentShares(const QList<int>& counts)
{
    QList<int> shares(counts.size(), 0);
    qint64 sum = 0;
    for (int c : counts)
        sum += std::max(0, c);
    if (sum == 0)
        return shares;
    // Whole numbers only: x * 100 / sum rounded half up is (x * 200 + sum) / (2 * sum), and no
    // share of non-negative counts is below zero.
    for (qsizetype i = 0; i < counts.size(); ++i)
        shares[i] = int((qint64(std::max(0, counts.at(i))) * 200 + sum) / (2 * sum));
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
    if (!(step > 0) || !std::isfinite(step) || top / step > kMostLines)
        step = axisStep(top);
    QList<double> values;
    for (int i = 0; i <= kMostLines; ++i) {
        const double v = i * step;
        if (!std::isfinite(v) || (v > top && v - top > step * 1e-9)) break;
        values.append(v);
    }
    return values;
}

}  // namespace orvo::chart_data
