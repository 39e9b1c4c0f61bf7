/*
 * Shows a ticket's conversation as a scrolling list of bubbles. The model turns the conversation's
 * messages and pending entries into keyed rows, the delegate measures, paints and hit-tests a row
 * from one shared layout, and the view handles scrolling, mouse, keyboard, screen readers and the
 * audio player. After the conversation's lists change, refresh() must run, since rows hold indexes
 * into those lists. Long texts are wrapped by a worker, whose result makes the view lay the rows
 * out again. The view remembers the place read and the current part by row key, so both survive
 * rows joining above them.
 */
#include "ticket_chat/ui/conversation_view.h"

#include "core/fire_and_forget.h"
#include "core/l10n/l10n.h"
#include "core/off_thread.h"
#include "core/l10n/local_format.h"
#include "ticket_chat/attachment_kinds.h"
#include "ticket_chat/chat_palette.h"
#include "ticket_chat/chat_status.h"
#include "ticket_chat/ticket_conversation.h"
#include "ticket_chat/ui/media_cache.h"
#include "ui/focus_ring.h"
#include "ui/material_icon.h"
#include "ui/media_kit.h"
#include "ui/style.h"
#include "ui/text_fit.h"

#include <QAccessible>
#include <QEvent>
#include <QKeyEvent>
#include <QGuiApplication>
#include <QLocale>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScrollBar>
#include <algorithm>
#include <cmath>

namespace orvo {

using namespace Qt::StringLiterals;
namespace ak = attachment_kinds;

namespace {

// Half of this gap goes above a bubble and the whole of it below the line of time and marks.
constexpr int kRowGap = 6;
constexpr int kSide = 12;        // the list's side margin
constexpr int kPad = 8;          // a bubble's inner margin
constexpr int kMetaHeight = 18;  // time and marks under a bubble
constexpr int kMedia = 200;      // image and video previews
constexpr int kAudioHeight = 64;
constexpr int kFileRowHeight = 48;
constexpr int kMaxBubble = 480;

QColor bubbleColor(bool own)
{
    return chat_palette::bubble(own, ShellStyle::isDark());
}

// The corners are quadratic curves with the square corner as control point. With the defaults, an
// own bubble has 3 at its bottom right and 12 at the other three corners; the other side's bubble
// has its 3 at the bottom left. A tail of 0 gives a square corner, which the video preview uses.
QPainterPath bubblePath(const QRectF& r, bool own, double radius = 12, double tail = 3)
{
    // Corners of `radius`, the bottom corner on the sender's side of `tail`.
    const double tl = radius, tr = radius, br = own ? tail : radius, bl = own ? radius : tail;
    QPainterPath path;
    path.moveTo(r.left() + tl, r.top());
    path.lineTo(r.right() - tr, r.top());
    path.quadTo(r.right(), r.top(), r.right(), r.top() + tr);
    path.lineTo(r.right(), r.bottom() - br);
    path.quadTo(r.right(), r.bottom(), r.right() - br, r.bottom());
    path.lineTo(r.left() + bl, r.bottom());
    path.quadTo(r.left(), r.bottom(), r.left(), r.bottom() - bl);
    path.lineTo(r.left(), r.top() + tl);
    path.quadTo(r.left(), r.top(), r.left() + tl, r.top());
    return path;
}

// The text is worked out at each call and never kept in the row, whose key holds the ISO date. So
// a line that said "Today" says "Yesterday" when it is painted after midnight, without the rows
// being rebuilt.
QString dayText(const QDate& date)
{
    const QDate today = QDate::currentDate();
    if (date == today) return orvo::tr(u"Today"_s);
    if (date == today.addDays(-1)) return orvo::tr(u"Yesterday"_s);
    return QLocale(L10n::intlLocale()).toString(date, QLocale::LongFormat);
}

// Whether a click on a pending entry sends it again: a failed text or voice note of a ticket still
// open (a failed file is sent again from the composer).
bool retriable(const PendingEntry& e, bool finished)
{
    // hitAt(), partsOf() and the wording chosen in measure() must agree with this test: a bubble
    // that offers another try has to accept the click and be a stop for the keyboard.
    return e.hasFailed && !finished && (!e.hasFile() || e.isVoiceNote);
}

QFont smallFont(const QFont& base)
{
    QFont f = base;
    f.setPixelSize(typePixels(TypeSize::caption));
    return f;
}

QFont bodyFont(const QFont& base)
{
    QFont f = base;
    f.setPixelSize(typePixels(TypeSize::body));
    return f;
}

}  // namespace

// ---- model -------------------------------------------------------------------------------------

ConversationModel::ConversationModel(TicketConversation* conversation, QObject* parent)
    : InPlaceListModel<ConversationRow>(parent), conversation_(conversation)
{
}


// A message or pending row carries no text of its own, just an index into the conversation's
// lists, so its text is looked up at each call. Those indexes hold only as long as the lists are
// as they were at the last rebuild().
QVariant ConversationModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rows().size()) return {};
    if (role == Qt::UserRole) return rowAt(index.row()).key;
    const Row& r = rowAt(index.row());
    if (role == Qt::DisplayRole) {
        if (r.kind == Row::Kind::message) return conversation_->messages().at(r.index).content;
        if (r.kind == Row::Kind::pending) return conversation_->pending().at(r.index).content;
    }
    if (role == Qt::AccessibleTextRole) {
        const QString said = spokenText(r);
        // The row the keyboard is on says first the part it is on.
        if (spokenKey_.isEmpty() || r.key != spokenKey_) return said.isEmpty() ? QVariant() : QVariant(said);
        // For the row the keyboard is on, the part comes first and the row after it, parted by a
        // semicolon: "Open image a.png; " and then author, time and text. A row with nothing to
        // say gives the part alone.
        return said.isEmpty() ? spokenText_ : spokenText_ + u"; "_s + said;
    }
    return {};
}

QString ConversationModel::spokenText(const Row& r) const
{
    // What a screen reader says of a row: a message by its author, time and text; a day by its day.
    if (r.kind == Row::Kind::message) {
        const TicketMessage& m = conversation_->messages().at(r.index);
        return QStringList{m.author.name, localTimes_.hoursMinutes(m.createdAt), m.content}.join(u", "_s);
    }
    if (r.kind == Row::Kind::pending) return conversation_->pending().at(r.index).content;
    if (r.kind == Row::Kind::day) return dayText(r.date);
    // The ticket's card: what it shows, in the order it shows it.
    if (r.kind == Row::Kind::openingCard && conversation_->ticket()) {
        const Ticket& t = *conversation_->ticket();
        QStringList said{t.getPriorityLabel(), t.getCategoryLabel()};
        // Empty strings are removed below, so a ticket without a description leaves no double
        // comma in what is read out. The result is bounded because a description may be very long.
        if (t.reference) said << *t.reference;
        said << t.title << t.description;
        said.removeAll(QString());
        return TextFit::bounded(said.join(u", "_s), TextFit::kBlockLength);
    }
    if (r.kind == Row::Kind::emptyNote) return orvo::tr(u"No replies yet."_s);
    return {};
}

// Builds the rows afresh and compares them with those shown, so that an unchanged list is not
// reset. Returns true when the rows were replaced, which tells refresh() that a new layout is
// needed.
bool ConversationModel::rebuild()
{
    QList<Row> rows;
    const QList<TicketMessage>& messages = conversation_->messages();
    const QList<PendingEntry>& pending = conversation_->pending();
    // Room for one day line per ten messages, the pending entries and two more rows: 100 messages
    // and 3 entries reserve 115. It is just a reservation, so a conversation with more day lines
    // still fits.
    rows.reserve(messages.size() * 11 / 10 + pending.size() + 2);
    // The day lines, the times under messages, the spoken times and the card's date all go through
    // this one object, so they agree with each other until the next rebuild.
    localTimes_ = LocalTimes();
    if (messages.isEmpty() && pending.isEmpty()) {
        rows.append({Row::Kind::openingCard, -1, {}, u"card"_s});
        rows.append({Row::Kind::emptyNote, -1, {}, u"empty"_s});
    } else {
        // While older messages exist but are not being fetched, neither the spinner nor the card
        // is added: the card stands for the start of the conversation and would be out of place
        // above a middle page.
        if (conversation_->isLoadingMore()) rows.append({Row::Kind::loadingMore, -1, {}, u"more"_s});
        else if (!conversation_->hasMoreMessages()) rows.append({Row::Kind::openingCard, -1, {}, u"card"_s});
        QDate lastDay;
        for (int i = 0; i < messages.size(); ++i) {
            // A line is added wherever the day differs from the message before, so messages of the
            // 3rd, 3rd and 4th give two lines. This relies on the messages being in time order;
            // otherwise one day would come up twice under the same key.
            const QDate day = localTimes_.day(messages.at(i).createdAt);
            if (day != lastDay) {
                rows.append({Row::Kind::day, -1, day, u"day:"_s + day.toString(Qt::ISODate)});
                lastDay = day;
            }
            // The prefixes "m:", "p:" and "day:" keep the kinds apart even if their ids were
            // equal. rowOfMessage(), the view's handling of a settled entry and the delegate's
            // stored measures build on these same keys.
            rows.append({Row::Kind::message, i, {}, u"m:"_s + messages.at(i).id});
        }
        for (int i = 0; i < pending.size(); ++i) rows.append({Row::Kind::pending, i, {}, u"p:"_s + pending.at(i).id});
    }
    const bool same = rows == this->rows();
    if (!same) setRows(rows);
    // A kept row's message may have changed (a read mark): painted again, not measured again.
    if (!this->rows().isEmpty()) emit dataChanged(index(0), index(int(this->rows().size()) - 1));
    return !same;
}

// Stores what data() puts in front of the row's own text. No signal is sent from here:
// speakCurrent() in the view decides whether a screen reader has to be told. Two empty strings
// switch the extra text off.
void ConversationModel::setSpokenPart(const QString& key, const QString& text)
{
    spokenKey_ = key;
    spokenText_ = text;
}

// Searches from the end, where the newest messages are, and returns -1 for a message that has no
// row, such as one on a page not yet loaded.
int ConversationModel::rowOfMessage(const QString& id) const
{
    const QString key = u"m:"_s + id;
    for (int i = int(rows().size()) - 1; i >= 0; --i)
        if (rowAt(i).key == key) return i;
    return -1;
}

// ---- delegate: measures ------------------------------------------------------------------------

ConversationDelegate::ConversationDelegate(ConversationModel* model, MediaCache* media, QObject* parent)
    : QStyledItemDelegate(parent), model_(model), media_(media)
{
}

// Three quarters of the row, capped: a row of 400 gives 300, a row of 800 gives 480 instead of
// 600. The cap takes over from a width of 640.
int ConversationDelegate::maxBubbleWidth(int width) const { return std::min(kMaxBubble, width * 3 / 4); }

bool ConversationDelegate::rightToLeft() const
{
    // The delegate is made with the view as its parent, so the view's own direction counts. The
    // application's direction is the fallback for a parent that is not a widget.
    const auto* view = qobject_cast<const QWidget*>(parent());
    return (view ? view->layoutDirection() : QGuiApplication::layoutDirection()) == Qt::RightToLeft;
}

QString ConversationDelegate::createdText(const Ticket& ticket) const
{
    return LocalFormat::date(model_->localTimes().wallClock(ticket.createdAt), u"MMM d, HH:mm"_s);
}

// Needed whenever the font, language, theme or width changes, because stored measures do not
// notice these by themselves. Clearing wrapping_ lets the same text be asked for again at once,
// and the new generation makes wrapAway() drop the results of workers still busy with the old
// measures.
void ConversationDelegate::clearMeasures()
{
    layouts_.clear();
    wraps_.clear();
    wrapping_.clear();
    toWrap_.clear();
    ++generation_;
}

namespace {

// What stands for a long text until it is all wrapped: its first `length` characters wrapped as
// TextFit::wrap() wraps them, then as many blank lines as the rest is estimated to take.
TextFit::Wrapped wrapStart(const QFont& font, const QString& text, int width, qsizetype length)
{
    const QString whole = TextFit::bounded(text, TextFit::kBlockLength);
    if (whole.size() <= length) return TextFit::wrap(font, whole, width);
    // Cut at a blank near the end of the part where there is one, so that its lines break where
    // the whole text's do; never between the halves of a surrogate pair.
    qsizetype cut = length;
    for (qsizetype at = length; at > length * 3 / 4; --at)
        if (whole.at(at).isSpace()) {
            cut = at;
            break;
        }
    if (whole.at(cut - 1).isHighSurrogate()) --cut;
    TextFit::Wrapped out = TextFit::wrap(font, whole.left(cut), width);
    // The part's last line may go on in the rest: it is left to come with it.
    const qsizetype laid = out.lines.size();
    if (!out.lines.isEmpty()) out.lines.removeLast();
    // Rounded up, and based on the lines counted before the last was removed. qMax keeps the count
    // at one or more, so a part that gave no lines still yields a height.
    const qsizetype estimate = (qMax<qsizetype>(1, laid) * whole.size() + cut - 1) / cut;
    while (out.lines.size() < qMax(estimate, laid)) out.lines.append(QString());
    return out;
}

}  // namespace

// Short texts are wrapped on the spot and not stored here. A long one has a slot per row, part and
// width, so the card's title and description do not overwrite each other, and its entry moves from
// an estimated start to the whole text once wrapAway() is done.
TextFit::Wrapped ConversationDelegate::wrapped(const QString& row, const QString& part, const QFont& font, const QString& text, int width) const
{
    if (text.size() <= kWrapHereUpTo) return TextFit::wrap(font, text, width);
    const QString slot = row + u'|' + part + u'|' + QString::number(width);
    // The address is compared first because it is cheap: the entry holds its own share of the
    // text, so the same address cannot have come to mean another text. Only when the addresses
    // differ are the characters compared.
    if (const auto it = wraps_.constFind(slot); it != wraps_.cend() && (it->source.constData() == text.constData() || it->source == text)) {
        // An unfinished entry is good enough while its worker is still to come back. Without this
        // check the start of the text would be wrapped again at each measure in between.
        if (it->whole || wrapping_.contains(slot)) return it->wrapped;
    }
    // Laying out thousands of characters would hold the window: its start shows now, the whole
    // text once a worker has wrapped it.
    TextFit::Wrapped start = wrapStart(font, text, width, kWrapHereUpTo);
    wraps_.insert(slot, {text, start, false});
    // When the text changed while a worker has the old one, no second job is started here. That
    // worker finds on its return that the source differs, drops the entry and has the row measured
    // again, and that measure asks for the new text.
    if (!wrapping_.contains(slot)) {
        // Handed to a worker once the window's turn is over: the measures a turn forgets again
        // (a change of theme restyles the list several times) start no work.
        wrapping_.insert(slot);
        toWrap_.insert(slot, {row, font, text, width});
        startWraps_.request();
    }
    return start;
}

// Starts a job for each text still waiting. If clearMeasures() ran in the meantime the list is
// empty and nothing starts. The list can be cleared right after the loop because wrapAway() takes
// its arguments by value.
void ConversationDelegate::startWraps()
{
    for (auto it = toWrap_.cbegin(); it != toWrap_.cend(); ++it)
        fireAndForget(wrapAway(it->row, it.key(), it->font, it->text, it->width), u"[TicketChat] wrap"_s);
    toWrap_.clear();
}

// The parameters are taken by value on purpose: the coroutine outlives the entry of toWrap_ they
// came from, and references would dangle after the first suspension. The font and text are copied
// into the work as well, so the worker touches no member of the delegate.
QCoro::Task<> ConversationDelegate::wrapAway(QString row, QString slot, QFont font, QString text, int width)
{
    // Both are taken before the wait, since afterwards the delegate may be gone or its measures
    // cleared. self has to be tested first, as reading generation_ of a deleted object would be an
    // error.
    QPointer<ConversationDelegate> self(this);
    const quint64 generation = generation_;
    auto work = [font, text, width] { return TextFit::wrap(font, text, width); };
    TextFit::Wrapped whole = co_await offThread(std::move(work));
    // With another generation, wrapping_ is left as it is: it was cleared already, and the same
    // slot may by now stand for a newer job that must not be marked as finished.
    if (!self || generation != generation_) co_return;
    wrapping_.remove(slot);
    // Lines of a text the row no longer shows (it changed meanwhile) are not kept: the next
    // measure asks for the new one.
    if (const auto it = wraps_.find(slot); it == wraps_.end() || it->source.constData() != text.constData()) {
        if (it != wraps_.end()) wraps_.erase(it);
    } else {
        it->wrapped = std::move(whole);
        it->whole = true;
    }
    // The stored layout still has the estimated height, and layout() would go on returning it for
    // a message. It has to go before the signal, because the view lays out its rows in answer to
    // it.
    forget(row);
    emit remeasured();
}

// The separator is part of the prefix, so forgetting "m:1" drops "m:1|400" and "m:1|520" but
// leaves "m:12|400" alone.
void ConversationDelegate::forget(const QString& key)
{
    for (auto it = layouts_.begin(); it != layouts_.end();) {
        if (it.key().startsWith(key + u'|')) it = layouts_.erase(it);
        else ++it;
    }
}

// The one source of geometry for sizeHint(), paint(), hitAt() and partsOf(), which is why a click
// lands on what was drawn. The reference points into layouts_, and a later call may replace or
// move the entry, so read what is needed before calling layout() again.
const ConversationDelegate::Layout& ConversationDelegate::layout(int row, int width) const
{
    const ConversationModel::Row& r = model_->row(row);
    // Pending entries and the card change as they are sent and loaded: measured each time.
    const bool stable = r.kind == ConversationModel::Row::Kind::message || r.kind == ConversationModel::Row::Kind::day;
    const QString key = r.key + u'|' + QString::number(width);
    if (stable) {
        if (const auto it = layouts_.constFind(key); it != layouts_.cend()) return *it;
    }
    return *layouts_.insert(key, measure(row, width));
}

QSize ConversationDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    // The fallback of 400 serves an option that has no width yet; the widths measure() derives
    // from it then stay positive.
    const int width = option.rect.width() > 0 ? option.rect.width() : 400;
    return {width, layout(index.row(), width).height};
}

// The parts are first placed as if the bubble's corner were at 0,0, and moved once its width is
// known, because an own bubble is set against the right edge and so its x depends on its content.
// The results are relative to the row, not to the viewport.
ConversationDelegate::Layout ConversationDelegate::measure(int row, int width) const
{
    using Kind = ConversationModel::Row::Kind;
    const ConversationModel::Row& r = model_->row(row);
    const QFont body = bodyFont(QFont());
    Layout l;
    switch (r.kind) {
    case Kind::openingCard: return measureCard(width);
    case Kind::loadingMore: l.height = 44; return l;
    case Kind::emptyNote: l.height = 40; return l;
    case Kind::day: l.height = 34; return l;
    case Kind::message:
    case Kind::pending: break;
    }
    const int maxW = maxBubbleWidth(width);
    // Boxes and text are limited to this width, so content plus both margins never exceeds the
    // bubble: a row of 400 gives maxW 300 and innerMax 284.
    const int innerMax = maxW - 2 * kPad;
    int contentW = 0;
    int y = 0;
    QString text;
    if (r.kind == Kind::message) {
        const TicketMessage& m = model_->conversation()->messages().at(r.index);
        l.own = model_->conversation()->isOwn(m);
        const bool hasAttachments = !m.attachments.isEmpty();
        y = hasAttachments ? 0 : kPad;
        if (hasAttachments) y = 4;
        for (int i = 0; i < m.attachments.size(); ++i) {
            const TicketAttachment& a = m.attachments.at(i);
            Box box;
            box.attachment = i;
            box.kind = int(ak::bubbleKind(a.fileName));
            box.url = ak::absoluteAddress(a.fileUrl);
            QSize size;
            switch (ak::bubbleKind(a.fileName)) {
            case ak::BubbleKind::image:
            case ak::BubbleKind::video: size = {kMedia, kMedia}; break;
            case ak::BubbleKind::audio: size = {std::min(innerMax, 300), kAudioHeight}; break;
            case ak::BubbleKind::file: size = {std::min(innerMax, 240), kFileRowHeight}; break;
            }
            size.setWidth(std::min(size.width(), innerMax));
            // An image alone runs from y 4 to a y of 208 after its gap, with a content width of
            // 208. The bubble is then 224 by 208, starts 3 below the row's top, has its time line
            // from 212 to 229, and the row is 235 high.
            box.rect = QRect(kPad / 2, y, size.width(), size.height());
            if (box.kind == int(ak::BubbleKind::audio)) {
                // The play button leads and the download button ends the row: right to left, the
                // other way round (as paintAudio draws them).
                const auto along = [&](QRect r) {
                    // QRect::right() is the last pixel inside, so the sum of both edges mirrors
                    // exactly. In a box from 4 to 287, a play button from 16 to 55 moves to 236 to
                    // 275: 12 from the right edge, as it was 12 from the left.
                    if (rightToLeft()) r.moveLeft(box.rect.left() + box.rect.right() - r.right());
                    return r;
                };
                box.play = along(QRect(box.rect.left() + 12, box.rect.top() + 12, 40, 40));
                // Without the button, download stays a null rectangle: it contains no point, so
                // hitAt() passes it over, and partsOf() leaves it out because it is empty.
                // paintAudio() tests the same name prefix, and the two must stay alike.
                if (!a.fileName.startsWith(u"audio_"_s))
                    box.download = along(QRect(box.rect.right() - 12 - 32, box.rect.top() + 16, 32, 32));
            }
            contentW = std::max(contentW, size.width() + kPad);
            y += size.height() + 4;
            l.boxes.append(box);
        }
        // Trimming serves just to find out whether there is anything to show. A text with
        // characters other than blanks is kept as written, its leading spaces and line breaks
        // included.
        text = m.content.trimmed().isEmpty() ? QString() : m.content;
    } else {
        const PendingEntry& e = model_->conversation()->pending().at(r.index);
        l.own = true;
        y = kPad;
        if (e.hasFile()) {
            Box box;
            box.kind = int(ak::bubbleKind(e.fileName));
            QSize size;
            switch (ak::bubbleKind(e.fileName)) {
            case ak::BubbleKind::image:
            case ak::BubbleKind::video: size = {kMedia, kMedia}; break;
            case ak::BubbleKind::audio: size = {std::min(innerMax, 260), 48}; break;
            case ak::BubbleKind::file: size = {std::min(innerMax, 240), 52}; break;
            }
            box.rect = QRect(kPad, y, std::min(size.width(), innerMax), size.height());
            contentW = std::max(contentW, box.rect.width());
            y += size.height() + 4;
            l.boxes.append(box);
        }
        text = e.content.isEmpty() ? QString() : e.content;
        // The order of the tests matters: a closed ticket takes no more messages, so this reason
        // wins over the others. Then a failed file that is no voice note gets the plain word,
        // since retriable() refuses it here.
        if (e.hasFailed && model_->conversation()->isFinished())
            l.failedText = orvo::tr(u"Not sent: this ticket is closed"_s);
        else if (e.hasFailed)
            l.failedText = e.hasFile() && !e.isVoiceNote ? orvo::tr(u"Failed"_s) : u"Failed — tap to retry"_s;
    }
    if (!text.isEmpty()) {
        // The shown lines may still be the estimated start of a long text. The height then comes
        // partly from blank lines, and the row is measured again when the worker's result arrives.
        l.shownText = wrapped(r.key, u"text"_s, body, text, innerMax);
        const int height = int(std::ceil(l.shownText.height()));
        // The width is rounded up and given one pixel more, so that a fractional text width does
        // not end up in a rectangle slightly too narrow for it.
        l.text = QRect(kPad, y, std::min(innerMax, int(std::ceil(l.shownText.width)) + 1), height);
        contentW = std::max(contentW, l.text.width());
        y += height + kPad;
    } else if (l.boxes.isEmpty()) {
        y += kPad;
    }
    if (!l.failedText.isEmpty()) {
        const QFontMetrics sm(smallFont(body));
        // The extra 22 pixels hold the error icon: paintPending() draws it 16 wide at the left and
        // starts the text 20 in.
        l.failed = QRect(kPad, y, sm.horizontalAdvance(l.failedText) + 22, sm.height() + 4);
        contentW = std::max(contentW, l.failed.width());
        y += l.failed.height() + 4;
    }
    // A text 100 wide in a row of 400 takes 101, so the bubble is 117 wide and an own one starts
    // at 400 - 12 - 117 = 271. A very short text still gets a bubble of 56.
    const int bubbleW = std::min(maxW, std::max(contentW + 2 * kPad, 56));
    const int x = l.own ? width - kSide - bubbleW : kSide;
    l.bubble = QRect(x, kRowGap / 2, bubbleW, y);
    for (Box& b : l.boxes) {
        b.rect.translate(x + (l.own && b.rect.width() < bubbleW - kPad ? 0 : 0), kRowGap / 2);
        b.play.translate(x, kRowGap / 2);
        b.download.translate(x, kRowGap / 2);
    }
    l.text.translate(x, kRowGap / 2);
    l.failed.translate(x, kRowGap / 2);
    // bottom() is the bubble's last pixel, so adding 2 leaves one free pixel between the bubble
    // and the time line. The row's height is then counted from the end of that line.
    l.meta = QRect(x, l.bubble.bottom() + 2, bubbleW, kMetaHeight);
    l.height = l.meta.bottom() + kRowGap;
    return l;
}

// Lays the card out from top to bottom, with x relative to the row and y relative to the card's
// top. The shift to the row and the mirroring for right to left come in one go at the end, so a
// new part must be added to that loop too.
ConversationDelegate::Layout ConversationDelegate::measureCard(int width) const
{
    Layout l;
    const std::optional<Ticket>& ticket = model_->conversation()->ticket();
    // The row exists even before the ticket is there. It takes a single pixel then, and
    // paintCard() draws nothing for it.
    if (!ticket) {
        l.height = 1;
        return l;
    }
    const QFont body = bodyFont(QFont());
    QFont titleFont = body;
    titleFont.setPixelSize(typePixels(TypeSize::bodyLarge));
    titleFont.setBold(true);
    const QFontMetrics sfm(smallFont(body));
    // A row of 600 gives a card of 560 at x 20, with 528 for its content; from 584 downwards the
    // card follows the row's width, less the side margins.
    const int cardW = std::min(width - 2 * kSide, 560);
    const int x = (width - cardW) / 2;
    const int inner = cardW - 32;
    int y = 16;
    l.pill = QRect(x + 16, y, sfm.horizontalAdvance(ticket->getPriorityLabel()) + 20, sfm.height() + 8);
    // Pill, category and reference side by side: the category takes what the other two leave.
    int end = x + 16 + inner;
    if (ticket->reference) {
        // The reference gets what its text needs, but no more than 120 or a third of the content,
        // so a long one cannot squeeze the category out. It is drawn with its middle left out when
        // it does not fit.
        const int w = std::min({sfm.horizontalAdvance(*ticket->reference) + 2, 120, inner / 3});
        l.reference = QRect(end - w, y, w, l.pill.height());
        end = l.reference.left() - 10;
    }
    // Where pill and reference leave no room, the width is held at 0, since a negative one would
    // turn the rectangle inside out.
    l.category = QRect(l.pill.right() + 10, y, std::max(0, end - l.pill.right() - 10), l.pill.height());
    y += l.pill.height() + 10;
    // "card" is the key rebuild() gives this row, so wrapAway() hands the right key to forget()
    // when a long title or description is done.
    l.titleLines = wrapped(u"card"_s, u"title"_s, titleFont, ticket->title, inner);
    l.title = QRect(x + 16, y, inner, int(std::ceil(l.titleLines.height())));
    y += l.title.height() + 8;
    if (!ticket->description.trimmed().isEmpty()) {
        l.descriptionLines = wrapped(u"card"_s, u"description"_s, body, ticket->description, inner);
        l.description = QRect(x + 16, y, inner, int(std::ceil(l.descriptionLines.height())));
        y += l.description.height() + 10;
    }
    // Both lists hold positions in the ticket's attachments, not the attachments themselves. They
    // are stored in the boxes and come back in a ChatHit, so mediaOf() finds the right one
    // whatever the order on the card.
    QList<int> images, others;
    for (int i = 0; i < ticket->attachments.size(); ++i)
        (ticket->attachments.at(i).mimeType.startsWith(u"image/"_s) ? images : others).append(i);
    if (images.size() == 1) {
        Box b;
        b.rect = QRect(x + 16, y, inner, 190);
        b.attachment = images.first();
        b.url = ak::absoluteAddress(ticket->attachments.at(images.first()).fileUrl);
        l.thumbs.append(b);
        y += 190 + 8;
    } else if (images.size() > 1) {
        // Two columns with 8 pixels between them: a content width of 528 gives pictures of 260 by
        // 195. Three pictures make (3 + 1) / 2 = 2 lines, so y moves on by 2 * 203 = 406.
        const int w = inner / 2 - 4;
        const int h = w * 3 / 4;
        for (int k = 0; k < std::min<qsizetype>(4, images.size()); ++k) {
            Box b;
            b.rect = QRect(x + 16 + (k % 2) * (w + 8), y + (k / 2) * (h + 8), w, h);
            b.attachment = images.at(k);
            b.url = ak::absoluteAddress(ticket->attachments.at(images.at(k)).fileUrl);
            l.thumbs.append(b);
        }
        y += ((std::min<qsizetype>(4, images.size()) + 1) / 2) * (h + 8);
        // Four pictures at most are shown; with 7 the line says that there are 3 more. These have
        // no box on the card, so neither a click nor the keyboard reaches them there.
        if (images.size() > 4) {
            l.moreCount = int(images.size() - 4);
            l.more = QRect(x + 16, y, inner, sfm.height() + 4);
            y += l.more.height() + 6;
        }
    }
    for (int i : others) {
        Box b;
        b.rect = QRect(x + 16, y, inner, 36);
        b.attachment = i;
        // The card does not sort its files by bubble kind: paintCard() picks the icon from the
        // MIME type, and a hit opens the file whatever it is. The value is no BubbleKind and must
        // not be cast to one.
        b.kind = -1;
        b.url = ak::absoluteAddress(ticket->attachments.at(i).fileUrl);
        l.boxes.append(b);
        y += 40;
    }
    // The creator's name beside the person symbol, the time at the far end.
    l.footer = QRect(x + 16, y, inner, sfm.height() + 6);
    l.person = QRect(l.footer.left(), l.footer.top() + (l.footer.height() - 16) / 2, 16, 16);
    // The time takes at most half the footer. The name gets what remains between the person symbol
    // and the time, less the gaps, and never less than 0.
    const int timeW = std::min(inner / 2, sfm.horizontalAdvance(createdText(*ticket)) + 2);
    l.created = QRect(l.footer.right() + 1 - timeW, l.footer.top(), timeW, l.footer.height());
    l.creator = QRect(l.person.right() + 7, l.footer.top(), std::max(0, l.created.left() - 10 - l.person.right() - 7), l.footer.height());
    y += l.footer.height() + 14;
    // This rectangle already includes the shift of 8 and is centred in the row, so it is left out
    // of place(): its mirror image would be itself.
    l.bubble = QRect(x, 8, cardW, y);
    const int shift = 8;
    // Right to left, the card reads from the right: every part mirrored within the row.
    const bool rtl = rightToLeft();
    const auto place = [&](QRect& rect) {
        rect.translate(0, shift);
        // In a row of 600, a pill from 36 to 115 moves to 484 to 563, as far from the right edge
        // as it was from the left. Rectangles of parts the ticket lacks stay null, and paintCard()
        // relies on the description's being empty.
        if (rtl && !rect.isNull()) rect.moveLeft(width - 1 - rect.right());
    };
    for (QRect* rect : {&l.pill, &l.category, &l.reference, &l.title, &l.description, &l.footer, &l.person, &l.creator, &l.created, &l.more})
        place(*rect);
    for (Box& b : l.thumbs) place(b.rect);
    for (Box& b : l.boxes) place(b.rect);
    l.height = l.bubble.bottom() + 16;
    return l;
}

// ---- delegate: painting ------------------------------------------------------------------------

void ConversationDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    using Kind = ConversationModel::Row::Kind;
    const ConversationModel::Row& r = model_->row(index.row());
    // The width is the one the row is shown with, so this finds the layout sizeHint() stored for a
    // message. The painter is then moved to the row's corner, because the rectangles of the layout
    // are relative to it.
    const Layout& l = layout(index.row(), option.rect.width());
    QPainter& p = *painter;
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.translate(option.rect.topLeft());
    const QRect rect(0, 0, option.rect.width(), option.rect.height());
    const ThemeTokens& t = ShellStyle::tokens();
    switch (r.kind) {
    case Kind::openingCard: paintCard(p, rect, l); break;
    case Kind::loadingMore: {
        p.setPen(QPen(t.textMuted, 2));
        const QRectF arc(rect.width() / 2.0 - 9, rect.height() / 2.0 - 9, 18, 18);
        // QPainter counts angles in sixteenths of a degree, from three o'clock and against the
        // clock. This is a still arc of three quarters of a circle starting at the top, and the
        // other waiting signs here are drawn the same way.
        p.drawArc(arc, 90 * 16, 270 * 16);
        break;
    }
    case Kind::emptyNote:
        p.setFont(smallFont(option.font));
        p.setPen(t.textMuted);
        TextFit::draw(p, rect, Qt::AlignCenter, orvo::tr(u"No replies yet."_s));
        break;
    case Kind::day: {
        const QString text = dayText(r.date);
        const QFont f = smallFont(option.font);
        p.setFont(f);
        // The pill is as wide as its text plus 10 at each end. At 22 high and 6 from the top, it
        // leaves 6 below in the 34 that measure() gives a day line.
        const int w = QFontMetrics(f).horizontalAdvance(text) + 20;
        const QRect pill((rect.width() - w) / 2, 6, w, 22);
        p.setPen(Qt::NoPen);
        p.setBrush(t.raised);
        p.drawRoundedRect(pill, 11, 11);
        p.setPen(t.textMuted);
        TextFit::draw(p, pill, Qt::AlignCenter, text);
        break;
    }
    case Kind::message: paintMessage(p, rect, index.row(), l); break;
    case Kind::pending: paintPending(p, rect, index.row(), l); break;
    }
    p.restore();
}

// Serves sent messages with 40 bars and pending voice notes with 20. The count also chooses the
// look: 20 means a lower wave with a fixed pattern, any other count heights derived from the file
// name. A new caller has to keep this in mind when it picks a number.
void ConversationDelegate::paintAudio(QPainter& p, const QRect& box, const QString& url, const QString& fileName,
                                      qint64 durationMs, bool own, int bars, bool uploading) const
{
    const bool dark = ShellStyle::isDark();
    const QColor fill = chat_palette::audioFill(own, dark);
    const QColor fg = dark ? chat_palette::white() : chat_palette::black();
    QColor secondary = fg;
    secondary.setAlphaF(dark ? 0.7 : 0.54);
    p.setPen(Qt::NoPen);
    p.setBrush(fill);
    p.drawRoundedRect(box, 16, 16);
    // Laid out left to right, then mirrored within the box when the page reads right to left: the
    // play button at the right, the bars filling from the right under the times that read so.
    const bool rtl = rightToLeft();
    const auto along = [&](QRect r) {
        if (rtl) r.moveLeft(box.left() + box.right() - r.right());
        return r;
    };
    const auto alongX = [&](double x) { return rtl ? box.left() + box.right() + 1 - x : x; };
    // A pending note passes an empty address, which must never count as the one playing:
    // playingUrl may be empty too, before the first press.
    const bool active = !url.isEmpty() && url == playingUrl;
    // In a box 64 high this gives 12 from the top, the very place measure() set for the play
    // button. The two are worked out apart, so a change to one needs the same change in the other
    // or clicks will miss the drawn button.
    const QRect play = along(QRect(box.left() + 12, box.top() + (box.height() - 40) / 2, 40, 40));
    QColor button = fg;
    if (uploading) button.setAlphaF(0.4);
    p.setBrush(button);
    p.drawEllipse(play);
    const QColor mark = dark ? chat_palette::black() : chat_palette::white();
    if (active && gettingReady) {
        // Pressed, and the player is getting ready: an arc where the icon goes, as a picture that
        // is on its way shows one.
        p.setPen(QPen(mark, 2.5, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        p.drawArc(QRectF(play.center() - QPointF(10, 10), QSizeF(20, 20)), 90 * 16, 270 * 16);
        p.setPen(Qt::NoPen);
    } else {
        MaterialIcon::paint(p, play, active && playing ? u"pause"_s : u"play_arrow"_s, mark);
    }
    const bool hasDownload = !fileName.isEmpty() && !fileName.startsWith(u"audio_"_s) && !uploading;
    // With a download button, 32 for the button and 8 for the gap before it are taken from the
    // wave. The wave keeps a width of at least 10 in a very narrow box.
    const int right = box.right() - 12 - (hasDownload ? 40 : 0);
    const int playEnd = box.left() + 12 + 40 - 1;
    const QRect wave(playEnd + 12, box.top() + 10, std::max(10, right - playEnd - 12), bars == 20 ? 24 : 32);
    const qint64 duration = shownLength(url, durationMs);
    const qint64 position = shownPosition(url);
    // An unknown length counts as no progress, which also avoids a division by zero.
    const double progress = duration >= 1 ? double(position) / double(duration) : 0.0;
    // The heights come from the file name alone; no sound is read for them. So the wave can be
    // shown before the file is fetched, but it says nothing about how loud the note is.
    const QList<double> heights = bars == 20 ? QList<double>() : ak::waveformHeights(ak::waveformSeed(fileName), bars);
    const double w = 2;
    for (int i = 0; i < bars; ++i) {
        const double h = bars == 20 ? (8 + 4 * (i % 5)) / 24.0 : heights.at(i);
        // The free space is shared among the gaps between bars, so the last one ends at the wave's
        // edge. A wave of 168 with 40 bars leaves 88 for 39 gaps, and the bars start about 4.26
        // apart. The number of bars must be above 1.
        const double x = alongX(wave.left() + i * ((wave.width() - bars * w) / (bars - 1) + w) + w / 2);
        const double top = wave.top() + (wave.height() - h * wave.height()) / 2;
        QColor c = fg;
        // The first bar is lit even at the start, because 0 is not above 0. At half the length,
        // bars 0 to 20 of 40 are lit.
        if (!(double(i) / bars <= progress) || uploading) c.setAlphaF(0.3);
        p.setPen(QPen(c, w, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(x, top), QPointF(x, top + h * wave.height()));
    }
    QFont f = smallFont(QFont());
    p.setFont(f);
    p.setPen(secondary);
    // The position at the bars' start, the length at their end.
    const QRect times = along(QRect(wave.left(), wave.bottom() + 2, wave.width(), QFontMetrics(f).height()));
    // Qt swaps left and right alignment by itself for a right to left painter. AlignAbsolute turns
    // that off, as the sides are already chosen here and would otherwise be swapped back.
    const Qt::Alignment start = Qt::AlignAbsolute | (rtl ? Qt::AlignRight : Qt::AlignLeft);
    const Qt::Alignment end = Qt::AlignAbsolute | (rtl ? Qt::AlignLeft : Qt::AlignRight);
    p.drawText(times, start | Qt::AlignVCenter, ak::formatDuration(position));
    // While a note is being sent and its length is unknown, the end stays blank instead of showing
    // a length of zero.
    if (!uploading || duration > 0) p.drawText(times, end | Qt::AlignVCenter, ak::formatDuration(duration));
    if (hasDownload) {
        const QRect d = along(QRect(box.right() - 12 - 32, box.top() + (box.height() - 32) / 2, 32, 32));
        QColor tint = fg;
        tint.setAlphaF(0.1);
        p.setPen(Qt::NoPen);
        p.setBrush(tint);
        p.drawEllipse(d);
        MaterialIcon::paint(p, d.adjusted(7, 7, -7, -7), u"download"_s, fg);
    }
}

// Draws one attachment of a sent message in the box measure() gave it. Pictures and video frames
// are asked of the cache at each paint; while it has none, a waiting or a failed sign is drawn,
// and the cache's ready signal has the viewport painted again.
void ConversationDelegate::paintAttachment(QPainter& p, const Box& box, const TicketAttachment& a, bool own) const
{
    const ThemeTokens& t = ShellStyle::tokens();
    switch (ak::BubbleKind(box.kind)) {
    case ak::BubbleKind::image: {
        QPainterPath clip;
        clip.addRoundedRect(box.rect, 10, 10);
        p.save();
        // The clip rounds the corners of the picture as well as of its background. It is undone by
        // the restore() further down, so no path may leave this case before that.
        p.setClipPath(clip);
        const QImage image = media_->image(box.url, box.rect.size());
        p.fillRect(box.rect, chat_palette::black(0.24));
        if (!image.isNull()) {
            p.drawImage(box.rect, image);
        } else if (media_->imageState(box.url) == MediaCache::State::failed) {
            MaterialIcon::paint(p, QRectF(box.rect.center() - QPointF(16, 16), QSizeF(32, 32)), u"broken_image"_s, t.textMuted);
        } else {
            p.setPen(QPen(chat_palette::white(), 2));
            p.drawArc(QRectF(box.rect.center() - QPointF(10, 10), QSizeF(20, 20)), 90 * 16, 270 * 16);
        }
        p.restore();
        break;
    }
    case ak::BubbleKind::video: {
        // Square bottom corner on the sender's side.
        QPainterPath clip = bubblePath(box.rect, own, 14, 0);
        p.save();
        p.setClipPath(clip);
        p.fillRect(box.rect, chat_palette::black());
        const QImage frame = media_->videoFrame(box.url, box.rect.size());
        // The badge, the length and the camera symbol are drawn over a frame only. Without one,
        // the failed state decides between a broken picture and the waiting arc.
        if (!frame.isNull()) {
            p.drawImage(box.rect, frame);
            p.setPen(Qt::NoPen);
            p.setBrush(chat_palette::black(0.6));
            const QRect badge(box.rect.center() - QPoint(32, 32), QSize(64, 64));
            p.drawEllipse(badge);
            MaterialIcon::paint(p, badge.adjusted(14, 14, -14, -14), u"play_arrow"_s, chat_palette::white());
            const QString duration = ak::formatDuration(media_->videoDuration(box.url));
            const QFont f = smallFont(QFont());
            p.setFont(f);
            const int w = QFontMetrics(f).horizontalAdvance(duration) + 30;
            const QRect tag(box.rect.right() - 8 - w, box.rect.bottom() - 8 - 20, w, 20);
            p.setBrush(chat_palette::black(0.7));
            p.drawRoundedRect(tag, 4, 4);
            MaterialIcon::paint(p, QRectF(tag.left() + 4, tag.top() + 3, 14, 14), u"videocam"_s, chat_palette::white());
            p.setPen(chat_palette::white());
            p.drawText(tag.adjusted(20, 0, -4, 0), Qt::AlignCenter, duration);
        } else if (media_->videoState(box.url) == MediaCache::State::failed) {
            MaterialIcon::paint(p, QRectF(box.rect.center() - QPointF(18, 18), QSizeF(36, 36)), u"broken_image"_s, chat_palette::disabled());
        } else {
            p.setPen(QPen(chat_palette::white(), 2));
            p.drawArc(QRectF(box.rect.center() - QPointF(10, 10), QSizeF(20, 20)), 90 * 16, 270 * 16);
        }
        p.restore();
        break;
    }
    case ak::BubbleKind::audio:
        paintAudio(p, box.rect, box.url, a.fileName, a.duration.value_or(0), own, 40, false);
        break;
    case ak::BubbleKind::file: {
        p.setPen(Qt::NoPen);
        p.setBrush(t.raised);
        p.drawRoundedRect(box.rect, 8, 8);
        MaterialIcon::paint(p, QRectF(box.rect.left() + 8, box.rect.top() + 10, 28, 28),
                            ak::iconName(ak::fileIconByName(a.fileName)), t.info);
        const QFont f = smallFont(QFont());
        p.setFont(f);
        p.setPen(t.onSurface);
        // Name and size share this rectangle, one aligned to its top and the other to its bottom.
        // The 44 at the left keep them clear of the icon, which ends 36 in.
        const QRect textRect = box.rect.adjusted(44, 6, -8, -6);
        TextFit::draw(p, textRect, Qt::AlignLeft | Qt::AlignTop, ak::attachmentLabel(a.fileName));
        p.setPen(t.textMuted);
        TextFit::draw(p, textRect, Qt::AlignLeft | Qt::AlignBottom, ak::formatFileSize(a.fileSize));
        break;
    }
    }
}

// Draws from the layout alone and measures nothing but the time's width. Bubble first, then
// attachments, then text, since each of them covers what was drawn before it.
void ConversationDelegate::paintMessage(QPainter& p, const QRect& r, int row, const Layout& l) const
{
    Q_UNUSED(r);
    const TicketMessage& m = model_->conversation()->messages().at(model_->row(row).index);
    const ThemeTokens& t = ShellStyle::tokens();
    p.setPen(Qt::NoPen);
    p.setBrush(bubbleColor(l.own));
    p.drawPath(bubblePath(l.bubble, l.own));
    // The box holds the attachment's position in this message. That fits as long as the stored
    // layout was measured from the same list of attachments.
    for (const Box& b : l.boxes) paintAttachment(p, b, m.attachments.at(b.attachment), l.own);
    if (!l.shownText.lines.isEmpty()) {
        p.setFont(bodyFont(QFont()));
        p.setPen(t.onSurface);
        TextFit::drawWrapped(p, l.text, TextFit::ownStart(l.shownText), l.shownText);
    }
    const QFont f = smallFont(QFont());
    p.setFont(f);
    const QString time = model_->localTimes().hoursMinutes(m.createdAt);
    const int tw = QFontMetrics(f).horizontalAdvance(time);
    // For an own message, the time and the mark sit at the bubble's right end: the 20 pixels are a
    // gap of 3, the mark's 14 and 3 to spare. For the other side they start 2 in from the left.
    const int x = l.own ? l.meta.right() - tw - 20 : l.meta.left() + 2;
    p.setPen(t.textFaint);
    p.drawText(QRect(x, l.meta.top(), tw, l.meta.height()), Qt::AlignVCenter, time);
    MaterialIcon::paint(p, QRectF(x + tw + 3, l.meta.top() + 2, 14, 14), u"done_all"_s, m.readAt ? chat_palette::readMark() : t.textFaint);
}

// Like paintMessage(), but from the entry still being sent: files come from the local path instead
// of an address, and the bubble is always drawn as an own one.
void ConversationDelegate::paintPending(QPainter& p, const QRect& r, int row, const Layout& l) const
{
    Q_UNUSED(r);
    const PendingEntry& e = model_->conversation()->pending().at(model_->row(row).index);
    const ThemeTokens& t = ShellStyle::tokens();
    p.setPen(Qt::NoPen);
    p.setBrush(bubbleColor(true));
    p.drawPath(bubblePath(l.bubble, true));
    const QFont small = smallFont(QFont());
    for (const Box& b : l.boxes) {
        switch (ak::BubbleKind(b.kind)) {
        case ak::BubbleKind::image: {
            const QImage preview = media_->localPreview(e.filePath, b.rect.size());
            p.save();
            QPainterPath clip;
            clip.addRoundedRect(b.rect, 10, 10);
            p.setClipPath(clip);
            p.fillRect(b.rect, chat_palette::black(0.16));
            if (!preview.isNull()) {
                // The picture is dimmed while it is sent, and the veil with the arc further down
                // comes on top of it. The opacity is set back for what is painted next.
                p.setOpacity(e.isUploading ? 0.5 : 1.0);
                p.drawImage(b.rect, preview);
                p.setOpacity(1);
            }
            p.restore();
            break;
        }
        case ak::BubbleKind::video:
            p.setBrush(chat_palette::videoBox());
            p.drawRoundedRect(b.rect, 10, 10);
            MaterialIcon::paint(p, QRectF(b.rect.center() - QPointF(24, 24), QSizeF(48, 48)), u"play_circle"_s, chat_palette::white());
            break;
        case ak::BubbleKind::audio:
            // Address and name are left empty, so paintAudio() treats the note as not playing and
            // shows no download button. Its length comes from the conversation, which knows it by
            // the file's path, or is 0.
            paintAudio(p, b.rect, QString(), QString(), model_->conversation()->voiceNoteLength(e.filePath).value_or(0), true, 20, e.isUploading);
            break;
        case ak::BubbleKind::file:
            p.setBrush(t.raised);
            p.drawRoundedRect(b.rect, 8, 8);
            MaterialIcon::paint(p, QRectF(b.rect.left() + 8, b.rect.top() + 12, 28, 28), ak::iconName(ak::fileIconByName(e.fileName)), t.info);
            p.setFont(small);
            p.setPen(t.onSurface);
            // The box is 52 high: the name has the 20 pixels from 6 on, the second line the 20
            // from 26 on. The name is shortened in its middle, so its extension stays readable.
            TextFit::draw(p, b.rect.adjusted(44, 6, -8, -26), Qt::AlignLeft | Qt::AlignVCenter,
                       QFontMetrics(small).elidedText(e.fileName, Qt::ElideMiddle, b.rect.width() - 52));
            p.setPen(t.textMuted);
            TextFit::draw(p, b.rect.adjusted(44, 26, -8, -6), Qt::AlignLeft | Qt::AlignVCenter,
                       e.isUploading ? orvo::tr(u"Uploading..."_s) : ak::fileTypeLabel(e.fileName));
            break;
        }
        // A voice note shows its sending through its paler bars and button, and a file through its
        // second line, so just the picture and the video get the veil.
        if (e.isUploading && (b.kind == int(ak::BubbleKind::image) || b.kind == int(ak::BubbleKind::video))) {
            p.setPen(Qt::NoPen);
            p.setBrush(chat_palette::black(0.43));
            p.drawRoundedRect(b.rect, 10, 10);
            p.setPen(QPen(chat_palette::white(), 2));
            p.drawArc(QRectF(b.rect.center() - QPointF(10, 18), QSizeF(20, 20)), 90 * 16, 270 * 16);
            p.setFont(small);
            TextFit::draw(p, b.rect.adjusted(0, 30, 0, 0), Qt::AlignCenter, orvo::tr(u"Uploading..."_s));
        }
    }
    if (!l.shownText.lines.isEmpty()) {
        p.setFont(bodyFont(QFont()));
        p.setPen(t.onSurface);
        TextFit::drawWrapped(p, l.text, TextFit::ownStart(l.shownText), l.shownText);
    }
    if (!l.failedText.isEmpty()) {
        MaterialIcon::paint(p, QRectF(l.failed.left(), l.failed.top() + 1, 16, 16), u"error"_s, t.danger);
        p.setFont(small);
        p.setPen(t.dangerText);
        TextFit::draw(p, l.failed.adjusted(20, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, l.failedText);
    }
    p.setFont(small);
    const QString time = LocalFormat::time(e.timestamp.time());
    const int tw = QFontMetrics(small).horizontalAdvance(time);
    const int x = l.meta.right() - tw - 20;
    p.setPen(t.textFaint);
    p.drawText(QRect(x, l.meta.top(), tw, l.meta.height()), Qt::AlignVCenter, time);
    // The mark follows the state: one tick while sending, two once it no longer is, and none for a
    // failed entry, whose error line says what happened.
    if (!e.hasFailed)
        MaterialIcon::paint(p, QRectF(x + tw + 3, l.meta.top() + 2, 14, 14), e.isUploading ? u"done"_s : u"done_all"_s, t.textFaint);
}

void ConversationDelegate::paintCard(QPainter& p, const QRect& r, const Layout& l) const
{
    Q_UNUSED(r);
    const std::optional<Ticket>& ticket = model_->conversation()->ticket();
    if (!ticket) return;
    const ThemeTokens& t = ShellStyle::tokens();
    p.setPen(QPen(t.separator, 1));
    p.setBrush(t.card);
    p.drawRoundedRect(l.bubble, 14, 14);
    const QFont small = smallFont(QFont());
    QFont bold = small;
    bold.setBold(true);
    const QColor pc = chat_status::priorityColor(ticket->priority);
    p.setPen(Qt::NoPen);
    p.setBrush(ShellStyle::withAlpha(pc, 0.18));
    p.drawRoundedRect(l.pill, l.pill.height() / 2.0, l.pill.height() / 2.0);
    p.setFont(bold);
    p.setPen(pc);
    TextFit::draw(p, l.pill, Qt::AlignCenter, ticket->getPriorityLabel());
    p.setFont(small);
    p.setPen(t.textMuted);
    TextFit::drawElided(p, l.category, Qt::AlignLeft | Qt::AlignVCenter, ticket->getCategoryLabel());
    if (ticket->reference) TextFit::drawElided(p, l.reference, Qt::AlignRight | Qt::AlignVCenter, *ticket->reference, Qt::ElideMiddle);
    QFont title = bodyFont(QFont());
    title.setPixelSize(typePixels(TypeSize::bodyLarge));
    title.setBold(true);
    p.setFont(title);
    p.setPen(t.onSurface);
    TextFit::drawWrapped(p, l.title, TextFit::ownStart(l.titleLines), l.titleLines);
    if (!l.description.isEmpty()) {
        p.setFont(bodyFont(QFont()));
        p.setPen(t.textMuted);
        TextFit::drawWrapped(p, l.description, TextFit::ownStart(l.descriptionLines), l.descriptionLines);
    }
    // These boxes are drawn with their own radius of 8, which partsOf() gives to the focus ring as
    // well. While a picture is on its way just the plain background shows.
    for (const Box& b : l.thumbs) {
        p.save();
        QPainterPath clip;
        clip.addRoundedRect(b.rect, 8, 8);
        p.setClipPath(clip);
        p.fillRect(b.rect, t.raised);
        const QImage image = media_->image(b.url, b.rect.size());
        if (!image.isNull()) p.drawImage(b.rect, image);
        else if (media_->imageState(b.url) == MediaCache::State::failed)
            MaterialIcon::paint(p, QRectF(b.rect.center() - QPointF(14, 14), QSizeF(28, 28)), u"broken_image"_s, t.textMuted);
        p.restore();
    }
    if (l.moreCount > 0) {
        p.setFont(small);
        p.setPen(t.textMuted);
        TextFit::draw(p, l.more, Qt::AlignLeft | Qt::AlignVCenter, trArgs(u"+%s more"_s, {l.moreCount}));
    }
    for (const Box& b : l.boxes) {
        const TicketAttachment& a = ticket->attachments.at(b.attachment);
        QString icon = u"attach_file"_s;
        if (a.mimeType.startsWith(u"video/"_s)) icon = u"videocam"_s;
        else if (a.mimeType.startsWith(u"audio/"_s)) icon = u"audio_file"_s;
        else if (a.mimeType.contains(u"pdf"_s)) icon = u"picture_as_pdf"_s;
        p.setPen(Qt::NoPen);
        p.setBrush(t.raised);
        p.drawRoundedRect(b.rect, 8, 8);
        // The kind's symbol at the leading end, the "open" one at the trailing end.
        const bool rtl = p.layoutDirection() == Qt::RightToLeft;
        // In the mirrored case the number is 27 and not 28, because right() is the last pixel
        // inside. The symbol then keeps the same 8 pixels from the edge on either side.
        const QRectF kindIcon(rtl ? b.rect.right() - 27 : b.rect.left() + 8, b.rect.top() + 8, 20, 20);
        const QRectF openIcon(rtl ? b.rect.left() + 8 : b.rect.right() - 26, b.rect.top() + 9, 18, 18);
        MaterialIcon::paint(p, kindIcon, icon, t.info);
        p.setFont(small);
        p.setPen(t.onSurface);
        TextFit::drawElided(p, b.rect.adjusted(36, 0, -36, 0), Qt::AlignLeft | Qt::AlignVCenter, a.fileName, Qt::ElideMiddle);
        MaterialIcon::paint(p, openIcon, u"open_in_new"_s, t.textMuted);
    }
    MaterialIcon::paint(p, l.person, u"person"_s, t.textMuted);
    p.setFont(small);
    p.setPen(t.textMuted);
    TextFit::drawElided(p, l.creator, Qt::AlignLeft | Qt::AlignVCenter, ticket->createdBy.name);
    TextFit::drawElided(p, l.created, Qt::AlignRight | Qt::AlignVCenter, createdText(*ticket));
}

// Turns a point of the viewport into the action behind it, using the layout the row was painted
// from. Nothing is changed here, so it can be asked on every mouse move. A result without an
// action means plain background or text.
ChatHit ConversationDelegate::hitAt(int row, const QRect& rowRect, const QPoint& pos) const
{
    using Kind = ConversationModel::Row::Kind;
    const ConversationModel::Row& r = model_->row(row);
    const Layout& l = layout(row, rowRect.width());
    const QPoint at = pos - rowRect.topLeft();
    if (r.kind == Kind::openingCard) {
        for (const Box& b : l.thumbs)
            if (b.rect.contains(at)) return {ChatHit::Action::openCardAttachment, b.attachment};
        for (const Box& b : l.boxes)
            if (b.rect.contains(at)) return {ChatHit::Action::openCardAttachment, b.attachment};
        return {};
    }
    if (r.kind == Kind::pending) {
        const PendingEntry& e = model_->conversation()->pending().at(r.index);
        // The whole bubble of a failed entry is the target, not just its error line. The -1 says
        // that no attachment is meant, and partsOf() uses the same value so that the two hits
        // compare as equal.
        if (retriable(e, model_->conversation()->isFinished()) && l.bubble.contains(at)) return {ChatHit::Action::retry, -1};
        return {};
    }
    if (r.kind != Kind::message) return {};
    for (const Box& b : l.boxes) {
        if (!b.rect.contains(at)) continue;
        if (b.kind == int(ak::BubbleKind::audio)) {
            // The two buttons lie inside the audio box and are tested before it. A click elsewhere
            // in the box falls through to opening the file.
            if (b.download.contains(at)) return {ChatHit::Action::downloadAudio, b.attachment};
            if (b.play.contains(at)) return {ChatHit::Action::toggleAudio, b.attachment};
        }
        return {ChatHit::Action::openAttachment, b.attachment};
    }
    return {};
}

qint64 ConversationDelegate::shownPosition(const QString& url) const
{
    return !url.isEmpty() && url == playingUrl ? playingPositionMs : 0;
}

qint64 ConversationDelegate::shownLength(const QString& url, qint64 durationMs) const
{
    // The sources are tried from the surest to the weakest: the length sent with the message, the
    // player's for the note now loaded, that of a recording made here, and one heard earlier. With
    // none of them the result is 0, which is shown as no progress.
    if (durationMs > 0) return durationMs;
    if (url.isEmpty()) return 0;
    if (url == playingUrl && playingDurationMs > 0) return playingDurationMs;
    // A note recorded here, or one played before: its length is known without fetching it.
    if (const std::optional<qint64> recorded = model_->conversation()->voiceNoteLength(url)) return *recorded;
    return heardLengthsMs.value(url);
}

// The keyboard's counterpart to hitAt(): the same actions, listed in the order the arrows visit
// them, with the rectangle and corner radius for the focus ring. Rows without anything to act on
// give an empty list and are passed over. The rectangles are relative to the row.
QList<ChatPart> ConversationDelegate::partsOf(int row, int width) const
{
    using Kind = ConversationModel::Row::Kind;
    if (row < 0 || row >= model_->rowCount()) return {};
    const ConversationModel::Row& r = model_->row(row);
    if (r.kind != Kind::openingCard && r.kind != Kind::message && r.kind != Kind::pending) return {};
    const Layout& l = layout(row, width);
    QList<ChatPart> parts;
    if (r.kind == Kind::openingCard) {
        for (const Box& b : l.thumbs) parts.append({{ChatHit::Action::openCardAttachment, b.attachment}, b.rect, 8});
        for (const Box& b : l.boxes) parts.append({{ChatHit::Action::openCardAttachment, b.attachment}, b.rect, 8});
    } else if (r.kind == Kind::pending) {
        if (retriable(model_->conversation()->pending().at(r.index), model_->conversation()->isFinished()))
            parts.append({{ChatHit::Action::retry, -1}, l.bubble, 12});
    } else {
        for (const Box& b : l.boxes) {
            switch (ak::BubbleKind(b.kind)) {
            case ak::BubbleKind::audio:
                // An audio message has up to two stops, its play button and its download button,
                // with half the height as radius so that the ring becomes a circle.
                parts.append({{ChatHit::Action::toggleAudio, b.attachment}, b.play, b.play.height() / 2.0});
                if (!b.download.isEmpty()) parts.append({{ChatHit::Action::downloadAudio, b.attachment}, b.download, b.download.height() / 2.0});
                break;
            case ak::BubbleKind::image: parts.append({{ChatHit::Action::openAttachment, b.attachment}, b.rect, 10}); break;
            case ak::BubbleKind::video: parts.append({{ChatHit::Action::openAttachment, b.attachment}, b.rect, 14}); break;
            case ak::BubbleKind::file: parts.append({{ChatHit::Action::openAttachment, b.attachment}, b.rect, 8}); break;
            }
        }
    }
    return parts;
}

QString ConversationDelegate::partText(int row, const ChatHit& hit) const
{
    using Kind = ConversationModel::Row::Kind;
    // currentRow_ is -1 when no part is current, and a row may be gone after a rebuild, so both
    // are answered with an empty text instead of reading past the list.
    if (row < 0 || row >= model_->rowCount()) return {};
    const ConversationModel::Row& r = model_->row(row);
    const TicketConversation* c = model_->conversation();
    if (hit.action == ChatHit::Action::retry) return orvo::tr(u"Not sent. Send again"_s);
    const TicketAttachment* a = nullptr;
    // The position is checked against the present list, because a hit kept from before a refresh
    // may point past the attachments the row has now.
    if (r.kind == Kind::message && hit.attachment >= 0 && hit.attachment < c->messages().at(r.index).attachments.size())
        a = &c->messages().at(r.index).attachments.at(hit.attachment);
    else if (r.kind == Kind::openingCard && c->ticket() && hit.attachment >= 0 && hit.attachment < c->ticket()->attachments.size())
        a = &c->ticket()->attachments.at(hit.attachment);
    if (!a) return {};
    const QString name = TextFit::bounded(a->fileName);
    switch (hit.action) {
    case ChatHit::Action::toggleAudio: {
        const QString url = ak::absoluteAddress(a->fileUrl);
        const bool active = url == playingUrl;
        // Taken from the same two functions as the times painted under the bars, so what is heard
        // matches what is seen. speakCurrent() also compares this text with the last one to notice
        // that a note's state has changed.
        const QList<QVariant> times{ak::formatDuration(shownPosition(url)), ak::formatDuration(shownLength(url, a->duration.value_or(0)))};
        if (active && gettingReady) return trArgs(u"Voice note getting ready, %s of %s"_s, times);
        if (active && playing) return trArgs(u"Pause voice note, %s of %s"_s, times);
        return trArgs(u"Play voice note, %s of %s"_s, times);
    }
    case ChatHit::Action::downloadAudio: return trArgs(u"Download %s"_s, {name});
    case ChatHit::Action::openAttachment:
    case ChatHit::Action::openCardAttachment:
        switch (ak::bubbleKind(a->fileName)) {
        case ak::BubbleKind::image: return trArgs(u"Open image %s"_s, {name});
        case ak::BubbleKind::video: return trArgs(u"Open video %s"_s, {name});
        case ak::BubbleKind::audio: return trArgs(u"Open audio %s"_s, {name});
        case ak::BubbleKind::file: return trArgs(u"Open file %s"_s, {name});
        }
        break;
    case ChatHit::Action::none:
    case ChatHit::Action::retry: break;
    }
    return {};
}

// ---- view --------------------------------------------------------------------------------------

ConversationView::ConversationView(TicketConversation* conversation, QWidget* parent)
    : QListView(parent), conversation_(conversation)
{
    setObjectName(u"chatConversation"_s);
    // The order counts: the delegate takes the model and the cache, so both must exist before it.
    // The view is its parent, which is where rightToLeft() reads the direction.
    media_ = new MediaCache(this);
    model_ = new ConversationModel(conversation, this);
    delegate_ = new ConversationDelegate(model_, media_, this);
    setModel(model_);
    setItemDelegate(delegate_);
    setFrameShape(QFrame::NoFrame);
    setSelectionMode(QAbstractItemView::NoSelection);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setMouseTracking(true);
    setUniformItemSizes(false);
    setLayoutMode(QListView::SinglePass);
    // One stop of Tab between the ticket's header and the composer; a click on a part acts without
    // taking the keyboard from the message field.
    setFocusPolicy(Qt::TabFocus);
    // The current part's row is the list's current row (a screen reader's focus): it never scrolls
    // the list on its own, the keys do.
    setAutoScroll(false);
    setAccessibleName(orvo::tr(u"Conversation"_s));
    viewport()->setAutoFillBackground(false);
    // Comes after the delegate is made: a style sheet can bring a StyleChange event, and
    // changeEvent() uses delegate_.
    setStyleSheet(u"QListView { background: transparent; border: none; }"_s);
    verticalScrollBar()->setSingleStep(24);
    connect(media_, &MediaCache::ready, viewport(), [this] { viewport()->update(); });
    // A long text's lines came back: its row takes its height, the place read stays.
    connect(delegate_, &ConversationDelegate::remeasured, this, [this] { relayout(place_); });
    // A layout can leave the view near the top without any scrolling, so a changed range asks for
    // older messages as well. maybeLoadMore() itself refuses while the rows are being laid out.
    connect(verticalScrollBar(), &QScrollBar::rangeChanged, this, [this] { maybeLoadMore(); });
    // The failed entry the keyboard was on was sent: the keyboard stays on its message.
    connect(conversation_, &TicketConversation::entrySettled, this, [this](const QString& entry, const QString& message) {
        // Just the row key is changed and the hit stays as it was. The sent message has no retry
        // part, so the next followCurrent() looks for another one, starting with this same row.
        if (current_ && current_->row == u"p:"_s + entry) current_->row = u"m:"_s + message;
    });
}

ConversationView::~ConversationView()
{
    // Stopped here, while the delegate still exists: the player's handlers write to it, and child
    // objects are deleted only later, by the base class. Without a press on a note there is no
    // player.
    if (audio_) audio_->stop();
}

bool ConversationView::isAtNewest() const
{
    const QScrollBar* bar = verticalScrollBar();
    // Less than one step of the scroll bar still counts as being at the end. A list too short to
    // scroll has maximum and value equal, so it counts as well.
    return bar->maximum() - bar->value() < 24;
}

void ConversationView::scrollToNewest() { verticalScrollBar()->setValue(verticalScrollBar()->maximum()); }

// To be called after the conversation changed. The place is taken before the rows are replaced,
// and the current part is looked up last, when the rows and their positions are the new ones.
void ConversationView::refresh()
{
    // The place as last read: the rows on screen may already stand for messages that changed.
    const Place place = place_;
    const bool rowsChanged = model_->rebuild();
    // A pending entry that failed or was sent may have grown or shrunk: laid out again too.
    QList<int> heights = pendingHeights();
    const bool resized = heights != std::exchange(pendingHeights_, std::move(heights));
    if (rowsChanged || resized) relayout(place);
    else viewport()->update();
    followCurrent();
}

QList<int> ConversationView::pendingHeights() const
{
    // The pending entries sit at the end, newest last.
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    QList<int> heights;
    // Walks up from the last row and stops at the first that is no pending entry, so a long
    // conversation costs no more than a short one. Prepending gives the heights in the order of
    // the rows.
    for (int i = model_->rowCount() - 1; i >= 0 && model_->row(i).kind == ConversationRow::Kind::pending; --i)
        heights.prepend(delegate_->sizeHint(option, model_->index(i)).height());
    return heights;
}

void ConversationView::relayout(const Place& place)
{
    // Handed over through a member because Qt also calls doItemsLayout() on its own, for a delayed
    // layout, and that path has to restore the place too. The place is used up by the first layout
    // that follows.
    keptPlace_ = place;
    doItemsLayout();
}

void ConversationView::doItemsLayout()
{
    // While the rows are laid out, the scroll bar passes through values nobody scrolled to. The
    // flag keeps scrollContentsBy() from taking them for the place read, and maybeLoadMore() from
    // fetching a page. The earlier value is restored because resizeEvent() may already have set
    // it.
    const bool nested = relayingOut_;
    relayingOut_ = true;
    QListView::doItemsLayout();
    if (const std::optional<Place> place = std::exchange(keptPlace_, std::nullopt)) putBack(*place);
    // Read after the place was put back, so place_ describes the finished layout and the next
    // change starts from there.
    place_ = placeRead();
    relayingOut_ = nested;
}

// Describes where the reader is in terms that survive a new layout: at the newest, or a row's key
// with how far the view has gone into it. The distance from the bottom is kept as a last resort.
ConversationView::Place ConversationView::placeRead() const
{
    Place place;
    place.atNewest = isAtNewest() || model_->rowCount() == 0;
    place.fromBottom = verticalScrollBar()->maximum() - verticalScrollBar()->value();
    const QModelIndex top = place.atNewest ? QModelIndex() : indexAt(QPoint(viewport()->width() / 2, 0));
    if (!top.isValid()) return place;
    // A day line or the spinner row stays above the rows that come in front of it: the place is
    // the first other row from the top.
    using Kind = ConversationRow::Kind;
    int row = top.row();
    while (row + 1 < model_->rowCount() && (model_->row(row).kind == Kind::day || model_->row(row).kind == Kind::loadingMore)) ++row;
    const QRect rect = visualRect(model_->index(row));
    place.key = model_->row(row).key;
    place.row = row;
    // Part of the row's height is stored, not pixels: a row of 120 whose top is 30 above the view
    // gives 0.25. A row that starts below the top keeps its distance in pixels instead, for
    // instance 14 below a day line that is partly scrolled away.
    if (rect.top() < 0) place.into = rect.height() > 0 ? double(-rect.top()) / rect.height() : 0;
    else place.offset = rect.top();
    return place;
}

// The other half of placeRead(). Someone at the newest message stays at the newest; otherwise the
// remembered row is found by its key and brought back to where it was.
void ConversationView::putBack(const Place& place)
{
    QScrollBar* bar = verticalScrollBar();
    if (place.atNewest) {
        scrollToNewest();
        return;
    }
    // Away from the newest, the row read at the top stays at the top, as far into it as it was: the
    // distance from the bottom does not keep it when rows come below or change their heights.
    int row = place.row < model_->rowCount() && place.row >= 0 && model_->row(place.row).key == place.key ? place.row : -1;
    for (int i = 0; row < 0 && !place.key.isEmpty() && i < model_->rowCount(); ++i)
        if (model_->row(i).key == place.key) row = i;
    if (row < 0) {
        // The remembered row is gone, for instance because its message was removed, so the
        // distance from the bottom is the best guess left. setValue() keeps the result within the
        // bar's range.
        bar->setValue(bar->maximum() - place.fromBottom);
        return;
    }
    const QRect rect = visualRect(model_->index(row));
    // If a page joined above and the row now lies 900 down with a height of 120, an into of 0.25
    // scrolls by 900 + 30. Being a fraction, it also fits a row whose text was wrapped anew and
    // has another height.
    bar->setValue(bar->value() + rect.top() - place.offset + qRound(place.into * rect.height()));
}

void ConversationView::maybeLoadMore()
{
    // Near the top, older messages join (from the ticket already loaded); one page per scroll,
    // never while the rows are being laid out or the list is not shown.
    if (relayingOut_ || !isVisible()) return;
    // A page is asked for only when there is one, none is on its way, the ticket is loaded and the
    // list can scroll at all. isLoadingMore() is what keeps several scroll steps near the top from
    // asking for several pages.
    if (verticalScrollBar()->value() < kLoadMoreDistance && conversation_->hasMoreMessages() && !conversation_->isLoadingMore()
        && conversation_->ticket() && model_->rowCount() > 0 && verticalScrollBar()->maximum() > 0)
        conversation_->loadMore();
}

void ConversationView::scrollContentsBy(int dx, int dy)
{
    QListView::scrollContentsBy(dx, dy);
    // A person scrolled: the place read is where they went.
    if (!relayingOut_) place_ = placeRead();
    // A positive dy moves the content down, that is towards older messages. Scrolling towards the
    // newest asks for nothing.
    if (dy > 0) maybeLoadMore();
}

void ConversationView::resizeEvent(QResizeEvent* event)
{
    // Taken first, because the base class may move the scroll bar when the viewport changes its
    // size.
    const Place place = place_;
    // Measures depend on the width alone, so a change of height keeps them, as when the composer
    // grows by a line. The rows are laid out either way, which keeps the newest message in view
    // when it was there before.
    if (viewport()->width() != lastWidth_) {
        lastWidth_ = viewport()->width();
        delegate_->clearMeasures();
    }
    const bool nested = relayingOut_;
    relayingOut_ = true;
    QListView::resizeEvent(event);
    relayingOut_ = nested;
    relayout(place);
}

void ConversationView::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        setAccessibleName(orvo::tr(u"Conversation"_s));
        // Forgetting the last spoken text makes speakCurrent() treat the part's text as changed,
        // even where both languages have the same words.
        spoken_.clear();
        speakCurrent();
    }
    if (event->type() == QEvent::LanguageChange || event->type() == QEvent::LayoutDirectionChange || event->type() == QEvent::FontChange || event->type() == QEvent::PaletteChange
        || event->type() == QEvent::StyleChange) {
        // Measured again before the rows are next shown, with the place read kept (texts in
        // another face or language change their heights).
        if (!keptPlace_) keptPlace_ = place_;
        delegate_->clearMeasures();
        scheduleDelayedItemsLayout();
    }
    QListView::changeEvent(event);
}

// The attachment must be a position from a ChatHit for this row as it stands now, as the lists are
// read without a further check. Rows that are neither a message nor the card, or a card without
// its ticket, give empty media.
ChatMedia ConversationView::mediaOf(int row, int attachment) const
{
    const ConversationModel::Row& r = model_->row(row);
    if (r.kind == ConversationModel::Row::Kind::message) {
        const TicketAttachment& a = conversation_->messages().at(r.index).attachments.at(attachment);
        return {attachment_kinds::absoluteAddress(a.fileUrl), a.fileName, a.mimeType};
    }
    if (r.kind == ConversationModel::Row::Kind::openingCard && conversation_->ticket()) {
        const TicketAttachment& a = conversation_->ticket()->attachments.at(attachment);
        return {attachment_kinds::absoluteAddress(a.fileUrl), a.fileName, a.mimeType};
    }
    return {};
}

// Lists the media in the order of the conversation, the ticket's own first. Those are left out
// while older messages remain to be loaded, just as rebuild() then shows no card above the
// messages.
QList<ChatMedia> ConversationView::allMedia() const
{
    QList<ChatMedia> out;
    if (conversation_->ticket() && !conversation_->hasMoreMessages())
        for (const TicketAttachment& a : conversation_->ticket()->attachments)
            out.append({attachment_kinds::absoluteAddress(a.fileUrl), a.fileName, a.mimeType});
    for (const TicketMessage& m : conversation_->messages())
        for (const TicketAttachment& a : m.attachments)
            out.append({attachment_kinds::absoluteAddress(a.fileUrl), a.fileName, a.mimeType});
    return out;
}

void ConversationView::mouseMoveEvent(QMouseEvent* event)
{
    const QModelIndex index = indexAt(event->position().toPoint());
    const bool active = index.isValid()
                        && delegate_->hitAt(index.row(), visualRect(index), event->position().toPoint()).action != ChatHit::Action::none;
    // Set on each move, as one row can hold both parts that act and plain text. The constructor
    // turns mouse tracking on, so this also runs with no button held.
    viewport()->setCursor(active ? Qt::PointingHandCursor : Qt::ArrowCursor);
    QListView::mouseMoveEvent(event);
}

void ConversationView::mousePressEvent(QMouseEvent* event)
{
    QListView::mousePressEvent(event);
    // The mouse took over: the ring goes until the next key.
    if (hasFocus()) viewport()->update();
}

// Acts on release, with the left button only. The hit is looked up at the place of release, which
// need not be where the button went down.
void ConversationView::mouseReleaseEvent(QMouseEvent* event)
{
    QListView::mouseReleaseEvent(event);
    if (event->button() != Qt::LeftButton) return;
    const QModelIndex index = indexAt(event->position().toPoint());
    if (!index.isValid()) return;
    const ChatHit hit = delegate_->hitAt(index.row(), visualRect(index), event->position().toPoint());
    if (hit.action == ChatHit::Action::none) return;
    // The keyboard goes on from the part clicked.
    for (const Stop& stop : stops())
        if (stop.row == index.row() && stop.part.hit == hit) makeCurrent(stop);
    activate(index.row(), hit);
}

// The single way from a hit to its effect, for the mouse and the keyboard alike. Apart from audio,
// which plays here, the work is left to whoever receives the signals. The row must be a valid one.
void ConversationView::activate(int row, const ChatHit& hit)
{
    const ConversationModel::Row& r = model_->row(row);
    switch (hit.action) {
    case ChatHit::Action::none: break;
    case ChatHit::Action::retry: emit retryRequested(conversation_->pending().at(r.index).id); break;
    case ChatHit::Action::openAttachment:
    case ChatHit::Action::openCardAttachment: emit mediaActivated(mediaOf(row, hit.attachment)); break;
    case ChatHit::Action::downloadAudio: emit downloadRequested(mediaOf(row, hit.attachment)); break;
    case ChatHit::Action::toggleAudio: toggleAudio(mediaOf(row, hit.attachment).url); break;
    }
}

// ---- view: the keyboard ------------------------------------------------------------------------

QList<ConversationView::Stop> ConversationView::stops() const
{
    QList<Stop> out;
    const int width = viewport()->width();
    for (int row = 0; row < model_->rowCount(); ++row) {
        const QList<ChatPart> parts = delegate_->partsOf(row, width);
        if (parts.isEmpty()) continue;
        const QPoint at = visualRect(model_->index(row)).topLeft();
        for (const ChatPart& part : parts) out.append({row, part, part.rect.translated(at)});
    }
    return out;
}

// The part is recognised by its row's key and its hit, not by its row number, which shifts when
// older messages join above. Returns -1 when there is no current part or it is gone.
qsizetype ConversationView::indexOfCurrent(const QList<Stop>& stops) const
{
    if (!current_) return -1;
    for (qsizetype i = 0; i < stops.size(); ++i)
        if (stops.at(i).part.hit == current_->hit && model_->row(stops.at(i).row).key == current_->row) return i;
    return -1;
}

// Finds the current part without measuring the whole list as stops() does, since this runs at each
// paint with the focus ring. The row it had last time is tried first, then the rows are searched
// by key. Empty when the row or that part of it is gone.
std::optional<ConversationView::Stop> ConversationView::currentStop() const
{
    if (!current_) return std::nullopt;
    // Where it was last seen, else wherever its row went.
    int row = currentRow_ >= 0 && currentRow_ < model_->rowCount() && model_->row(currentRow_).key == current_->row ? currentRow_ : -1;
    for (int i = 0; row < 0 && i < model_->rowCount(); ++i)
        if (model_->row(i).key == current_->row) row = i;
    if (row < 0) return std::nullopt;
    const QPoint at = visualRect(model_->index(row)).topLeft();
    for (const ChatPart& part : delegate_->partsOf(row, viewport()->width()))
        if (part.hit == current_->hit) return Stop{row, part, part.rect.translated(at)};
    return std::nullopt;
}

std::optional<QRect> ConversationView::currentPartRect() const
{
    const std::optional<Stop> stop = currentStop();
    if (!stop || !stop->rect.intersects(viewport()->rect())) return std::nullopt;
    return stop->rect;
}

// Both members are set before speakCurrent(), which reads the row number for the text and the key
// for the model. The list does not scroll here; callers that want the part in view use
// bringIntoView().
void ConversationView::makeCurrent(const Stop& stop)
{
    current_ = CurrentPart{model_->row(stop.row).key, stop.part.hit};
    currentRow_ = stop.row;
    speakCurrent();
    viewport()->update();
}

void ConversationView::speakCurrent()
{
    if (!current_) {
        model_->setSpokenPart(QString(), QString());
        spoken_.clear();
        return;
    }
    const QString text = delegate_->partText(currentRow_, current_->hit);
    // The model gets the text before the current row moves, because a screen reader may ask for
    // the row's text as soon as it hears of the move.
    model_->setSpokenPart(current_->row, text);
    const QModelIndex index = model_->index(currentRow_);
    const bool moved = hasFocus() && selectionModel()->currentIndex() != index;
    // While the list has the keyboard, its current row is the part's: a screen reader follows it
    // there (the list tells it). Without the keyboard it has none: a current row says it has the
    // focus, which the composer has.
    if (moved) selectionModel()->setCurrentIndex(index, QItemSelectionModel::NoUpdate);
    if (!moved && text != spoken_ && hasFocus() && QAccessible::isActive()) {
        // Another part of the same row, or the part's state changed: said again.
        QAccessibleEvent event(this, QAccessible::Focus);
        event.setChild(currentRow_);
        QAccessible::updateAccessibility(&event);
    }
    spoken_ = text;
}

// Called after the rows may have changed, to keep the keyboard on the same part or on the nearest
// one that makes sense. Without a current part there is nothing to follow.
void ConversationView::followCurrent()
{
    if (!current_) return;
    if (const std::optional<Stop> stop = currentStop()) {
        // Still there (its row may have moved: older messages joined above).
        if (stop->row != currentRow_) makeCurrent(*stop);
        else speakCurrent();  // a voice note's times may have changed
        return;
    }
    const QList<Stop> all = stops();
    if (all.isEmpty()) {
        current_.reset();
        currentRow_ = -1;
        speakCurrent();
        viewport()->update();
        return;
    }
    qsizetype at = indexOfCurrent(all);
    // Its part went (a failed entry that was sent): another part of its row, else the part that
    // took its row's place, else the newest before it.
    for (qsizetype i = 0; at < 0 && i < all.size(); ++i)
        if (model_->row(all.at(i).row).key == current_->row) at = i;
    // Example: the part was in row 7 and the stops left are in rows 3, 5 and 9, so 9 is taken. If
    // just 3 and 5 are left, the line below takes 5.
    for (qsizetype i = 0; at < 0 && i < all.size(); ++i)
        if (all.at(i).row >= currentRow_) at = i;
    if (at < 0) at = all.size() - 1;
    makeCurrent(all.at(at));
}

void ConversationView::bringIntoView(const QRect& rect)
{
    constexpr int margin = 8;
    QScrollBar* bar = verticalScrollBar();
    const int height = viewport()->height();
    // A part taller than the view is set with its top at the margin, so its beginning is what
    // shows. Otherwise the list moves no further than needed: in a view 400 high, a part ending at
    // 430 scrolls by 430 - 392 = 38.
    if (rect.top() < margin || rect.height() > height - 2 * margin) bar->setValue(bar->value() + rect.top() - margin);
    else if (rect.bottom() > height - margin) bar->setValue(bar->value() + rect.bottom() - (height - margin));
}

void ConversationView::moveCurrent(int key)
{
    const QList<Stop> all = stops();
    if (all.isEmpty()) {
        // Nothing to stop at: the arrows scroll (and reach older messages at the top).
        verticalScrollBar()->triggerAction(key == Qt::Key_Up || key == Qt::Key_Home ? QAbstractSlider::SliderSingleStepSub
                                                                                  : QAbstractSlider::SliderSingleStepAdd);
        return;
    }
    const QRect shown = viewport()->rect();
    const qsizetype at = indexOfCurrent(all);
    // A current part that was scrolled out of view does not count as a starting point. The arrows
    // then begin with what is on screen, so a key press does not throw the reader back to a place
    // left long ago.
    const bool onShow = at >= 0 && all.at(at).rect.intersects(shown);
    // Both ends are left open on purpose: -1 after the choice means above the first part, and the
    // list's size means below the last. The two tests after the switch turn these into scrolling
    // to that end.
    qsizetype to = -1;
    switch (key) {
    case Qt::Key_Home: to = 0; break;
    case Qt::Key_End: to = all.size() - 1; break;
    case Qt::Key_Up:
        if (onShow) {
            to = at - 1;
        } else {
            // From where the person scrolled to: the newest part on show, else the nearest above.
            for (qsizetype i = all.size() - 1; i >= 0 && to < 0; --i)
                if (all.at(i).rect.top() < shown.bottom()) to = i;
            if (to < 0) to = 0;
        }
        break;
    default:
        if (onShow) {
            to = at + 1;
        } else {
            for (qsizetype i = 0; i < all.size() && to < 0; ++i)
                if (all.at(i).rect.bottom() > shown.top()) to = i;
            if (to < 0) to = all.size() - 1;
        }
        break;
    }
    if (to < 0) {
        // Above the oldest part: up to the top, where older messages join.
        verticalScrollBar()->setValue(verticalScrollBar()->minimum());
        // Asked for here as well, because a bar already at its minimum does not move and so brings
        // no scroll event. If the line above did start a page, isLoadingMore() stops a second one.
        maybeLoadMore();
        return;
    }
    if (to >= all.size()) {
        scrollToNewest();
        return;
    }
    makeCurrent(all.at(to));
    // The rectangle was worked out before anything scrolled in this call, so it still fits the
    // present scroll position.
    bringIntoView(all.at(to).rect);
}

void ConversationView::keyPressEvent(QKeyEvent* event)
{
    // The keypad's own flag is allowed, so its arrows and Enter work too. With Shift, Ctrl or Alt
    // the switch gets 0 and the key goes on to the parent.
    const bool plain = event->modifiers() == Qt::NoModifier || event->modifiers() == Qt::KeypadModifier;
    switch (plain ? event->key() : 0) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Home:
    case Qt::Key_End:
        moveCurrent(event->key());
        break;
    case Qt::Key_PageUp: verticalScrollBar()->triggerAction(QAbstractSlider::SliderPageStepSub); break;
    case Qt::Key_PageDown: verticalScrollBar()->triggerAction(QAbstractSlider::SliderPageStepAdd); break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space: {
        // A held key acts once, as a held mouse button does.
        if (event->isAutoRepeat()) break;
        const std::optional<Stop> stop = currentStop();
        if (!stop) break;
        // Scrolled into view first, so the person sees what the key acts on. The rectangle is
        // stale after that, but the row and the hit used next are not touched by scrolling.
        bringIntoView(stop->rect);
        activate(stop->row, stop->part.hit);
        break;
    }
    default:
        // The chat's own keys (a reload) and the window's.
        event->ignore();
        return;
    }
    event->accept();
    viewport()->update();
}

// The part is chosen before the base class runs, so its handler finds the current row already set
// to the part's row.
void ConversationView::focusInEvent(QFocusEvent* event)
{
    // The keyboard arrives: on the part it was on while that is on show, else on the newest part
    // on show (whole, else in part); none when none is.
    const QList<Stop> all = stops();
    const QRect shown = viewport()->rect();
    const qsizetype at = indexOfCurrent(all);
    if (at < 0 || !all.at(at).rect.intersects(shown)) {
        qsizetype pick = -1;
        // The first pass takes the newest part that is wholly visible, and the second accepts one
        // that is cut off, which matters for a picture taller than the view.
        for (qsizetype i = all.size() - 1; i >= 0 && pick < 0; --i)
            if (shown.contains(all.at(i).rect)) pick = i;
        for (qsizetype i = all.size() - 1; i >= 0 && pick < 0; --i)
            if (shown.intersects(all.at(i).rect)) pick = i;
        if (pick >= 0) {
            makeCurrent(all.at(pick));
        } else {
            current_.reset();
            currentRow_ = -1;
            speakCurrent();
        }
    } else {
        makeCurrent(all.at(at));
    }
    QListView::focusInEvent(event);
    viewport()->update();
}

void ConversationView::focusOutEvent(QFocusEvent* event)
{
    QListView::focusOutEvent(event);
    // current_ is kept although the list has no current row any more, so that focusInEvent() can
    // return to the same part while it is still on screen.
    selectionModel()->clearCurrentIndex();
    viewport()->update();
}

void ConversationView::paintEvent(QPaintEvent* event)
{
    // The rows are painted first, so the ring lies on top of them. It shows only with the focus
    // and when FocusRing says that it should, which is why mouse and key handlers ask for a
    // repaint.
    QListView::paintEvent(event);
    if (!hasFocus() || !FocusRing::showsNow()) return;
    // The ring round the current part; round the conversation itself when no part is on show.
    QPainter p(viewport());
    if (const std::optional<Stop> stop = currentStop(); stop && stop->rect.intersects(viewport()->rect())) {
        FocusRing::paint(p, stop->rect, stop->part.radius);
        return;
    }
    // Drawn inside the edge by the ring's width and gap, as what goes beyond the viewport would be
    // cut off.
    constexpr int inset = FocusRing::kWidth + FocusRing::kGap;
    FocusRing::paint(p, QRectF(viewport()->rect()).adjusted(inset, inset, -inset, -inset), 8);
}

// Starts, pauses or resumes the note at this address. The state that the button, the bars and the
// spoken text show lives in the delegate, and the handlers below keep it up to date, each with a
// repaint. An address that may not be fetched ends in audioFailed() before a player is made.
void ConversationView::toggleAudio(const QString& url)
{
    const QUrl address(url);
    if (!attachment_kinds::mayFetch(address)) {
        emit audioFailed();
        return;
    }
    // No player until the first press; one player for the conversation, playing one note at a time.
    // It is made at once: the media module loads off the window's thread and the framework starts
    // on its own, and meanwhile the note's button shows it is getting ready; the presses made
    // meanwhile are what the player does once it is.
    if (!audio_) {
        audio_ = MediaKit::playerOffThread(this);
        audio_->setAudible(true);
        connect(audio_, &MediaPlayer::positionChanged, this, [this](qint64 ms) {
            delegate_->playingPositionMs = ms;
            viewport()->update();
        });
        connect(audio_, &MediaPlayer::durationChanged, this, [this](qint64 ms) {
            delegate_->playingDurationMs = ms;
            // Kept by address, so a note still shows its length after another one was started. A
            // length of 0 is not stored and cannot replace one already known.
            if (ms > 0 && !delegate_->playingUrl.isEmpty()) delegate_->heardLengthsMs.insert(delegate_->playingUrl, ms);
            viewport()->update();
        });
        connect(audio_, &MediaPlayer::stateChanged, this, [this](MediaPlayer::State state) {
            delegate_->playing = state == MediaPlayer::State::playing;
            // Getting ready lasts from the press until the player reports that it plays, fails or
            // reaches the end, or until the note is pressed again. Other states, such as paused,
            // do not end it here.
            if (delegate_->playing) delegate_->gettingReady = false;
            viewport()->update();
            // A screen reader on the note's button hears that it plays or stopped.
            speakCurrent();
        });
        connect(audio_, &MediaPlayer::statusChanged, this, [this](MediaPlayer::Status status) {
            if (status != MediaPlayer::Status::ended) return;
            // Back to the start, not playing.
            audio_->setPosition(0);
            audio_->pause();
            delegate_->playingPositionMs = 0;
            delegate_->playing = false;
            delegate_->gettingReady = false;
            viewport()->update();
            speakCurrent();
        });
        connect(audio_, &MediaPlayer::failed, this, [this] {
            // Nothing plays: the button offers to play again.
            delegate_->playing = false;
            delegate_->gettingReady = false;
            viewport()->update();
            emit audioFailed();
        });
    }
    if (delegate_->playingUrl != url) {
        // Stopped while playingUrl still names the old note, so a signal sent at once by stop() is
        // not booked to the new one. The times are cleared after that, or the new note would begin
        // with the old one's position.
        audio_->stop();
        delegate_->playingUrl = url;
        delegate_->playingPositionMs = 0;
        delegate_->playingDurationMs = 0;
        delegate_->playing = false;
        audio_->setSource(address);
        audio_->play();
        delegate_->gettingReady = true;
    } else if (delegate_->playing || delegate_->gettingReady) {
        audio_->pause();
        delegate_->gettingReady = false;
    } else {
        audio_->play();
        delegate_->gettingReady = true;
    }
    viewport()->update();
    speakCurrent();
}

}  // namespace orvo
