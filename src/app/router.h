#pragma once

#include <QObject>
#include <QPointer>

class QWidget;

namespace orvo {

class AuthProvider;

// Shows the page of the current address and applies the redirect rules whenever the login state
// or the language changes.
class Router : public QObject {
    Q_OBJECT
public:
    Router(AuthProvider& auth, QWidget* host, QObject* parent = nullptr);
    // The widget that shows the routed pages.
    QWidget* widget() const { return view_; }
    QString location() const { return location_; }
    void go(const QString& location);

signals:
    void locationChanged(const QString& location);

private:
    void refresh();

    AuthProvider& auth_;
    QPointer<QWidget> view_;
    QString location_ = QStringLiteral("/");
};

}  // namespace orvo
