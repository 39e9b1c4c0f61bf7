#include "notifications/ui/notification_role_tabs.h"

#include "core/l10n/local_format.h"
#include "ui/style.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace orvo {

using namespace Qt::StringLiterals;

namespace {
constexpr int kTabHeight = 30;
}

NotificationRoleTabs::NotificationRoleTabs(QList<InboxTab> buckets, std::optional<QString> selectedKey,
                                           OnSelect onSelect, QWidget* parent)
    : QScrollArea(parent), buckets_(std::move(buckets)), selected_(std::move(selectedKey)), onSelect_(std::move(onSelect)),
      row_(new QWidget(this)), layout_(new QHBoxLayout(row_))
{
    setObjectName(u"notificationRoleTabs"_s);
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    ShellStyle::noTabStop(this);  // the tabs are the stops of Tab
    viewport()->setAutoFillBackground(false);
    layout_->setContentsMargins(16, 4, 16, 4);
    layout_->setSpacing(8);
    setWidget(row_);
    row_->setAutoFillBackground(false);  // setWidget turns it on; the inbox's surface shows through
    rebuild();
}

void NotificationRoleTabs::setBuckets(QList<InboxTab> buckets, std::optional<QString> selectedKey)
{
    buckets_ = std::move(buckets);
    selected_ = std::move(selectedKey);
    rebuild();
}

void NotificationRoleTabs::rebuild()
{
    for (QPushButton* tab : std::as_const(tabs_)) tab->deleteLater();
    tabs_.clear();
    while (QLayoutItem* item = layout_->takeAt(0)) delete item;
    setVisible(!buckets_.isEmpty());
    if (buckets_.isEmpty()) return;

    const QColor strong = ShellStyle::strongColor();
    const QColor muted = ShellStyle::mutedColor();
    const QColor accent = ShellStyle::tokens().accent;
    for (const InboxTab& bucket : std::as_const(buckets_)) {
        const bool selected = bucket.key == selected_;
        auto* tab = new QPushButton(row_);
        tab->setObjectName(u"roleTab"_s);
        tab->setProperty("bucketKey", bucket.key ? QVariant(*bucket.key) : QVariant());
        tab->setCursor(Qt::PointingHandCursor);
        tab->setCheckable(true);
        tab->setChecked(selected);
        tab->setStyleSheet(QStringLiteral("QPushButton{border:1px solid %1;border-radius:15px;padding:0;"
                                          "background:%2;}")
                               .arg(ShellStyle::css(selected ? accent : ShellStyle::separatorColor()),
                                    selected ? ShellStyle::css(ShellStyle::withAlpha(accent, 0.16)) : QStringLiteral("transparent")));
        auto* inner = new QHBoxLayout(tab);
        inner->setContentsMargins(12, 0, 12, 0);
        inner->setSpacing(6);
        auto* label = new QLabel(labelOf(bucket.key), tab);
        label->setObjectName(u"tabLabel"_s);
        QFont font = label->font();
        font.setBold(selected);
        label->setFont(font);
        label->setStyleSheet(QStringLiteral("color:%1;background:transparent;").arg(ShellStyle::css(selected ? strong : muted)));
        label->setAttribute(Qt::WA_TransparentForMouseEvents);
        inner->addWidget(label);
        const int unread = bucket.unreadCount();
        if (unread > 0) {
            auto* pill = new QLabel(LocalFormat::number(unread), tab);
            pill->setObjectName(u"tabPill"_s);
            pill->setAlignment(Qt::AlignCenter);
            pill->setMinimumWidth(18);
            pill->setStyleSheet(QStringLiteral("color:%1;background:%2;border-radius:8px;padding:0 5px;%3")
                                    .arg(ShellStyle::css(ShellStyle::tokens().onStatus), ShellStyle::css(ShellStyle::tokens().success),
                                         ShellStyle::cssFontSize(TypeSize::caption)));
            pill->setAttribute(Qt::WA_TransparentForMouseEvents);
            inner->addWidget(pill);
        }
        tab->setFixedSize(inner->sizeHint().width(), kTabHeight);
        const std::optional<QString> key = bucket.key;
        connect(tab, &QPushButton::clicked, this, [this, key] {
            if (onSelect_) onSelect_(key);
        });
        layout_->addWidget(tab);
        tabs_.append(tab);
    }
    layout_->addStretch(1);
    setFixedHeight(kTabHeight + layout_->contentsMargins().top() + layout_->contentsMargins().bottom());
}

void NotificationRoleTabs::changeEvent(QEvent* event)
{
    QScrollArea::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) rebuild();
}

}  // namespace orvo
