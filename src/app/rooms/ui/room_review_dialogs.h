#pragma once

#include <QDate>
#include <QString>
#include <QTime>
#include <QCoro/QCoroTask>

#include <optional>

class QWidget;

namespace orvo {

// The dialogs of a room booking's review actions. Each is modal over the window of `context` and
// completes with what was confirmed, or nothing when it was cancelled or dismissed.
namespace room_dialogs {

// A reviewer's request (to edit, or for a new time): a title, a text and an optional message,
// returned exactly as typed.
QCoro::Task<std::optional<QString>> askMessage(QWidget* context, QString title, QString text, QString hint,
                                               QString confirmLabel);

// The requester's edit: the purpose and the attendees as typed.
struct EditAnswer {
    QString purpose;
    QString attendees;
};
QCoro::Task<std::optional<EditAnswer>> askEdit(QWidget* context, QString purpose, int attendees);

// A reason (cancellation): the field stops at `max` characters; the confirm button is enabled as
// the reason rule (bookings/reason_rules.h) says. Returns the trimmed text.
struct ReasonRequest {
    QString title;
    QString message;
    QString fieldLabel;
    QString hint;
    int max = 500;
    bool required = false;
    QString confirmLabel;
};
QCoro::Task<std::optional<QString>> askReason(QWidget* context, ReasonRequest request);

// A day from `first` to `last`, opening on `initial`.
QCoro::Task<std::optional<QDate>> pickDate(QWidget* context, QDate first, QDate last, QDate initial);
// A time of day, opening on `initial`.
QCoro::Task<std::optional<QTime>> pickTime(QWidget* context, QString title, QTime initial);

}  // namespace room_dialogs
}  // namespace orvo
