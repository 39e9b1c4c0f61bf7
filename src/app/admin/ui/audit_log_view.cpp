/*
 * Shows activity entries as cards in a scrolling list. AuditLogView::setEntries() hands the
 * entries to the model, whose rowOf() turns each into a Row of ready texts; the delegate measures
 * and draws straight from those Rows. One position is special to all three classes: the row at
 * entryCount() holds no entry, so data() answers nothing for it, paint() skips it and the view
 * lays a widget over it. sizeHint() and paint() must add up the same heights, and the widget must
 * be placed after the model's reset, since a reset drops it.
 */
#include "admin/ui/audit_log_view.h"

#include "admin/admin_rules.h"
#include "core/l10n/l10n.h"
#include "core/l10n/local_format.h"
#include "ui/accessibility.h"
#include "ui/material_icon.h"
#include "ui/spinner.h"
#include "ui/style.h"
#include "ui/text_fit.h"

#include <QEvent>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLocale>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QScrollBar>
#include <QStackedWidget>

namespace orvo {

using namespace Qt::StringLiterals;

namespace {

constexpr int kCardPadding = 14;
constexpr int kTopRow = 26;
constexpr int kLine = 20;
constexpr int kGap = 8;
constexpr int kMoreRowHeight = 64;
// Outside text is cut before it is measured.
constexpr int kMaxText = 300;

// Counts UTF-16 units and adds no ellipsis: 300 units pass whole, 301 lose the last one. The
// ellipsis comes later, when paint() fits a text to its width.
QString cutEntryText(const QString& text) { return text.size() > kMaxText ? text.left(kMaxText) : text; }

}  // namespace

// --- model ---

AuditLogModel::Row AuditLogModel::rowOf(const ActivityLog& entry)
{
    Row r;
    // The whole entry is kept, not just its texts, because retranslate() formats the time again
    // from createdAt. Its description is then replaced by the cut one, so data() and paint() both
    // work on the short text.
    r.entry = entry;
    r.entry.description = cutEntryText(entry.description);
    r.when = LocalFormat::date(entry.createdAt, u"MMM d, yyyy HH:mm:ss"_s);
    // Without a user the name, handle and badge all stay empty. The role is looked up in here too,
    // so a role in the metadata of an entry without a user is not used.
    if (entry.user) {
        r.userName = cutEntryText(entry.user->name);
        r.handle = cutEntryText(admin_rules::handleOf(entry.user->email));
        if (entry.metadata && entry.metadata->value(u"activeRole"_s).isString())
            r.roleBadge = cutEntryText(entry.metadata->value(u"activeRole"_s).toString());
    }
    if (entry.ipAddress) r.ip = cutEntryText(*entry.ipAddress);
    return r;
}

void AuditLogModel::setEntries(const QList<ActivityLog>& entries, bool moreRow)
{
    // rows_ and moreRow_ both change between begin and end, so rowCount() is consistent again by
    // the time the views are told to read the model anew.
    beginResetModel();
    rows_.clear();
    rows_.reserve(entries.size());
    for (const ActivityLog& e : entries) rows_.append(rowOf(e));
    moreRow_ = moreRow;
    endResetModel();
}

void AuditLogModel::setMoreRow(bool on)
{
    // Setting the same state twice must not get through: it would announce a row that rowCount()
    // does not add or take away.
    if (on == moreRow_) return;
    const int at = int(rows_.size());
    if (on) {
        // Qt wants the change announced while rowCount() still gives the old count, so the flag
        // flips between begin and end. With 50 entries the row inserted or removed is row 50, just
        // past the last entry.
        beginInsertRows({}, at, at);
        moreRow_ = true;
        endInsertRows();
    } else {
        beginRemoveRows({}, at, at);
        moreRow_ = false;
        endRemoveRows();
    }
}

void AuditLogModel::retranslate()
{
    // The time is the one stored text that depends on the language. The label of the more row
    // belongs to a widget, so the view's changeEvent() renews that.
    for (Row& r : rows_) r.when = LocalFormat::date(r.entry.createdAt, u"MMM d, yyyy HH:mm:ss"_s);
    // An empty model has no index(0) to report, hence the test. The range ends at the last entry
    // and leaves the more row out.
    if (!rows_.isEmpty()) emit dataChanged(index(0), index(int(rows_.size()) - 1));
}

int AuditLogModel::rowCount(const QModelIndex& parent) const
{
    // A flat list has no children, so a valid parent must give 0.
    return parent.isValid() ? 0 : int(rows_.size()) + (moreRow_ ? 1 : 0);
}

QVariant AuditLogModel::data(const QModelIndex& index, int role) const
{
    // The more row has a valid index but no Row behind it; without the second test rows_.at()
    // would be read past its end.
    if (!index.isValid() || index.row() >= rows_.size()) return {};
    const Row& r = rows_.at(index.row());
    // The trailing space belongs to the resource name, so an entry without one gets a single space
    // between action and description instead of two.
    if (role == Qt::DisplayRole)
        return enumName(r.entry.action) + u' ' + (r.entry.resourceName.isEmpty() ? QString() : r.entry.resourceName + u' ') + r.entry.description;
    // Read as it shows, with who and when: two sign-ins differ by their person and time.
    if (role == Qt::AccessibleTextRole)
        return accessibleRowName({enumName(r.entry.action), r.entry.resourceName, r.entry.description,
                                  r.entry.user ? r.entry.user->name : QString(), r.when});
    return {};
}

// --- delegate ---

QColor AuditLogDelegate::actionColor(ActivityAction action)
{
    // VIEW breaks out to the neutral colour below, as would a value outside the enum. With no
    // default label, a compiler that checks enum switches can point out an action added later.
    const ThemeTokens& t = ShellStyle::tokens();
    switch (action) {
    case ActivityAction::LOGIN: return t.violet;
    case ActivityAction::LOGOUT: return t.accent;
    case ActivityAction::CREATE: return t.success;
    case ActivityAction::UPDATE: return t.info;
    case ActivityAction::DELETE: return t.danger;
    case ActivityAction::VIEW: break;
    }
    return t.neutralStatus;
}

QString AuditLogDelegate::actionIcon(ActivityAction action)
{
    switch (action) {
    case ActivityAction::LOGIN: return u"login"_s;
    case ActivityAction::LOGOUT: return u"logout"_s;
    case ActivityAction::CREATE: return u"add_circle_outline"_s;
    case ActivityAction::UPDATE: return u"edit"_s;
    case ActivityAction::DELETE: return u"delete_outline"_s;
    case ActivityAction::VIEW: break;
    }
    return u"visibility"_s;
}

QColor AuditLogDelegate::roleBadgeColor(const QString& role)
{
    const ThemeTokens& t = ShellStyle::tokens();
    // The comparison is exact and case-sensitive; a role that is neither of these two gets the
    // success colour.
    if (role == u"ADMIN"_s) return t.danger;
    if (role == u"MANAGER"_s) return t.accent;
    return t.success;
}

QSize AuditLogDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    // The cast is unchecked: the delegate works only on indexes that come straight from an
    // AuditLogModel, so a proxy model between the two would break it.
    auto* model = static_cast<const AuditLogModel*>(index.model());
    const int width = option.rect.width() > 0 ? option.rect.width() : 400;
    if (index.row() >= model->entryCount()) return {width, kMoreRowHeight};
    const AuditLogModel::Row& r = model->row(index.row());
    int h = kCardPadding + kTopRow + kGap + kLine;
    // rowOf() fills userName only when there is a user, so this agrees with the plain test for a
    // user in paint().
    if (!r.userName.isEmpty() || r.entry.user) h += kGap + kLine;
    if (!r.ip.isEmpty()) h += kGap / 2 + kLine;
    return {width, h + kCardPadding + kCardGap};
}

void AuditLogDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    auto* model = static_cast<const AuditLogModel*>(index.model());
    if (index.row() >= model->entryCount()) return;  // the Load More row is a widget
    const AuditLogModel::Row& r = model->row(index.row());
    const ThemeTokens& t = ShellStyle::tokens();
    const bool rtl = option.direction == Qt::RightToLeft;
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);

    // The half-pixel inset puts the one-pixel outline on pixel centres, so it is drawn sharp. The
    // bottom edge also gives up kCardGap, which is the space seen between two cards.
    QRectF card = QRectF(option.rect).adjusted(0.5, 0.5, -0.5, -0.5 - kCardGap);
    QPainterPath outline;
    outline.addRoundedRect(card, 12, 12);
    painter->fillPath(outline, t.card);
    painter->setPen(QPen((option.state & QStyle::State_HasFocus) ? t.focus : t.outline, 1));
    painter->drawPath(outline);

    const QRect inner = card.toRect().adjusted(kCardPadding, kCardPadding, -kCardPadding, -kCardPadding);
    QFont base = option.font;
    base.setPixelSize(typePixels(TypeSize::body));
    QFont small = base;
    small.setPixelSize(typePixels(TypeSize::label));
    QFont smallBold = small;
    smallBold.setWeight(QFont::DemiBold);
    const QFontMetrics smallBoldMetrics(smallBold);
    const QFontMetrics smallMetrics(small);

    // A rounded chip with an optional icon; returns its width. `x` is its leading edge.
    const auto chip = [&](int x, int y, const QString& icon, const QString& text, const QColor& fg, const QColor& bg) {
        const int iconW = icon.isEmpty() ? 0 : 18;
        // 8 px of padding on each side, plus 18 for an icon (16 wide and 2 of space). A 40 px text
        // with an icon gives 16 + 18 + 40 = 74.
        const int w = 16 + iconW + smallBoldMetrics.horizontalAdvance(text);
        const QRect box = rtl ? QRect(x - w, y, w, kTopRow) : QRect(x, y, w, kTopRow);
        QPainterPath p;
        p.addRoundedRect(box, 8, 8);
        painter->fillPath(p, bg);
        // The cursor runs from the leading edge inwards: rightwards normally, leftwards in a
        // right-to-left layout, where it marks the right end of what is still free.
        int cursor = rtl ? box.right() - 8 : box.left() + 8;
        if (iconW) {
            const QRect iconBox = rtl ? QRect(cursor - 16, y + 5, 16, 16) : QRect(cursor, y + 5, 16, 16);
            MaterialIcon::paint(*painter, iconBox, icon, fg);
            cursor += rtl ? -iconW : iconW;
        }
        painter->setFont(smallBold);
        painter->setPen(fg);
        const QRect textBox = rtl ? QRect(box.left() + 8, y, cursor - box.left() - 8, kTopRow)
                                  : QRect(cursor, y, box.right() - 8 - cursor, kTopRow);
        TextFit::draw(*painter, textBox, Qt::AlignVCenter | Qt::AlignLeft, text);
        return w;
    };

    // Top row: action badge, resource chip, the time at the far end.
    const QColor actionFg = actionColor(r.entry.action);
    int x = rtl ? inner.right() : inner.left();
    const int aw = chip(x, inner.top(), actionIcon(r.entry.action), enumName(r.entry.action), actionFg, ShellStyle::withAlpha(actionFg, 0.10));
    x += rtl ? -(aw + 8) : aw + 8;
    // The resource as the entry names it (a ticket's entry is no booking's); none when it names none.
    if (!r.entry.resourceName.isEmpty()) {
        const int rw = chip(x, inner.top(), QString(), r.entry.resourceName, t.textMuted, t.raised);
        // No gap is added here because timeBox leaves its own 8 px. Left to right from 14, a 74 px
        // action chip moves x to 96, a 60 px resource chip to 156, and the time may start at 164.
        x += rtl ? -rw : rw;
    }
    painter->setFont(small);
    painter->setPen(t.textMuted);
    const QRect timeBox = rtl ? QRect(inner.left(), inner.top(), x - inner.left() - 8, kTopRow)
                              : QRect(x + 8, inner.top(), inner.right() - x - 8, kTopRow);
    TextFit::draw(*painter, timeBox, Qt::AlignVCenter | Qt::AlignRight,
                      smallMetrics.elidedText(r.when, Qt::ElideRight, timeBox.width()));

    // The description, on one line, elided.
    int y = inner.top() + kTopRow + kGap;
    painter->setFont(base);
    painter->setPen(t.onSurface);
    const QFontMetrics baseMetrics(base);
    TextFit::draw(*painter, QRect(inner.left(), y, inner.width(), kLine), Qt::AlignVCenter | Qt::AlignLeft,
                      baseMetrics.elidedText(r.entry.description, Qt::ElideRight, inner.width()));
    y += kLine;

    // Who: the name and the role they acted in, or their handle.
    if (r.entry.user) {
        // Each optional line adds its gap before itself, so a card that ends early has no spare
        // gap at the bottom, just as sizeHint() counts it.
        y += kGap;
        const QRect iconBox = rtl ? QRect(inner.right() - 16, y + 2, 16, 16) : QRect(inner.left(), y + 2, 16, 16);
        MaterialIcon::paint(*painter, iconBox, u"person_outline"_s, t.textMuted);
        painter->setFont(small);
        painter->setPen(t.onSurface);
        // The name may take half the width and the badge text a third. In a 600 px interior that
        // is 300 and 200, which leaves 100 for the icon, the gaps and the badge's padding.
        const int nameMax = inner.width() / 2;
        const QString name = smallMetrics.elidedText(r.userName, Qt::ElideRight, nameMax);
        const int nameW = smallMetrics.horizontalAdvance(name);
        const QRect nameBox = rtl ? QRect(iconBox.left() - 6 - nameW, y, nameW, kLine) : QRect(iconBox.right() + 6, y, nameW + 1, kLine);
        TextFit::draw(*painter, nameBox, Qt::AlignVCenter | Qt::AlignLeft, name);
        const int after = rtl ? nameBox.left() - 8 : nameBox.right() + 8;
        if (!r.roleBadge.isEmpty()) {
            const QColor c = roleBadgeColor(r.roleBadge);
            const QColor bg = ShellStyle::isDark() ? ShellStyle::withAlpha(c, 0.22) : ShellStyle::withAlpha(c, 0.12);
            const QString text = smallBoldMetrics.elidedText(r.roleBadge, Qt::ElideRight, inner.width() / 3);
            const int w = 12 + smallBoldMetrics.horizontalAdvance(text);
            const QRect box = rtl ? QRect(after - w, y + 1, w, kLine - 2) : QRect(after, y + 1, w, kLine - 2);
            QPainterPath p;
            p.addRoundedRect(box, 6, 6);
            painter->fillPath(p, bg);
            painter->setFont(smallBold);
            painter->setPen(c);
            TextFit::draw(*painter, box, Qt::AlignCenter, text);
        } else {
            painter->setPen(t.textMuted);
            // The handle gets whatever the name left over, up to the far edge, and is elided to
            // that.
            const int room = rtl ? after - inner.left() : inner.right() - after;
            const QRect box = rtl ? QRect(inner.left(), y, room, kLine) : QRect(after, y, room, kLine);
            TextFit::draw(*painter, box, Qt::AlignVCenter | Qt::AlignLeft, smallMetrics.elidedText(r.handle, Qt::ElideRight, room));
        }
        y += kLine;
    }

    // Where from: the address in a fixed-width face.
    if (!r.ip.isEmpty()) {
        y += kGap / 2;
        const QRect iconBox = rtl ? QRect(inner.right() - 16, y + 2, 16, 16) : QRect(inner.left(), y + 2, 16, 16);
        MaterialIcon::paint(*painter, iconBox, u"location_on"_s, t.textMuted);
        // The address is elided with this font's own metrics, since the proportional label font
        // would measure it wrongly.
        QFont mono = QFontDatabase::systemFont(QFontDatabase::FixedFont);
        mono.setPixelSize(typePixels(TypeSize::label));
        painter->setFont(mono);
        painter->setPen(t.textMuted);
        const QRect box = rtl ? QRect(inner.left(), y, inner.width() - 22, kLine) : QRect(iconBox.right() + 6, y, inner.width() - 22, kLine);
        painter->drawText(box, Qt::AlignVCenter | Qt::AlignLeft, QFontMetrics(mono).elidedText(r.ip, Qt::ElideRight, box.width()));
    }
    painter->restore();
}

// --- view ---

AuditLogView::AuditLogView(QWidget* parent) : QListView(parent), model_(new AuditLogModel(this))
{
    setObjectName(u"auditList"_s);
    setModel(model_);
    // A view does not take ownership of its delegate; the parent given here is what deletes it.
    setItemDelegate(new AuditLogDelegate(this));
    setFrameShape(QFrame::NoFrame);
    // Cards are 92 px high or more, so scrolling by whole items would jump; pixels with a fixed
    // step move evenly.
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    verticalScrollBar()->setSingleStep(24);
    setSelectionMode(QAbstractItemView::NoSelection);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // A resize lays the cards out again, which their width-dependent rectangles need. Heights
    // differ from card to card, so uniform sizes stay off: they would apply one card's height to
    // all.
    setResizeMode(QListView::Adjust);
    setUniformItemSizes(false);
    setSpacing(0);
    viewport()->setAutoFillBackground(false);
    setStyleSheet(u"QListView { background: transparent; }"_s);
}

void AuditLogView::setEntries(const QList<ActivityLog>& entries, bool moreRow)
{
    const int keep = verticalScrollBar()->value();
    // Both values are taken before the model changes. Growth is judged by count alone: 50 to 100
    // entries keeps the scroll position, while a first fill, an equal count or a shorter list does
    // not put it back.
    const bool grown = entries.size() > model_->entryCount() && model_->entryCount() > 0;
    model_->setEntries(entries, moreRow);
    if (grown) verticalScrollBar()->setValue(keep);  // a page appended: stay where one was
    placeMoreRow();
}

void AuditLogView::setBusy(bool busy)
{
    // Page 0 is the button and page 1 the spinner, in the order placeMoreRow() adds them. Without
    // a more row this does nothing, and setEntries() builds a new holder that starts on the button
    // again.
    if (more_) more_->setCurrentIndex(busy ? 1 : 0);
}

void AuditLogView::placeMoreRow()
{
    // The model's reset has already released the old holder for deletion, so both pointers are
    // cleared before anything can use them. They stay null when there is no more row, and
    // loadMoreButton() then returns null.
    more_ = nullptr;
    loadMore_ = nullptr;
    if (!model_->hasMoreRow()) return;
    auto* holder = new QStackedWidget;
    holder->setObjectName(u"auditMoreRow"_s);
    auto* buttonPage = new QWidget(holder);
    auto* bl = new QHBoxLayout(buttonPage);
    loadMore_ = new QPushButton(orvo::tr(u"Load More"_s), buttonPage);
    loadMore_->setObjectName(u"auditLoadMore"_s);
    loadMore_->setCursor(Qt::PointingHandCursor);
    loadMore_->setMinimumHeight(36);
    const ThemeTokens& t = ShellStyle::tokens();
    loadMore_->setStyleSheet(u"QPushButton { color: %1; background: transparent; border: 1px solid %2; border-radius: 18px; padding: 0 18px;"
                             u" font-weight: 600; }"_s.arg(ShellStyle::css(t.onSurface), ShellStyle::css(t.outline)));
    connect(loadMore_, &QPushButton::clicked, this, &AuditLogView::loadMoreClicked);
    bl->addWidget(loadMore_, 0, Qt::AlignCenter);
    holder->addWidget(buttonPage);
    auto* spinnerPage = new QWidget(holder);
    auto* sl = new QHBoxLayout(spinnerPage);
    auto* spinner = new Spinner(spinnerPage, 24);
    spinner->setObjectName(u"auditMoreSpinner"_s);
    sl->addWidget(spinner, 0, Qt::AlignCenter);
    holder->addWidget(spinnerPage);
    more_ = holder;
    // The view takes ownership of the parentless holder here. The index exists only because the
    // model already counts the more row, so this must follow the model's setEntries().
    setIndexWidget(model_->index(model_->entryCount()), holder);
}

void AuditLogView::changeEvent(QEvent* event)
{
    QListView::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        model_->retranslate();
        if (loadMore_) loadMore_->setText(orvo::tr(u"Load More"_s));
    }
}

}  // namespace orvo
