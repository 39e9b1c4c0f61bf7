#pragma once

#include "core/form_draft.h"

#include <QJsonObject>
#include <QObject>
#include <QPointer>

class QWidget;

namespace orvo {

// Keeps what a person typed or chose in a form's named fields (text fields, longer texts,
// drop-downs, ticks) in the form's draft as it changes, and fills the fields again from it. Fields
// without a name, hidden-character fields (passwords) and read-only ones are left alone: a draft
// never holds a secret. Only what differs from the form as it opened is kept; a form back at
// that state keeps nothing.
class FieldsDraft : public QObject {
    Q_OBJECT
public:
    // Watches the fields inside `form` as they are now (their values are the form's start).
    FieldsDraft(QWidget* form, FormDraft draft);

    // Fills the fields from the kept draft; true when something was filled.
    bool restore();
    // Back to the start, the draft cleared.
    void discard();
    // The form was sent: the draft is cleared and nothing more is kept.
    void finish();

    // What is kept now: each changed field's value by its name.
    QJsonObject snapshot() const;

private:
    void keep();
    QJsonObject values() const;
    void apply(const QJsonObject& values);

    QPointer<QWidget> form_;
    FormDraft draft_;
    QJsonObject start_;
    bool applying_ = false;
    bool finished_ = false;
};

}  // namespace orvo
