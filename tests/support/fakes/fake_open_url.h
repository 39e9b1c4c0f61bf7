/*
 * Records each URL it is asked to open, in order, and answers with the result the test has set.
 */
#pragma once

#include "platform/open_url.h"

namespace orvo::test {

class FakeOpenUrl : public platform::OpenUrl {
    Q_OBJECT
public:
    QList<QUrl> opened;
    bool succeed = true;
    bool open(const QUrl& url) override
    {
        opened.append(url);
        return succeed;
    }
};

}  // namespace orvo::test
