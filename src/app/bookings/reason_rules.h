#pragma once

#include <QString>

namespace orvo {

// The rule of a written reason (cancelling a booking or a room booking): empty is allowed unless
// required; a typed reason has at least ten characters after trimming and stays within the
// maximum. Lengths count UTF-16 code units of the trimmed text.
struct ReasonRules {
    static constexpr int kMinLength = 10;
    int maxLength = 1000;
    bool required = false;

    struct Guidance {
        QString text;
        bool error = false;  // shown in red
    };

    bool isValid(const QString& typed) const;
    // The line under the field for what is typed.
    Guidance guidance(const QString& typed) const;
    // The counter at the right: trimmed length "/" maximum.
    QString counter(const QString& typed) const;
};

}  // namespace orvo
