#pragma once

#include "core/api_service.h"
#include "core/off_thread.h"

#include <QJsonObject>
#include <QJsonValue>
#include <optional>
#include <type_traits>
#include <utility>

namespace orvo {

// A large reply (from ApiService::getText) read on a worker: its JSON parsed and handed to `decode`
// as get() would give it (an object as it is, any other value under "data", an empty body as an
// empty object), then freed there with the reply's bytes, so that the window's thread neither
// builds nor frees the parsed document. `decode` runs on the worker (see offThread); a body that is
// not JSON fails as get()'s does.
template <typename Decode>
QCoro::Task<std::invoke_result_t<Decode&, const QJsonObject&>> decodeOffThread(ApiService::RawReply reply, Decode decode)
{
    using Result = std::invoke_result_t<Decode&, const QJsonObject&>;
    auto work = [reply = std::move(reply), decode = std::move(decode)]() mutable -> std::optional<Result> {
        // The worker holds the only reference: what it parses and reads is freed before it returns,
        // the reply's bytes as soon as they are parsed, before the records are read from them.
        std::optional<QJsonValue> json;
        {
            const ApiService::RawReply raw = std::exchange(reply, {});
            if (raw.body.isEmpty()) return decode(QJsonObject());
            json = ApiService::parseJson(ApiService::utf8Body(raw));
        }
        if (!json) return std::nullopt;
        return decode(json->isObject() ? json->toObject() : QJsonObject{{QStringLiteral("data"), *json}});
    };
    std::optional<Result> result = co_await offThread(std::move(work));
    if (!result) ApiService::throwInvalidResponse();
    co_return std::move(*result);
}

}  // namespace orvo
