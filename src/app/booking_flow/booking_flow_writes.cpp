#include "booking_flow/booking_flow_writes.h"

#include "booking_flow/booking_flow_api.h"
#include "core/api_service.h"
#include "core/l10n/l10n.h"

using namespace Qt::StringLiterals;

namespace orvo::booking_flow_writes {

QString whereToCheckFit() { return tr(u"Save it again to go on: at worst the assessment is kept twice."_s); }

QCoro::Task<WriteResult> saveFit(ApiService& api, QJsonObject answers, QString organizationName,
                                 std::optional<QString> vertical)
{
    const std::function<QCoro::Task<QJsonObject>()> write = [&api, answers, organizationName, vertical] {
        return booking_flow_api::saveFitAssessment(api, answers, organizationName, vertical);
    };
    const WriteCheck check{{}, whereToCheckFit()};
    co_return co_await sendWrite(write, check);
}

}  // namespace orvo::booking_flow_writes
