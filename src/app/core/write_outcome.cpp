#include "core/write_outcome.h"

#include "core/api_errors.h"
#include "core/error_message.h"
#include "core/l10n/l10n.h"

using namespace Qt::StringLiterals;

namespace orvo {
namespace {

WriteResult failedWith(std::exception_ptr failure, QString message)
{
    WriteResult result;
    result.outcome = WriteOutcome::failed;
    result.failure = std::move(failure);
    result.message = std::move(message);
    return result;
}

bool timedOut(const std::exception_ptr& failure)
{
    try {
        std::rethrow_exception(failure);
    } catch (const TimeoutException&) {
        return true;
    } catch (...) {
    }
    return false;
}

}  // namespace

QString unsureWriteMessage(const QString& whereToCheck)
{
    if (whereToCheck.isEmpty())
        return tr(u"The server's answer did not arrive, so this may have been saved. Check before trying again."_s);
    return trArgs(u"The server's answer did not arrive, so this may have been saved. %s"_s, {whereToCheck});
}

QString lostWriteNotDoneMessage()
{
    return tr(u"The server's answer did not arrive, and the change is not there: it was not saved. Try again."_s);
}

QCoro::Task<WriteResult> settleWrite(std::exception_ptr failure, WriteCheck check)
{
    if (!failure) co_return WriteResult{};
    if (!replyLost(failure)) co_return failedWith(failure, errorMessage(failure));
    if (check.lookUp) {
        bool found = false;
        bool told = false;
        try {
            found = co_await check.lookUp();
            told = true;
        } catch (...) {
        }
        if (told && found) {
            WriteResult result;
            result.foundByLookUp = true;
            co_return result;
        }
        // Not there after a connection that closed: it was not made. Not there after a time-out
        // says less: the request went out and the server may still take it up after the look-up
        // (a server that held it past the time limit), so it stays unsure.
        if (told && !timedOut(failure)) co_return failedWith(failure, lostWriteNotDoneMessage());
    }
    WriteResult result;
    result.outcome = WriteOutcome::unsure;
    result.failure = failure;
    result.message = unsureWriteMessage(check.whereToCheck);
    co_return result;
}

QCoro::Task<WriteResult> sendWrite(std::function<QCoro::Task<QJsonObject>()> write, WriteCheck check)
{
    std::exception_ptr failure;
    try {
        WriteResult result;
        result.reply = co_await write();
        co_return result;
    } catch (...) {
        failure = std::current_exception();
    }
    co_return co_await settleWrite(failure, std::move(check));
}

}  // namespace orvo
