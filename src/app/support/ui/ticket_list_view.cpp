#include "support/ui/ticket_list_view.h"

#include "core/fire_and_forget.h"
#include "core/off_thread.h"
#include "core/l10n/l10n.h"
#include "core/l10n/local_format.h"
#include "core/service_clock.h"
#include "support/ticket_list_rules.h"
#include "ui/avatar_image_loader.h"
#include "ui/material_icon.h"
#include "ui/script_text.h"
#include "ui/focus_ring.h"
#include "ui/style.h"
#include "ui/text_fit.h"
#include "ui/user_avatar.h"

#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QScrollBar>

namespace orvo {

using namespace Qt::StringLiterals;

namespace {

constexpr int kSeparatorHeight = 40;

struct StatusLook {
    QString icon;
    QColor color;
};

StatusLook statusLook(TicketStatus status)
{
    const ThemeTokens& t = ShellStyle::tokens();
    switch (status) {
    case TicketStatus::RESOLVED: return {u"check_circle"_s, t.success};
    case TicketStatus::CLOSED: return {u"cancel"_s, t.neutralStatus};
    case TicketStatus::WAITING_USER: return {u"schedule"_s, t.accent};
    case TicketStatus::IN_PROGRESS: return {u"pending"_s, t.violet};
    case TicketStatus::OPEN:
    case TicketStatus::WAITING_ADMIN: break;
    }
    return {u"fiber_manual_record"_s, t.info};
}

// `r` laid out left to right inside `outer`, placed for the reading direction.
QRectF placed(const QRectF& r, const QRect& outer, bool rtl)
{
    if (!rtl) return r;
    QRectF m = r;
    m.moveLeft(outer.left() + outer.right() + 1 - r.right());
    return m;
}

}  // namespace

// ---- model -----------------------------------------------------------------------------------

TicketListModel::TicketListModel(bool staffInbox, QObject* parent) : InPlaceListModel(parent), staffInbox_(staffInbox) {}

QString TicketListModel::idOf(const Row& row) const
{
    switch (row.kind) {
    case Kind::ticket: return row.ticket->id;
    case Kind::separator: return u"\x1f separator"_s;
    case Kind::archivedHeader: break;
    }
    return u"\x1f archived"_s;
}

QVariant TicketListModel::data(const QModelIndex& index, int role) const
{
    const Row* row = rowAt(index.row());
    if (!row || index.parent().isValid()) return {};
    switch (role) {
    case KindRole: return int(row->kind);
    case IdRole: return row->ticket ? row->ticket->id : QString();
    case RowRole: return QVariant::fromValue(static_cast<const void*>(row));
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole:
        if (row->kind == Kind::ticket) return row->title + u", "_s + row->preview;
        return orvo::tr(u"Archived Conversations"_s);
    default: return {};
    }
}

TicketListModel::Entry TicketListModel::makeEntry(const Ticket& t, const QString& viewerId, std::optional<int> unread)
{
    ++rowsMade_;
    return Entry::make(t, viewerId, false, unread);
}

void TicketListModel::setTickets(const QList<Ticket>& tickets, const QString& viewerId, PreparedTicketRows prepared,
                                 const QSet<QString>* changedOnly, const QSet<QString>* marked)
{
    ticketsTaken_ += tickets.size();
    if (changedOnly && prepared.isEmpty() && viewerId == viewerId_ && changeInPlace(tickets, viewerId, *changedOnly, marked)) return;
    // Each ticket's entry is looked for where it was, next to it (a ticket that moved shifts the
    // others by one), then through all for the first few that moved further (a live change moves
    // one), and by a table of all once more did (a reload in another order).
    QHash<QString, qsizetype> held;
    int searches = 0;
    const auto entryOf = [&](qsizetype i, const QString& id) -> qsizetype {
        const auto holds = [&](qsizetype at) {
            return at >= 0 && at < entries_.size() && entries_.at(at).row.ticket
                   && (entries_.at(at).row.ticket->id.isSharedWith(id) || entries_.at(at).row.ticket->id == id);
        };
        for (qsizetype at : {i, i - 1, i + 1})
            if (holds(at)) return at;
        if (++searches <= 4) {
            for (qsizetype at = 0; at < entries_.size(); ++at)
                if (holds(at)) return at;
            return -1;
        }
        if (held.isEmpty()) {
            held.reserve(entries_.size());
            for (qsizetype k = 0; k < entries_.size(); ++k)
                if (entries_.at(k).row.ticket) held.insert(entries_.at(k).row.ticket->id, k);
        }
        const qsizetype at = held.value(id, -1);
        return at >= 0 && entries_.at(at).row.ticket ? at : -1;
    };
    QList<Entry> entries;
    entries.reserve(tickets.size());
    qsizetype made = 0;
    bool changed = tickets.size() != entries_.size() || viewerId != viewerId_;
    for (qsizetype i = 0; i < tickets.size(); ++i) {
        const Ticket& t = tickets.at(i);
        // A first fill has no rows to keep.
        const qsizetype at = viewerId == viewerId_ && !entries_.isEmpty() ? entryOf(i, t.id) : -1;
        const bool same = changedOnly && viewerId == viewerId_ && !changedOnly->contains(t.id);
        // A live change that only added messages: those alone are counted.
        std::optional<int> unread;
        if (at >= 0 && !same && changedOnly) unread = entries_.at(at).unreadNow(t, viewerId, marked && !marked->contains(t.id));
        if (at >= 0 && (same || entries_.at(at).shows(t, viewerId, unread))) {
            changed = changed || at != i;
            // Taken over, not copied (a ticket listed twice gets a row of its own the second time).
            Entry& kept = entries.emplaceBack(std::move(entries_[at]));
            entries_[at].row.ticket.reset();
            // A reload's copy of an unchanged ticket: the row keeps the new copy, whose texts the
            // next lists share, so that comparing them costs no reading of their characters.
            if (!t.id.isSharedWith(kept.row.ticket->id)) kept.hold(t);
            continue;
        }
        // Made on the worker that loaded the list, from this very copy.
        // Taken over, not copied; the husk stays in the table (taking it out would move others),
        // and a ticket listed twice finds it empty.
        if (const auto ready = prepared.find(t.id); ready != prepared.end() && ready->row.ticket && ready->shows(t, viewerId)) {
            entries.append(std::move(*ready));
            ready->row.ticket.reset();
            ++made;
            changed = true;
            continue;
        }
        entries.append(makeEntry(t, viewerId, unread));
        ++made;
        changed = true;
    }
    const qsizetype dropped = entries_.size() - (entries.size() - made);
    // The entries replaced are freed on a worker when there are many (after a reload); the few of
    // a live change, and the husks of the entries taken over, here.
    QList<Entry> replaced = std::exchange(entries_, std::move(entries));
    if (dropped > 64) freeOffThread(std::move(replaced));
    if (!prepared.isEmpty()) freeOffThread(std::move(prepared));
    viewerId_ = viewerId;
    if (changed) updateRows(true);
}

bool TicketListModel::changeInPlace(const QList<Ticket>& tickets, const QString& viewerId, const QSet<QString>& changed,
                                    const QSet<QString>* marked)
{
    // A few tickets changed, the list in the same order: the same tickets (their ids shared with
    // the entries', as every ticket kept since the last list has them) one for one, each listed once.
    constexpr qsizetype kMostInPlace = 8;
    if (changed.isEmpty() || changed.size() > kMostInPlace || tickets.size() != entries_.size()) return false;
    QList<qsizetype> at;
    for (qsizetype i = 0; i < tickets.size(); ++i) {
        const Entry& e = entries_.at(i);
        if (!e.row.ticket || !e.row.ticket->id.isSharedWith(tickets.at(i).id)) return false;
        if (changed.contains(tickets.at(i).id)) at.append(i);
    }
    if (at.size() > changed.size()) return false;
    // Each changed ticket's entry made again, kept in its group and on its side of the filter.
    QList<std::pair<qsizetype, Entry>> fresh;
    for (const qsizetype i : std::as_const(at)) {
        const Entry& held = entries_.at(i);
        const int unread = held.unreadNow(tickets.at(i), viewerId, marked && !marked->contains(tickets.at(i).id));
        if (held.shows(tickets.at(i), viewerId, unread)) continue;
        Entry e = Entry::make(tickets.at(i), viewerId, !filter_.isEmpty(), unread);
        if (e.archived != held.archived) return false;
        if (!filter_.isEmpty() && (held.haystack.isNull() || e.haystack.contains(filter_) != held.haystack.contains(filter_))) return false;
        fresh.append({i, std::move(e)});
    }
    for (auto& [i, e] : fresh) {
        ++rowsMade_;
        entries_[i] = std::move(e);
        // Its row, when the filter and the archived group show it.
        const QString& id = entries_.at(i).row.ticket->id;
        for (int r = 0; r < rowCount(); ++r) {
            const Row& row = rows().at(r);
            if (!row.ticket || !(row.ticket->id.isSharedWith(id) || row.ticket->id == id)) continue;
            replaceRow(r, entries_.at(i).row);
            break;
        }
    }
    return true;
}

bool TicketListModel::setFilter(const QString& query)
{
    const QString q = ticket_rules::oneLine(query).toLower();
    if (q == filter_) return false;
    filter_ = q;
    updateRows(false);
    return true;
}

void TicketListModel::setArchivedOpen(bool open)
{
    if (open == archivedOpen_) return;
    archivedOpen_ = open;
    updateRows(false);
}

qsizetype TicketListModel::shownTickets() const
{
    return std::count_if(rows().cbegin(), rows().cend(), [](const Row& r) { return r.kind == Kind::ticket; });
}

int TicketListModel::rowOfKey(const QString& key) const
{
    for (int i = 0; i < rowCount(); ++i)
        if (idOf(rows().at(i)) == key) return i;
    return -1;
}

int TicketListModel::rowOf(const QString& ticketId) const
{
    for (int i = 0; i < rowCount(); ++i)
        if (rows().at(i).ticket && rows().at(i).ticket->id == ticketId) return i;
    return -1;
}

QList<TicketListModel::Row> TicketListModel::shownRows()
{
    ShownTicketRows shown = shownTicketRows(entries_, filter_, staffInbox_, archivedOpen_);
    archivedCount_ = shown.archivedCount;
    return std::move(shown.rows);
}

namespace {
// Past this many rows moving or coming one at a time, one reset makes them all.
constexpr int kMostMovesInPlace = 32;
}  // namespace

void TicketListModel::updateRows(bool inPlace)
{
    // A typed search or the archived group opening changes most rows: one reset.
    if (inPlace) setRows(shownRows(), kMostMovesInPlace);
    else resetRows(shownRows());
}

void TicketListModel::takeLoaded(const QList<Ticket>& tickets, const QString& viewerId, TicketRowsHandover rows, bool asRead)
{
    if (!asRead || rows.madeFor.viewerId != viewerId || rows.madeFor.staffInbox != staffInbox_ || rows.entries.size() != tickets.size()) {
        // Live changes were kept in the tickets read: the rows held are matched to them as to any
        // list, the worker's entries standing ready for the tickets they show.
        PreparedTicketRows prepared;
        prepared.reserve(rows.entries.size());
        for (Entry& e : rows.entries)
            if (e.row.ticket) prepared.insert(e.row.ticket->id, std::move(e));
        freeOffThread(std::move(rows));
        setTickets(tickets, viewerId, std::move(prepared));
        return;
    }
    // Rows made for this filter and group (none made for a list that has tickets: worked out here).
    const bool madeHere = rows.madeFor.filter == filter_ && rows.madeFor.archivedOpen == archivedOpen_
                          && (!rows.shown.rows.isEmpty() || rows.entries.isEmpty());
    QList<Entry> replaced = std::exchange(entries_, std::move(rows.entries));
    viewerId_ = viewerId;
    if (madeHere) {
        archivedCount_ = rows.shown.archivedCount;
        // A first fill (or a list that keeps no row) in one reset; a reload changes only what changed.
        setRows(rows.shown.rows, kMostMovesInPlace);
    } else {
        // A search typed (or the archived group toggled) while the list loaded: the rows it lets through.
        updateRows(true);
    }
    // The lists the rows replace are freed on a worker.
    freeOffThread(std::move(replaced));
    freeOffThread(std::move(rows.shown));
}

// ---- delegate --------------------------------------------------------------------------------

TicketRowDelegate::TicketRowDelegate(bool staffInbox, QObject* parent)
    : QStyledItemDelegate(parent),
      staffInbox_(staffInbox),
      metrics_(staffInbox ? Metrics{48, 18, 14, 10} : Metrics{56, 22, 16, 12})
{
}

QSize TicketRowDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    // Asked for every row each time the list is laid out: read straight from the row.
    const auto* model = qobject_cast<const TicketListModel*>(index.model());
    const TicketListModel::Row* row = model ? model->rowAt(index.row()) : nullptr;
    const int width = option.rect.width() > 0 ? option.rect.width() : 320;
    return {width, !row || row->kind == TicketListModel::Kind::ticket ? rowHeight() : kSeparatorHeight};
}

void TicketRowDelegate::paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const auto* row = static_cast<const TicketListModel::Row*>(index.data(TicketListModel::RowRole).value<const void*>());
    if (!row) return;
    p->save();
    p->setRenderHint(QPainter::Antialiasing);
    if (row->kind == TicketListModel::Kind::ticket)
        paintTicket(p, option, *row);
    else
        paintDivider(p, option, *row, index);
    p->restore();
}

void TicketRowDelegate::paintTicket(QPainter* p, const QStyleOptionViewItem& option, const TicketListModel::Row& row) const
{
    const ThemeTokens& t = ShellStyle::tokens();
    const bool dark = t.dark;
    const bool rtl = option.direction == Qt::RightToLeft;
    const QRect rect = option.rect;
    const Ticket& ticket = *row.ticket;
    const bool unread = row.unread > 0;

    const bool selected = showSelection && ticket.id == selectedId;
    if (selected) {
        const double alpha = staffInbox_ ? (dark ? 0.10 : 0.05) : (dark ? 0.05 : 0.03);
        p->fillRect(rect, ShellStyle::withAlpha(t.onSurface, alpha));
    } else if (option.state & QStyle::State_MouseOver) {
        p->fillRect(rect, t.hoverTint);
    }
    if (option.state & QStyle::State_HasFocus) FocusRing::paint(*p, QRectF(rect).adjusted(5, 5, -5, -5), 4);
    // The thin line under the row.
    p->setPen(QPen(ShellStyle::withAlpha(t.onSurface, 0.05), 1));
    p->drawLine(QPointF(rect.left(), rect.bottom() + 0.5), QPointF(rect.right(), rect.bottom() + 0.5));

    // Avatar with its status badge.
    const int pad = staffInbox_ ? 12 : 16;
    const QRectF avatar = placed(QRectF(rect.left() + pad, rect.top() + metrics_.padding, metrics_.avatar, metrics_.avatar), rect, rtl);
    const User& person = ticket_rules::rowPerson(ticket, staffInbox_, viewerRole);
    const QUrl url = AvatarImageLoader::resolve(person.avatarUrl);
    std::optional<QImage> picture = url.isEmpty() ? std::nullopt : AvatarImageLoader::instance().cached(url);
    QPainterPath circle;
    circle.addEllipse(avatar);
    if (picture && !picture->isNull()) {
        p->save();
        p->setClipPath(circle);
        const QImage scaled = picture->scaled(avatar.size().toSize() * p->device()->devicePixelRatioF(),
                                              Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
        p->drawImage(avatar, scaled, QRectF(QPointF((scaled.width() - avatar.width() * p->device()->devicePixelRatioF()) / 2,
                                                    (scaled.height() - avatar.height() * p->device()->devicePixelRatioF()) / 2),
                                            avatar.size() * p->device()->devicePixelRatioF()));
        p->restore();
        p->setPen(QPen(ShellStyle::withAlpha(t.onSurface, 0.10), 2));
        p->setBrush(Qt::NoBrush);
        p->drawEllipse(avatar.adjusted(1, 1, -1, -1));
    } else {
        if (!url.isEmpty() && wantAvatar) wantAvatar(url);
        QLinearGradient gradient(avatar.topLeft(), avatar.bottomRight());
        gradient.setColorAt(0, t.onSurface);
        gradient.setColorAt(1, t.avatarTo);
        p->setPen(Qt::NoPen);
        p->setBrush(gradient);
        p->drawEllipse(avatar);
        QFont initialFont = option.font;
        initialFont.setPixelSize(metrics_.initial);
        initialFont.setBold(true);
        p->setFont(initialFont);
        p->setPen(t.background);
        const QString name = person.name.trimmed();
        p->drawText(avatar, Qt::AlignCenter, name.isEmpty() ? u"?"_s : name.left(1).toUpper());
    }
    const StatusLook look = statusLook(ticket.status);
    const double b = metrics_.badgeIcon + 4;
    const QRectF badge(rtl ? avatar.left() - 2 : avatar.right() - b + 2, avatar.bottom() - b + 2, b, b);
    p->setPen(Qt::NoPen);
    p->setBrush(ShellStyle::withAlpha(t.scrim, 0.2));
    p->drawEllipse(badge.translated(0, 2).adjusted(-1, -1, 1, 1));
    p->setBrush(t.onStatus);
    p->drawEllipse(badge);
    MaterialIcon::paint(*p, badge.adjusted(2, 2, -2, -2), look.icon, look.color);

    // The two lines.
    const double left = rect.left() + pad + metrics_.avatar + 12;
    const double right = rect.right() - pad;
    const double width = qMax(0.0, right - left);
    const QFont titleFont = ShellStyle::font(option.widget, staffInbox_ ? TypeSize::body : TypeSize::bodyLarge,
                                             unread ? QFont::Bold : QFont::DemiBold);
    const QFont timeFont = ShellStyle::font(option.widget, staffInbox_ ? TypeSize::caption : TypeSize::label,
                                            unread ? QFont::DemiBold : QFont::Normal);
    const QFont previewFont = ShellStyle::font(option.widget, staffInbox_ ? TypeSize::label : TypeSize::body,
                                               unread ? QFont::Medium : QFont::Normal);
    const QFont badgeFont = ShellStyle::font(option.widget, TypeSize::caption, QFont::Bold);
    const QColor grey = t.textMuted;
    const QColor timeColor = unread ? t.onSurface : grey;
    const QColor previewColor = unread ? ShellStyle::withAlpha(t.onSurface, dark ? 0.9 : 0.8) : grey;

    const double lineH = metrics_.avatar / 2.0;
    const double top = rect.top() + metrics_.padding;
    const QDateTime current = now ? now() : ServiceClock::instance().now();
    const QString time = ticket_rules::relativeTime(row.lastActivity, current, QLocale());
    p->setFont(timeFont);
    const double timeW = p->fontMetrics().horizontalAdvance(time) + 2;
    p->setPen(timeColor);
    TextFit::draw(*p, placed(QRectF(right - timeW, top, timeW, lineH), rect, rtl), Qt::AlignVCenter | Qt::AlignHCenter, time);
    p->setFont(titleFont);
    p->setPen(t.onSurface);
    const QRectF titleBox = placed(QRectF(left, top, qMax(0.0, width - timeW - 8), lineH), rect, rtl);
    TextFit::draw(*p, titleBox, Qt::AlignVCenter | Qt::AlignAbsolute | (rtl ? Qt::AlignRight : Qt::AlignLeft),
                p->fontMetrics().elidedText(row.title, Qt::ElideRight, int(titleBox.width())));

    double previewRight = right;
    const QString count = ticket_rules::unreadBadge(row.unread);
    if (!count.isEmpty()) {
        p->setFont(badgeFont);
        const double w = qMax(20.0, p->fontMetrics().horizontalAdvance(count) + 12.0);
        const QRectF pill = placed(QRectF(right - w, top + lineH + (lineH - 20) / 2, w, 20), rect, rtl);
        p->setPen(Qt::NoPen);
        p->setBrush(t.onSurface);
        p->drawRoundedRect(pill, 10, 10);
        p->setPen(t.background);
        p->drawText(pill, Qt::AlignCenter, count);
        previewRight -= w + 8;
    }
    p->setFont(previewFont);
    p->setPen(previewColor);
    const QRectF previewBox = placed(QRectF(left, top + lineH, qMax(0.0, previewRight - left), lineH), rect, rtl);
    TextFit::draw(*p, previewBox, Qt::AlignVCenter | Qt::AlignAbsolute | (rtl ? Qt::AlignRight : Qt::AlignLeft),
                p->fontMetrics().elidedText(row.preview, Qt::ElideRight, int(previewBox.width())));
}

void TicketRowDelegate::paintDivider(QPainter* p, const QStyleOptionViewItem& option, const TicketListModel::Row& row,
                                     const QModelIndex& index) const
{
    const ThemeTokens& t = ShellStyle::tokens();
    const bool rtl = option.direction == Qt::RightToLeft;
    const QRect rect = option.rect;
    const bool header = row.kind == TicketListModel::Kind::archivedHeader;
    if (header && (option.state & QStyle::State_MouseOver)) p->fillRect(rect, t.hoverTint);
    if (option.state & QStyle::State_HasFocus) FocusRing::paint(*p, QRectF(rect).adjusted(5, 5, -5, -5), 4);
    const QColor line = ShellStyle::withAlpha(t.onSurface, 0.08);
    const QColor grey = t.textMuted;
    const QString text = orvo::tr(u"Archived Conversations"_s);
    p->setFont(ScriptText::spaced(ShellStyle::font(option.widget, TypeSize::label, QFont::DemiBold), 0.5, text));
    const double textW = p->fontMetrics().horizontalAdvance(text) + 2;
    const double cy = rect.center().y() + 0.5;
    if (header) {
        p->setPen(QPen(line, 1));
        p->drawLine(QPointF(rect.left(), rect.top() + 0.5), QPointF(rect.right(), rect.top() + 0.5));
        p->drawLine(QPointF(rect.left(), rect.bottom() + 0.5), QPointF(rect.right(), rect.bottom() + 0.5));
        double x = rect.left() + 16;
        MaterialIcon::paint(*p, placed(QRectF(x, cy - 9, 18, 18), rect, rtl), u"archive"_s, grey);
        x += 26;
        p->setPen(grey);
        TextFit::draw(*p, placed(QRectF(x, rect.top(), textW, rect.height()), rect, rtl), Qt::AlignVCenter | Qt::AlignHCenter, text);
        x += textW + 8;
        const QString count = LocalFormat::number(row.archivedCount);
        QFont countFont = ShellStyle::font(option.widget, TypeSize::caption, QFont::Bold);
        p->setFont(countFont);
        const double w = qMax(20.0, p->fontMetrics().horizontalAdvance(count) + 12.0);
        const QRectF pill = placed(QRectF(x, cy - 9, w, 18), rect, rtl);
        p->setPen(Qt::NoPen);
        p->setBrush(ShellStyle::withAlpha(t.onSurface, 0.08));
        p->drawRoundedRect(pill, 9, 9);
        p->setPen(grey);
        p->drawText(pill, Qt::AlignCenter, count);
        const bool open = static_cast<const TicketListModel*>(index.model())->archivedOpen();
        MaterialIcon::paint(*p, placed(QRectF(rect.right() - 16 - 20, cy - 10, 20, 20), rect, rtl),
                            open ? u"keyboard_arrow_up"_s : u"keyboard_arrow_down"_s, grey);
        return;
    }
    // The separator: lines either side of the icon and the text.
    const double blockW = 18 + 8 + textW;
    const double start = rect.left() + (rect.width() - blockW) / 2;
    p->setPen(QPen(line, 1));
    p->drawLine(QPointF(rect.left() + 16, cy), QPointF(start - 12, cy));
    p->drawLine(QPointF(start + blockW + 12, cy), QPointF(rect.right() - 16, cy));
    MaterialIcon::paint(*p, placed(QRectF(start, cy - 9, 18, 18), rect, rtl), u"archive"_s, grey);
    p->setPen(grey);
    TextFit::draw(*p, placed(QRectF(start + 26, rect.top(), textW, rect.height()), rect, rtl), Qt::AlignVCenter | Qt::AlignHCenter, text);
}

// ---- view ------------------------------------------------------------------------------------

TicketListView::TicketListView(TicketListModel* model, QWidget* parent)
    : QListView(parent), model_(model), delegate_(new TicketRowDelegate(model->staffInbox(), this))
{
    setObjectName(u"ticketList"_s);
    setModel(model);
    setItemDelegate(delegate_);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setSelectionMode(QAbstractItemView::NoSelection);
    setMouseTracking(true);
    setAttribute(Qt::WA_Hover);
    setUniformItemSizes(false);
    setLayoutMode(QListView::Batched);
    setBatchSize(200);
    viewport()->setAutoFillBackground(false);
    setStyleSheet(u"QListView { background: transparent; border: none; }"_s);
    delegate_->wantAvatar = [this](const QUrl& url) { loadAvatar(url); };
    connect(this, &QListView::clicked, this, &TicketListView::activate);
    connect(this, &QListView::activated, this, &TicketListView::activate);
    // A live change or a reload changes rows in place: the rows a person reads stay put. (A reset,
    // a typed search or the archived group toggled, starts the list afresh.)
    connect(model, &QAbstractItemModel::rowsAboutToBeInserted, this, &TicketListView::holdPlace);
    connect(model, &QAbstractItemModel::rowsAboutToBeMoved, this, &TicketListView::holdPlace);
    connect(model, &QAbstractItemModel::modelAboutToBeReset, this, [this] { place_.clear(); });
}

void TicketListView::holdPlace()
{
    // At the top, rows that come show above the others; noted once per change (its first step).
    if (!place_.isEmpty() || verticalScrollBar()->value() <= 0) return;
    const int height = viewport()->height();
    for (QModelIndex at = indexAt(QPoint(viewport()->width() / 2, 0)); at.isValid(); at = model_->index(at.row() + 1)) {
        const QRect r = visualRect(at);
        if (r.top() >= height) break;
        place_.append({model_->keyOf(at.row()), r.top()});
    }
    // Laid out again in one pass: in batches the list would first shrink to the first batch's
    // rows and the place would be lost on the way.
    if (!place_.isEmpty()) setLayoutMode(QListView::SinglePass);
}

void TicketListView::rowsAboutToBeRemoved(const QModelIndex& parent, int start, int end)
{
    // Noted before the list forgets where its rows are (it lays them all out again afterwards).
    holdPlace();
    QListView::rowsAboutToBeRemoved(parent, start, end);
}

void TicketListView::doItemsLayout()
{
    // Any layout while scrolled (a row that changed, a layout asked again after a change, a new
    // font) keeps the rows on show: in batches, the list would shrink to its first batch and the
    // scroll bar would drop to that batch's end.
    holdPlace();
    QListView::doItemsLayout();
    // Once the rows are laid out again, not before: the view also works out its scroll range when
    // rows go (before the rows below them moved up), and the place kept then would be lost after.
    if (!place_.isEmpty()) keepPlace();
}

void TicketListView::keepPlace()
{
    const QList<QPair<QString, int>> place = std::exchange(place_, {});
    setLayoutMode(QListView::Batched);
    // The first row on show that is still there goes back where it was.
    for (const auto& [key, top] : place) {
        const int row = model_->rowOfKey(key);
        if (row < 0) continue;
        const QRect r = visualRect(model_->index(row));
        if (!r.isValid()) return;
        QScrollBar* bar = verticalScrollBar();
        bar->setValue(bar->value() + r.top() - top);
        return;
    }
}

void TicketListView::activate(const QModelIndex& index)
{
    const auto kind = TicketListModel::Kind(index.data(TicketListModel::KindRole).toInt());
    if (kind == TicketListModel::Kind::archivedHeader) {
        emit archivedHeaderToggled();
        return;
    }
    if (kind == TicketListModel::Kind::ticket) emit ticketActivated(index.data(TicketListModel::IdRole).toString());
}

void TicketListView::loadAvatar(const QUrl& url)
{
    if (requested_.contains(url)) return;
    requested_.insert(url);
    QPointer<TicketListView> self(this);
    fireAndForget([](QPointer<TicketListView> view, QUrl address) -> QCoro::Task<void> {
        const std::optional<QImage> image = co_await AvatarImageLoader::instance().load(address);
        if (view && image) view->viewport()->update();
    }(self, url), u"[TicketList] avatar"_s);
}

}  // namespace orvo
