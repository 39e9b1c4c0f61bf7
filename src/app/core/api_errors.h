#pragma once

#include <QString>
#include <exception>
#include <string>

namespace orvo {

// Base of every failure the application raises itself. Its text form is what screens show and
// what the error routines classify by phrase.
class AppError : public std::exception {
public:
    explicit AppError(QString text) : text_(std::move(text)), utf8_(text_.toStdString()) {}
    const QString& text() const { return text_; }
    const char* what() const noexcept override { return utf8_.c_str(); }

private:
    QString text_;
    std::string utf8_;
};

// The backend refused or failed a request; `message` is the backend's sentence or a translated fallback.
class ApiException : public AppError {
public:
    explicit ApiException(const QString& message, int status = 0) : AppError(message), status_(status) {}
    const QString& message() const { return text(); }
    // The reply's HTTP status when the backend answered with a failure; 0 for a reply that could
    // not be read.
    int status() const { return status_; }

private:
    int status_;
};

// A 401 that ended the session. Its text form is the translation of "Unauthorized".
class UnauthorizedException : public AppError {
public:
    UnauthorizedException();
};

// The request did not complete in time. Text form begins with "TimeoutException"; for a write
// (any verb but GET, HEAD and OPTIONS) it holds kLateWrite, as such a write may have been performed.
class TimeoutException : public AppError {
public:
    explicit TimeoutException(int seconds, bool write = false);
};

// The phrase in the text of a write's time-out.
inline constexpr char kLateWrite[] = "write timed out";

// The network layer failed (host lookup, refused or reset connection, an answer cut short, secure
// handshake, a redirect to another origin). Text forms begin with "SocketException",
// "HandshakeException" or "RedirectException" and name the kind in lower case.
class NetworkException : public AppError {
public:
    using AppError::AppError;
};

// The request was ended by its RequestScope (the page left, the person cancelled, the session
// ended). Text form begins with "CancelledException".
class CancelledException : public AppError {
public:
    CancelledException();
};

// Data that failed to parse. Text form begins with "FormatException".
class FormatException : public AppError {
public:
    explicit FormatException(const QString& detail) : AppError(QStringLiteral("FormatException: ") + detail) {}
};

// Whether `error` is a request ended by its scope.
bool isCancellation(const std::exception& error);
// The same for a failure caught as std::exception_ptr (false for none and for what is no std::exception).
bool isCancellation(const std::exception_ptr& failure);
// Whether a write that failed with `error` may still have been performed: its answer did not come
// whole (the connection closed after the write went out) or not in time.
bool replyLost(const std::exception& error);
// The same for a failure caught as std::exception_ptr (false for none and for what is no std::exception).
bool replyLost(const std::exception_ptr& failure);

// The text form of any failure caught as std::exception_ptr.
QString errorText(const std::exception_ptr& error);
QString errorText(const std::exception& error);

}  // namespace orvo
