/*
 * Builds the fixed texts of some failures and answers questions about a caught one: was it
 * cancelled, may its write have been performed, what text does it show. The std::exception_ptr
 * forms rethrow what they hold to reach the exception, then hand it to the forms that take a
 * reference.
 */
#include "core/api_errors.h"

#include "core/http_client_factory.h"
#include "core/l10n/l10n.h"

namespace orvo {

UnauthorizedException::UnauthorizedException() : AppError(tr(QStringLiteral("Unauthorized"))) {}

TimeoutException::TimeoutException(int seconds, bool write)
    : AppError(write ? QStringLiteral("TimeoutException after %1 s: the write did not complete (%2)").arg(seconds).arg(QLatin1String(kLateWrite))
                     : QStringLiteral("TimeoutException after %1 s: the request did not complete (timed out)").arg(seconds))
{
}

CancelledException::CancelledException() : AppError(QStringLiteral("CancelledException: the request was cancelled")) {}

bool isCancellation(const std::exception& error) { return dynamic_cast<const CancelledException*>(&error) != nullptr; }

bool replyLost(const std::exception& error)
{
    // The text is not looked at, so a read's time-out counts too; ask only about writes.
    if (dynamic_cast<const TimeoutException*>(&error)) return true;
    auto* network = dynamic_cast<const NetworkException*>(&error);
    return network && network->text().contains(QLatin1String(kUnconfirmedWrite));
}

namespace {

// `test` of the std::exception `failure` holds (false for none and for what is no std::exception).
bool failureIs(const std::exception_ptr& failure, bool (*test)(const std::exception&))
{
    // Rethrowing an empty pointer is undefined behaviour, so this test has to come first.
    if (!failure) return false;
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& e) {
        return test(e);
    } catch (...) {
    }
    return false;
}

}  // namespace

// The parameter type of failureIs() picks the overload taking a reference, so this does not call
// itself.
bool replyLost(const std::exception_ptr& failure) { return failureIs(failure, &replyLost); }

bool isCancellation(const std::exception_ptr& failure) { return failureIs(failure, &isCancellation); }

QString errorText(const std::exception& error)
{
    // Takes the stored QString directly; other exceptions offer only what(), read as UTF-8.
    if (auto* app = dynamic_cast<const AppError*>(&error)) return app->text();
    return QString::fromUtf8(error.what());
}

QString errorText(const std::exception_ptr& error)
{
    if (!error) return {};
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return errorText(e);
    } catch (...) {
        return QStringLiteral("Unknown exception");
    }
}

}  // namespace orvo
