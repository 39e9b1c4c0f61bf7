#pragma once

#include "core/api_service.h"
#include "stand_in_backend.h"
#include "test_environment.h"

#include <QJsonObject>
#include <QString>

#include <functional>
#include <memory>

namespace orvo::test {

// One endpoint call; returns the reply (an empty object for methods that return nothing).
using EndpointCall = std::function<QCoro::Task<QJsonObject>(ApiService&)>;

// The result of running a call to its end.
struct Outcome {
    QJsonObject reply;
    bool failed = false;
    QString error;  // the failure's text form
};

// A stand-in backend on 127.0.0.2 with the API client pointed at it.
class EndpointFixture {
public:
    EndpointFixture();
    ~EndpointFixture();

    ApiService& api() { return ApiService::instance(); }
    TestEnvironment& env() { return env_; }
    standin::StandInBackend& backend() { return *backend_; }

    // Adds an approved user with the given roles (the first is the active one) and returns its id.
    QString addUser(const QString& userName, const QStringList& roles, const QString& id = {},
                    const QStringList& areas = {});
    // Opens a session for the user and hands its cookie to the client.
    void signIn(const QString& userId);

    // Runs a call in a nested event loop; failures are caught, not thrown.
    Outcome run(const EndpointCall& call);

    // Runs a call that must succeed and returns its reply (fails the test otherwise).
    QJsonObject ok(const EndpointCall& call);
    // The generic requests, for endpoints without a method of their own.
    QJsonObject get(const QString& path);
    QJsonObject post(const QString& path, const QJsonObject& body = {});
    QJsonObject patch(const QString& path, const QJsonObject& body = {});

    // Status of the last answered request.
    int lastStatus() const { return lastStatus_; }

private:
    TestEnvironment env_;
    std::unique_ptr<standin::StandInBackend> backend_;
    int lastStatus_ = 0;
};

}  // namespace orvo::test
