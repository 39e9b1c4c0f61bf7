#pragma once

#include "approvals/approval_area.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QMap>
#include <QString>
#include <QStringList>
#include <optional>

namespace orvo {

struct User;

// One area's work on one booking, as the sign-off panel holds it: the ticks, the field values
// (always trimmed), the notes, what the requester asked this area for and who signed.
struct SignOffState {
    QMap<QString, bool> items;    // a key stays with false once its tick is removed
    QMap<QString, QString> fields;
    QString notes;
    QJsonObject brief;            // "itens" (signal key to true) and "notas"
    QJsonArray signedBy;          // people of the area who signed ("id", "name")
    QJsonArray missing;           // people still to sign ("name")
    int total = 0;                // people who hold the area
    bool noHolder = false;        // nobody holds the area
    bool ready = false;           // the area's status is "READY"
    bool signedByMe = false;      // the signed-in user is among signedBy
    std::optional<QString> confirmedBy;
    std::optional<QString> requester;
};

// The sign-off rules of one area, as plain functions of the state; the panel renders from them.
namespace sign_off {

// The counted keys: every item of the area's groups in order, experiences left out.
QStringList countedKeys(ApprovalArea area);
int tickedCount(ApprovalArea area, const SignOffState& state);
// Every counted key ticked (true when the area counts none).
bool complete(ApprovalArea area, const SignOffState& state);
// Items, in order, that are neither experiences nor ticked.
QList<ChecklistItem> openItems(ApprovalArea area, const SignOffState& state);
// Required fields whose value is blank.
QList<ChecklistField> missingRequired(ApprovalArea area, const SignOffState& state);
bool canSignOff(ApprovalArea area, const SignOffState& state);
// Ticked counted keys over counted keys; 0 when the area counts none.
double progress(ApprovalArea area, const SignOffState& state);
// What blocks the sign-off, one line per reason; empty when nothing does.
QString missingSentence(ApprovalArea area, const SignOffState& state);

// Whether `user` may tick, fill, save and sign for `area` (an administrator for every area).
bool mayActFor(const std::optional<User>& user, ApprovalArea area);

// The key of one user's draft of one booking's area ("anon" without a user).
QString draftKey(const std::optional<QString>& userId, const QString& bookingId, ApprovalArea area);

// The state the backend keeps: the entry of `area` among the booking's entries (an empty entry
// when none matches). `userId` decides signedByMe.
SignOffState fromEntries(const QJsonArray& entries, ApprovalArea area, const std::optional<QString>& userId);

// What a draft stores and what the panel compares to decide whether there is unsaved work: every
// item of the area's table with its tick (so that an un-tick is kept too) and any other ticked
// key; every field of the table with its trimmed value (a cleared field kept as ""), and any other
// non-blank value; the trimmed notes.
QJsonObject snapshot(ApprovalArea area, const SignOffState& state);
// Applies a draft over the loaded state: each item it holds takes its tick, each field its value
// (a blank one clears the field), and its notes replace the notes. A draft of the older shape,
// which held ticks only, still adds its ticks.
void applyDraft(SignOffState& state, const QJsonObject& draft);
// Whether two snapshots are the same work.
bool sameWork(const QJsonObject& a, const QJsonObject& b);
// Someone else saved the area after the panel read it: `base` is the snapshot read, `mine` this
// person's work now and `theirs` the area as it stands. Each item, field and the notes keep this
// person's value where they changed it and take the area's value where they left it as read.
QJsonObject mergeOver(const QJsonObject& base, const QJsonObject& mine, const QJsonObject& theirs);

// The checklist the save sends: every item with its tick, the non-blank fields, the trimmed notes.
QJsonObject savedItems(const SignOffState& state);
QJsonObject savedFields(const SignOffState& state);

// A room field's value read back: the names split at ",", trimmed, blanks dropped.
QStringList roomsOf(const QString& value);
// The value with `room` removed when present, else appended at the end.
QString toggleRoom(const QString& value, const QString& room);

// The signers line under the checklist.
enum class SignersLine { none, nobodyHolds, segments };
SignersLine signersLine(const SignOffState& state);
// "All %s sign-offs are in." or "%s of %s signed · waiting on %s".
QString signersSentence(const SignOffState& state);
// Nobody left to sign: the area is ready or nobody is missing.
bool allSigned(const SignOffState& state);

}  // namespace sign_off
}  // namespace orvo
