#pragma once

#include <QJsonObject>
#include <QString>
#include <QCoro/QCoroTask>

#include <exception>
#include <functional>

namespace orvo {

// What became of a write, as a person is told it: done, failed, or unsure (its answer was lost or
// late and a look-up could not tell; it may have been done).
enum class WriteOutcome { done, failed, unsure };

struct WriteResult {
    WriteOutcome outcome = WriteOutcome::done;
    // The write's own answer; empty when it was found done by the look-up.
    QJsonObject reply;
    // The write's failure (failed or unsure); null when done.
    std::exception_ptr failure;
    // For failed and unsure: the one sentence to show. Never calls failed what may have been done.
    QString message;

    bool done() const { return outcome == WriteOutcome::done; }
    bool failed() const { return outcome == WriteOutcome::failed; }
    bool unsure() const { return outcome == WriteOutcome::unsure; }
    // Whether the write's own answer came back (done, not found by the look-up).
    bool answered() const { return done() && !foundByLookUp; }
    bool foundByLookUp = false;
};

// How to find out whether a write whose answer was lost was done.
struct WriteCheck {
    // Reads the record again through the feature's GET endpoints: true when the write's effect is
    // there, false when it is not; throws when it cannot tell (the look-up fails as well). Empty:
    // no look-up is possible, and a lost answer leaves the write unsure.
    std::function<QCoro::Task<bool>()> lookUp;
    // A translated sentence telling where a person sees whether it was done ("Check the ticket's
    // status before changing it again."); shown with the unsure outcome.
    QString whereToCheck;
};

// How long a notice that a write may have been done stays on screen (where notices go by themselves).
inline constexpr int kUnsureWriteNoticeMs = 10000;

// Sends one write (once: nothing here ever sends it again) and settles its outcome:
// - its answer came: done, with the reply;
// - it failed with an answer, or before anything went out: failed, with errorMessage()'s sentence;
// - its answer was lost or late (replyLost()): the look-up decides (found: done; not found after a
//   connection that closed: failed, saying that it was not done; not found after a time-out:
//   unsure, as the server may still take it up); without a look-up, or when it throws: unsure,
//   saying that it may have been done and where to check.
// A write ended by its scope (the page left) is failed, as the page that would show it is gone.
// Never throws.
QCoro::Task<WriteResult> sendWrite(std::function<QCoro::Task<QJsonObject>()> write, WriteCheck check);

// Settles a write that has already failed with `failure` (see sendWrite).
QCoro::Task<WriteResult> settleWrite(std::exception_ptr failure, WriteCheck check);

// The sentence of an unsure write: it may have been saved, and `whereToCheck` (empty: a general
// "check before trying again").
QString unsureWriteMessage(const QString& whereToCheck);
// The sentence of a write whose answer was lost and whose look-up found it not done.
QString lostWriteNotDoneMessage();

}  // namespace orvo
