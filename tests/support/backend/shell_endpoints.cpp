/*
 * Answers GET /version with a fixed version object, whose "version" value the backend's data can
 * replace.
 */
#include "shell_endpoints.h"

#include "stand_in_backend.h"
#include "stand_in_data.h"

#include <QJsonObject>

namespace orvo::standin {

void ShellEndpoints::install(StandInBackend& backend)
{
    backend.route("GET", QStringLiteral("/version"), [&backend](const Request&) {
        QJsonObject version{{QStringLiteral("version"), QStringLiteral("1.0.0")},
                            {QStringLiteral(".trenvironment"), QStringLiteral("development")}};
        // Read at each request, so a change to the data shows in the next answer; other configured
        // keys are not passed on.
        const QJsonObject configured = backend.data().version;
        if (configured.contains(QStringLiteral("version"))) version.insert(QStringLiteral("version"), configured.value(QStringLiteral("version")));
        return Response::json(version);
    });
}

} // namespace orvo::standin
