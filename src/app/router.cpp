#include "router.h"

#include "l10n/l10n.h"
#include "providers/auth_provider.h"

#include <QLabel>
#include <QVBoxLayout>

namespace orvo {

Router::Router(AuthProvider& auth, QWidget* host, QObject* parent) : QObject(parent), auth_(auth)
{
    auto* page = new QLabel(host);
    page->setAlignment(Qt::AlignCenter);
    page->setObjectName(QStringLiteral("routedPage"));
    view_ = page;
    connect(&auth_, &AuthProvider::changed, this, &Router::refresh);
    refresh();
}

void Router::go(const QString& location)
{
    location_ = location;
    refresh();
    emit locationChanged(location_);
}

void Router::refresh()
{
    auto* label = qobject_cast<QLabel*>(view_.data());
    if (!label) return;
    label->setText(auth_.isSignedIn() ? auth_.user()->name : L10n::get(QStringLiteral("Sign in")));
}

}  // namespace orvo
