#include "endpoint_fixture.h"

#include "core/api_config.h"
#include "core/api_errors.h"

#include <QTest>

namespace orvo::test {

namespace {

// The call is taken by value so that the coroutine frame keeps it, and whatever its lambda
// captured, alive while the request is suspended.
QCoro::Task<Outcome> capture(EndpointCall call, ApiService& api)
{
    Outcome out;
    std::exception_ptr failure;
    try {
        out.reply = co_await call(api);
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) {
        out.failed = true;
        out.error = errorText(failure);
    }
    co_return out;
}

}  // namespace

EndpointFixture::EndpointFixture() : backend_(std::make_unique<standin::StandInBackend>())
{
    if (!backend_->listen()) qFatal("stand-in backend cannot listen: %s", qPrintable(backend_->errorString()));
    ApiConfig::setBaseUrlForTesting(backend_->origin().toString());
    QObject::connect(backend_.get(), &standin::StandInBackend::requestAnswered, backend_.get(),
                     [this](const standin::Request&, int status) { lastStatus_ = status; });
}

EndpointFixture::~EndpointFixture() { ApiConfig::setBaseUrlForTesting(QString()); }

QString EndpointFixture::addUser(const QString& userName, const QStringList& roles, const QString& id,
                                 const QStringList& areas)
{
    standin::StandInUser user;
    user.id = id;
    user.email = userName;
    user.name = userName;
    user.password = QStringLiteral("Secret#123");
    user.roles = roles;
    user.areas = areas;
    return backend_->addUser(user).value(QStringLiteral("id")).toString();
}

void EndpointFixture::signIn(const QString& userId)
{
    const QString cookie = QStringLiteral("auth_session=") + backend_->sessionFor(userId);
    QCoro::waitFor(api().setSessionCookie(cookie));
}

// QCoro::waitFor does not return when its task fails, so it is given capture, which ends normally
// either way.
Outcome EndpointFixture::run(const EndpointCall& call) { return QCoro::waitFor(capture(call, api())); }

QJsonObject EndpointFixture::ok(const EndpointCall& call)
{
    const Outcome outcome = run(call);
    if (outcome.failed) qWarning("request failed (%d): %s", lastStatus_, qPrintable(outcome.error));
    return outcome.reply;
}

QJsonObject EndpointFixture::get(const QString& path)
{
    // On failure the error text is dropped and an empty object comes back; post and patch behave
    // the same way.
    return run([path](ApiService& a) { return a.get(path); }).reply;
}

QJsonObject EndpointFixture::post(const QString& path, const QJsonObject& body)
{
    return run([path, body](ApiService& a) { return a.post(path, body); }).reply;
}

QJsonObject EndpointFixture::patch(const QString& path, const QJsonObject& body)
{
    return run([path, body](ApiService& a) { return a.patch(path, body); }).reply;
}

}  // namespace orvo::test
