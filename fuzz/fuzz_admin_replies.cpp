// The administration's replies: a page of the audit log, the users list and a created user.
#include "admin/admin_api.h"
#include "admin/admin_rules.h"
#include "admin/audit_log_state.h"
#include "fuzz_support.h"

#include <functional>

using namespace orvo;

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::initialise();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::forEachObject(data, size, [](const QJsonObject& reply) {
        fuzz::refusesOnlyWithFormatErrors([&] {
            const AuditLogState::Page page = AuditLogState::pageOf(reply);
            if (page.total < 0) fuzz::failure("audit total below 0");
            // A fresh load has to begin before the page is finished into the state; the append is
            // then asked of a state that already holds that page, whatever its total claims.
            AuditLogState state;
            state.beginFresh();
            state.finish(page);
            (void)state.beginAppend();
        });
        fuzz::refusesOnlyWithFormatErrors([&] {
            // A bound of 3 lets small inputs exceed it: of five accounts at most three may be
            // kept, while the total may not fall below the number kept.
            const admin_rules::ListedUsers listed = admin_rules::usersOf(reply, 3);
            if (listed.first.size() > 3 || listed.total < listed.first.size()) fuzz::failure("users kept beyond the bound or the total");
        });
        (void)admin_rules::listOf(reply, QStringLiteral("users"));
        (void)admin_rules::createdUserOf(reply);
    });
    // The users list read from the text one account at a time says what the whole reading says:
    // the same total and the same accounts kept, or the same refusal.
    const auto outcome = [](const std::function<std::optional<admin_rules::ListedUsers>()>& read) {
        try {
            const std::optional<admin_rules::ListedUsers> users = read();
            if (!users) return QStringLiteral("not JSON");
            // The total comes first, then the ids in order, so a total of 5 with three kept reads
            // "5,a,b,c" and a changed order also counts as a difference.
            QStringList ids{QString::number(users->total)};
            for (const User& u : users->first) ids.append(u.id);
            return ids.join(QLatin1Char(','));
        } catch (const FormatException&) {
            return QStringLiteral("refused");
        }
    };
    ApiService::RawReply raw;
    raw.status = 200;
    raw.contentType = "application/json";
    raw.body = fuzz::bytes(data, size);
    const QString byText = outcome([&raw] { return admin_api::readUsers(raw, 3); });
    const QString whole = outcome([&raw]() -> std::optional<admin_rules::ListedUsers> {
        // Answered before parsing, so an empty body stands for a default list and not for "not
        // JSON".
        if (raw.body.isEmpty()) return admin_rules::ListedUsers{};
        const std::optional<QJsonValue> json = ApiService::parseJson(raw.body);
        if (!json) return std::nullopt;
        // A top-level value that is no object is wrapped first: [1] becomes {"data": [1]}, and the
        // reading from text must give the same outcome for it.
        return admin_rules::usersOf(json->isObject() ? json->toObject() : QJsonObject{{QStringLiteral("data"), *json}}, 3);
    });
    if (byText != whole) fuzz::failure("the users list read from its text differs from the whole reading");
    return 0;
}
