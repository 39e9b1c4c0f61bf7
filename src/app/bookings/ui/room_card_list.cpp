#include "bookings/ui/room_card_list.h"

#include "bookings/booking_parts.h"
#include "bookings/ui/part_host.h"
#include "core/l10n/l10n.h"
#include "core/motion.h"
#include "ui/picture_blit.h"
#include "ui/rows_ahead.h"
#include "ui/style.h"

#include <QElapsedTimer>
#include <QPainter>
#include <QPixmap>
#include <QTimer>
#include <QTransform>

namespace orvo {

using namespace Qt::StringLiterals;

namespace {
constexpr int kSpacing = 12;  // between two cards, as between the sections' other cards
constexpr int kCardGap = 10;  // the card's own gap under its box
constexpr int kPictureKilobytes = 8 * 1024;  // about two screens of rows at rest
}  // namespace

QVariant RoomCardListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount()) return {};
    const QJsonObject& record = rowAt(index.row());
    switch (role) {
    case IdRole: return record.value(u"id"_s).toString();
    case RecordRole: return QVariant(record);
    case Qt::AccessibleTextRole:
        if (describe)
            if (const QString said = describe(record); !said.isEmpty()) return said;
        return record.value(u"id"_s).toString();
    case Qt::DisplayRole: return record.value(u"id"_s).toString();
    default: return {};
    }
}

QString RoomCardListModel::idOf(const QJsonObject& record) const { return record.value(u"id"_s).toString(); }

// Paints a row with the list's card: the card is set to the row's record and times, its face drawn
// into a picture (kept) and the picture into the row, moved as the entrance has it, and the pulse
// ring over it (drawn straight into the view's painter, the card would land where the window's
// backing store puts it).
class RoomCardDelegate : public QStyledItemDelegate {
public:
    explicit RoomCardDelegate(RoomCardList* list) : QStyledItemDelegate(list), list_(list) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const QJsonObject record = index.data(RoomCardListModel::RecordRole).toJsonObject();
        const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
        // A row at rest is its picture where it stands: the card is not asked again (setting it to
        // a record costs more than drawing the picture).
        const QPixmap still = list_->stillPictureOf(record, option.rect.width(), ratio);
        // A row whose picture may not be made in this frame (a scroll bar is held) shows a plain card
        // until its picture is made between frames.
        if (still.isNull() && !list_->hasPicture(record, option.rect.width(), ratio) && !list_->ahead_->mayMakeInPaint(index.row())) {
            list_->paintPlain(*painter, option.rect);
            return;
        }
        const QPixmap picture = still.isNull() ? list_->pictureOf(record, option.rect.width(), option.direction, ratio) : still;
        if (picture.isNull()) return;
        QWidget* card = list_->card();
        // The card says where its picture stands in this moment of the entrance and where its ring is.
        const QTransform entrance = still.isNull() ? card->property("entranceTransform").value<QTransform>() : QTransform();
        const QRect ringArea = still.isNull() ? card->property("motionRect").toRect() : QRect();
        const QPixmap ring = ringArea.isEmpty() ? QPixmap() : list_->ringOf(card, ringArea, ratio);
        painter->save();
        painter->translate(option.rect.topLeft());
        if (!entrance.isIdentity()) {
            painter->setTransform(entrance, true);
            painter->setOpacity(card->property("entranceOpacity").toDouble());
            painter->setRenderHint(QPainter::SmoothPixmapTransform);
        }
        drawPictureInBands(*painter, QPoint(0, 0), picture);
        if (!ring.isNull()) painter->drawPixmap(ringArea.topLeft(), ring);
        painter->restore();
        if ((option.state & QStyle::State_HasFocus) && list_->hasFocus()) {
            painter->save();
            painter->setRenderHint(QPainter::Antialiasing);
            painter->setPen(QPen(ShellStyle::tokens().accent, 2));
            painter->setBrush(Qt::NoBrush);
            // The card keeps a gap of 10 under itself; the ring follows its rounded edge.
            painter->drawRoundedRect(QRectF(option.rect.left() + 1.5, option.rect.top() + 1.5, card->width() - 3,
                                            card->height() - 10 - 3),
                                     11, 11);
            painter->restore();
        }
    }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const override
    {
        return {option.rect.width(), list_->rowHeight()};
    }

private:
    RoomCardList* list_;
};

RoomCardList::RoomCardList(QWidget* parent)
    : QListView(parent), model_(new RoomCardListModel(this)), ticker_(new QTimer(this)), pictures_(kPictureKilobytes)
{
    setObjectName(u"roomCardList"_s);
    // The card names itself by what it shows (room, day and time, status) for the record it holds.
    model_->describe = [this](const QJsonObject& record) {
        QWidget* painter = card();
        if (!painter) return QString();
        painter->setProperty("record", QVariant(record));
        return painter->accessibleName();
    };
    ahead_ = new RowsAhead(this, [this](int row) {
        if (!card()) return false;
        const QJsonObject& record = model_->rowAt(row);
        if (stillPictureOf(record, viewport()->width(), devicePixelRatioF()).isNull())
            pictureOf(record, viewport()->width(), layoutDirection(), devicePixelRatioF());
        return true;
    });
    setModel(model_);
    setItemDelegate(new RoomCardDelegate(this));
    setUniformItemSizes(true);
    setFrameShape(QFrame::NoFrame);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    viewport()->setCursor(Qt::PointingHandCursor);
    setStyleSheet(u"QListView { background: transparent; border: none; outline: none; }"_s);
    clock_.start();
    ticker_->setInterval(33);
    connect(ticker_, &QTimer::timeout, this, &RoomCardList::tick);
    const auto activate = [this](const QModelIndex& index) { emit roomBookingActivated(index.data(RoomCardListModel::IdRole).toString()); };
    connect(this, &QListView::clicked, this, activate);
    connect(this, &QListView::activated, this, activate);
    connect(model_, &QAbstractItemModel::rowsInserted, this, &RoomCardList::fitHeight);
    connect(model_, &QAbstractItemModel::rowsRemoved, this, &RoomCardList::fitHeight);
    connect(model_, &QAbstractItemModel::modelReset, this, &RoomCardList::fitHeight);
    fitHeight();
}

RoomCardList::~RoomCardList() { delete card_.data(); }

QWidget* RoomCardList::card() const
{
    if (!card_ && !cardTried_) {
        cardTried_ = true;
        const QJsonObject placeholder{{u"id"_s, QString()}, {u"status"_s, u"PENDING"_s}};
        // Parentless and never shown: it only paints.
        const QList<QWidget*> parts = buildParts(booking_parts::kOwnRoomCard, QVariant(placeholder), nullptr);
        for (QWidget* part : parts) {
            if (!card_ && part->metaObject()->indexOfProperty("record") >= 0) card_ = part;
            else delete part;
        }
    }
    return card_;
}

bool RoomCardList::setRecords(const QList<QJsonObject>& records)
{
    if (!card()) {
        model_->setRows({});
        return false;
    }
    // Rows enter when they join: a first fill enters as the page appears, a row added later alone.
    const qint64 now = clock_.elapsed();
    for (const QJsonObject& record : records) {
        const QString id = record.value(u"id"_s).toString();
        if (!joined_.contains(id)) joined_.insert(id, now);
    }
    model_->setRows(records);
    ahead_->reset();
    return true;
}

QPixmap RoomCardList::pictureOf(const QJsonObject& record, int width, Qt::LayoutDirection direction, qreal ratio) const
{
    QWidget* painter = cardFor(record, width, direction);
    if (!painter) return {};
    const QString id = record.value(u"id"_s).toString();
    const QString look = this->look();
    const bool ringed = !painter->property("motionRect").toRect().isEmpty();
    const bool still = !painter->property("moving").toBool();
    Picture* kept = pictures_.object(id);
    if (kept && kept->record == record && kept->look == look && kept->ringed == ringed
        && kept->pixmap.width() == qRound(painter->width() * ratio)
        && kept->pixmap.devicePixelRatio() == ratio) {
        if (still) *kept = Picture{kept->record, kept->pixmap, kept->look, ringed, true, Motion::enabled()};
        return kept->pixmap;
    }
    QPixmap picture(painter->size() * ratio);
    picture.setDevicePixelRatio(ratio);
    picture.fill(Qt::transparent);
    painter->setProperty("layer", u"still"_s);
    painter->render(&picture, QPoint(), QRegion(), QWidget::DrawChildren);
    painter->setProperty("layer", QString());
    pictures_.insert(id, new Picture{record, picture, look, ringed, still, Motion::enabled()},
                     qMax<qsizetype>(1, picture.width() * picture.height() * 4 / 1024));
    return picture;
}

QPixmap RoomCardList::stillPictureOf(const QJsonObject& record, int width, qreal ratio) const
{
    const Picture* kept = pictures_.object(record.value(u"id"_s).toString());
    if (!kept || !kept->still || kept->motion != Motion::enabled() || kept->pixmap.devicePixelRatio() != ratio
        || kept->pixmap.width() != qRound(width * ratio) || kept->look != look() || kept->record != record)
        return {};
    return kept->pixmap;
}

bool RoomCardList::hasPicture(const QJsonObject& record, int width, qreal ratio) const
{
    const Picture* kept = pictures_.object(record.value(u"id"_s).toString());
    return kept && kept->pixmap.devicePixelRatio() == ratio && kept->pixmap.width() == qRound(width * ratio) && kept->look == look()
           && kept->record == record;
}

void RoomCardList::paintPlain(QPainter& painter, const QRect& row) const
{
    const ThemeTokens& t = ShellStyle::tokens();
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(t.separator, 1));
    painter.setBrush(t.card);
    // The card's box: the row less the list's spacing and the card's own gap under it.
    painter.drawRoundedRect(QRectF(row).adjusted(0.5, 0.5, -0.5, -0.5 - kSpacing - kCardGap), 12, 12);
    painter.restore();
}

QString RoomCardList::look() const { return (ShellStyle::isDark() ? u"dark "_s : u"light "_s) + L10n::currentLanguage(); }

QPixmap RoomCardList::ringOf(QWidget* card, const QRect& area, qreal ratio) const
{
    QPixmap ring(area.size() * ratio);
    ring.setDevicePixelRatio(ratio);
    ring.fill(Qt::transparent);
    card->setProperty("layer", u"motion"_s);
    card->render(&ring, QPoint(), QRegion(area), QWidget::DrawChildren);
    card->setProperty("layer", QString());
    return ring;
}

void RoomCardList::changeEvent(QEvent* event)
{
    QListView::changeEvent(event);
    // Another theme, language, font or direction: every row is painted anew.
    if (RowsAhead::changesRows(event)) {
        pictures_.clear();
        ahead_->reset();
        viewport()->update();
    }
}

QWidget* RoomCardList::cardFor(const QJsonObject& record, int width, Qt::LayoutDirection direction) const
{
    QWidget* painter = card();
    if (!painter) return nullptr;
    const QString id = record.value(u"id"_s).toString();
    const qint64 now = clock_.elapsed();
    auto seen = joined_.constFind(id);
    if (seen == joined_.constEnd()) seen = joined_.insert(id, now);
    painter->setProperty("record", QVariant(record));
    painter->setProperty("shownForMs", QVariant::fromValue<qint64>(now - *seen));
    painter->setProperty("clockMs", QVariant::fromValue<qint64>(now));
    if (painter->layoutDirection() != direction) painter->setLayoutDirection(direction);
    // The card takes the page's font, as a card standing in the page would.
    if (painter->font() != font()) painter->setFont(font());
    if (painter->width() != width || painter->minimumWidth() != width) painter->setFixedWidth(width);
    return painter;
}

QRect RoomCardList::movingPart(const QJsonObject& record, const QRect& row) const
{
    if (!stillPictureOf(record, row.width(), devicePixelRatioF()).isNull()) return {};
    QWidget* painter = cardFor(record, row.width(), layoutDirection());
    if (!painter || !painter->property("moving").toBool()) return {};
    // Entering, the whole row moves; at rest, only the pulse ring.
    if (!painter->property("entranceTransform").value<QTransform>().isIdentity()) return row;
    return painter->property("motionRect").toRect().translated(row.topLeft());
}

int RoomCardList::rowHeight() const
{
    QWidget* painter = card();
    return (painter ? painter->sizeHint().height() : 0) + kSpacing;
}

void RoomCardList::fitHeight()
{
    // The last card's spacing is the section's own spacing to the booking cards below.
    const int rows = model_->rowCount();
    setFixedHeight(rows > 0 ? rows * rowHeight() - kSpacing : 0);
    setVisible(rows > 0);
}

void RoomCardList::resizeEvent(QResizeEvent* event)
{
    QListView::resizeEvent(event);
    // Rows are as wide as the list.
    doItemsLayout();
    ahead_->reset();
}

bool RoomCardList::animating() const { return ticker_->isActive(); }

void RoomCardList::tick()
{
    // Rows in sight that enter are painted again, of rows that pulse only the ring; the ticker stops
    // when none moves.
    const QRect area = viewport()->visibleRegion().boundingRect();
    QRegion region;
    if (Motion::enabled() && !area.isEmpty()) {
        for (QModelIndex index = indexAt(area.topLeft()); index.isValid() && visualRect(index).top() <= area.bottom();
             index = index.siblingAtRow(index.row() + 1))
            region += movingPart(index.data(RoomCardListModel::RecordRole).toJsonObject(), visualRect(index));
    }
    region = region.intersected(area);
    if (region.isEmpty()) {
        ticker_->stop();
        return;
    }
    viewport()->update(region);
}

void RoomCardList::paintEvent(QPaintEvent* event)
{
    QListView::paintEvent(event);
    if (!Motion::enabled()) {
        ticker_->stop();
        return;
    }
    if (!ticker_->isActive()) ticker_->start();
}

}  // namespace orvo
