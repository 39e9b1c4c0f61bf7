/*
 * Ties one form's draft to the draft store: the constructor fixes the key, and reading, keeping
 * and clearing do nothing while it is empty. Standard exceptions from the store are logged here
 * and go no further.
 */
#include "core/form_draft.h"

#include "core/draft_store.h"
#include "core/json_body.h"

#include <QDebug>

namespace orvo {

FormDraft::FormDraft(const QString& form, const QString& userId, const QString& subject)
{
    // Returning early leaves key_ empty, which isValid() reports as no draft. Otherwise "ticket",
    // "7" and "42" give "ticket:7:42".
    if (userId.isEmpty() || form.isEmpty()) return;
    key_ = form + QLatin1Char(':') + userId;
    if (!subject.isEmpty()) key_ += QLatin1Char(':') + subject;
}

std::optional<QJsonObject> FormDraft::read() const
{
    if (!isValid()) return std::nullopt;
    try {
        return DraftStore::read(key_);
    } catch (const std::exception& e) {
        qWarning().noquote() << "[draft] read failed:" << e.what();
    }
    return std::nullopt;
}

void FormDraft::keep(const QJsonObject& data) const
{
    if (!isValid()) return;
    // Removing the entry makes a later read() give none instead of an empty object.
    if (data.isEmpty()) {
        clear();
        return;
    }
    try {
        DraftStore::save(key_, JsonBody(data));
    } catch (const std::exception& e) {
        qWarning().noquote() << "[draft] save failed:" << e.what();
    }
}

void FormDraft::clear() const
{
    if (!isValid()) return;
    try {
        DraftStore::clear(key_);
    } catch (const std::exception& e) {
        qWarning().noquote() << "[draft] clear failed:" << e.what();
    }
}

}  // namespace orvo
