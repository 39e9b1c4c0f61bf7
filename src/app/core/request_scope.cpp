/*
 * Remembers the session period at construction and compares it later; destruction emits the same
 * signal as cancel().
 */
#include "core/request_scope.h"

#include "core/api_service.h"

namespace orvo {

RequestScope::RequestScope(QObject* parent) : QObject(parent), period_(ApiService::instance().sessionPeriod()) {}

RequestScope::~RequestScope() { emit cancelled(); }

bool RequestScope::sessionEnded() const { return ApiService::instance().sessionPeriod() != period_; }

}  // namespace orvo
