#include "dashboard/chart_data.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace orvo::chart_data {

QList<int> percentShares(const QList<int>& counts)
{
    QList<int> shares(counts.size(), 0);
    qint64 sum = 0;
    for (int c : counts)
        sum += std::max(0, c);
    if (sum == 0)
        return shares;
    QList<qint64> remainders(counts.size(), 0);
    int given = 0;
    for (qsizetype i = 0; i < counts.size(); ++i) {
        const qint64 scaled = qint64(std::max(0, counts.at(i))) * 100;
        shares[i] = int(scaled / sum);
        remainders[i] = scaled % sum;
        given += shares.at(i);
    }
    QList<qsizetype> order(counts.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](qsizetype a, qsizetype b) { return remainders.at(a) > remainders.at(b); });
    for (qsizetype k = 0; given < 100 && k < order.size(); ++k, ++given)
        ++shares[order.at(k)];
    return shares;
}

int axisStep(double maxValue)
{
    const double m = std::max(1.0, maxValue);
    for (int step : {1, 2, 5, 10, 20, 25, 50, 100, 200, 500})
        if (step >= m / 4)
            return step;
    return 1000;
}

double axisTop(double maxValue, double step)
{
    if (step <= 0)
        return std::max(1.0, maxValue);
    return std::max(step, std::ceil(maxValue / step) * step);
}

}  // namespace orvo::chart_data
