// The administration's replies: a page of the audit log, the users list and a created user.
#include "admin/admin_rules.h"
#include "admin/audit_log_state.h"
#include "fuzz_support.h"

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
            AuditLogState state;
            state.beginFresh();
            state.finish(page);
            (void)state.beginAppend();
        });
        fuzz::refusesOnlyWithFormatErrors([&] {
            const admin_rules::ListedUsers listed = admin_rules::usersOf(reply, 3);
            if (listed.first.size() > 3 || listed.total < listed.first.size()) fuzz::failure("users kept beyond the bound or the total");
        });
        (void)admin_rules::listOf(reply, QStringLiteral("users"));
        (void)admin_rules::createdUserOf(reply);
    });
    return 0;
}
