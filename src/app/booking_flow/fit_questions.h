#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace orvo {

// One of the five questions of the fit assessment: the answer's key on the wire, the dimension's
// short label, the question, its hint and the texts of its options by value 1 to 5 (all in the
// current language), and its icon (a material icon name).
struct FitQuestion {
    QString key;
    QString (*label)();
    QString (*question)();
    QString (*hint)();
    QStringList (*options)();  // five texts, option value i + 1 at index i
    QString icon;

    // problem, sponsorship, ambiguity, timing, openness, in that order.
    static const QList<FitQuestion>& all();
    static constexpr int kCount = 5;
    static constexpr int kMaxValue = 5;
    // The translated label of the question whose key is `dimension`; `dimension` itself when no
    // question has that key.
    static QString labelOf(const QString& dimension);
    // The coaching tip the client gives for `dimension` in place of the backend's; `fallback`
    // (looked up in the text table) for a dimension without one.
    static QString coachingTip(const QString& dimension, const QString& fallback);
};

}  // namespace orvo
