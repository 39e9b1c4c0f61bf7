#pragma once

#include <QObject>

namespace orvo {

// What a page ties its requests to (ApiService's calls take it as their last argument). A scope
// belongs to the session it was made in. A request still under way when its scope is cancelled,
// when the scope is destroyed (with the page that owns it) or when that session ends is aborted at
// once, and its caller gets a CancelledException; a scoped request asked for once the session has
// ended is not sent. So nothing of a page that was left, or of a session that ended, keeps running,
// holds what it was given or reaches the backend afterwards.
class RequestScope : public QObject {
    Q_OBJECT
public:
    explicit RequestScope(QObject* parent = nullptr);
    ~RequestScope() override;

    // Ends the requests under way now; requests made afterwards run as usual.
    void cancel() { emit cancelled(); }
    // The session the scope was made in has ended (a sign-out, an expiry, another sign-in).
    bool sessionEnded() const;
    quint64 sessionPeriod() const { return period_; }

signals:
    void cancelled();

private:
    quint64 period_;
};

}  // namespace orvo
