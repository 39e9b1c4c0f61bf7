#pragma once

#include <QString>
#include <optional>

namespace orvo {

// The corporate user name: the part of the corporate e-mail address before the at sign.
class CorporateUser {
public:
    static constexpr int kMaxLength = 64;
    static constexpr int kMinLength = 3;

    // Lower case, trimmed, cut at the first "@", then only a-z, 0-9, ".", "_" and "-" kept.
    static QString sanitize(const QString& text);
    // The error text (already translated) for a value, or nothing when it is valid.
    static std::optional<QString> validate(const std::optional<QString>& value);
    // What a field does on every edit: cut to 64 characters, then sanitized.
    static QString filterEdit(const QString& text);
    // Whether a cleaned name has the allowed shape (letters or digits at both ends).
    static bool hasValidShape(const QString& cleaned);
};

}  // namespace orvo
