#pragma once

#include <QJsonObject>
#include <QString>
#include <optional>

namespace orvo {

// What a person typed into a form, kept on this machine while the form is open, so that neither
// Esc, the back arrow, another page nor the session's end loses it: the form offers it back the
// next time it opens for the same user. One entry per form, user and subject (a ticket, a
// person), in the draft store (14 days at most); another user never sees it. A form keeps what
// it shows and never a secret. Without a user nothing is kept. Failures of the preferences are
// logged and otherwise ignored: a draft never stops the form.
class FormDraft {
public:
    FormDraft() = default;
    // `form`: the form's name; `userId`: whose draft (empty: none is kept); `subject`: what the
    // form is about (empty: the form's only one).
    FormDraft(const QString& form, const QString& userId, const QString& subject = {});

    bool isValid() const { return !key_.isEmpty(); }
    QString key() const { return key_; }

    std::optional<QJsonObject> read() const;
    // Keeps `data`, replacing what was kept; an empty object clears it.
    void keep(const QJsonObject& data) const;
    void clear() const;

private:
    QString key_;
};

}  // namespace orvo
