/*
 * Lays out one room's day as a header, a scrolling timeline and a Book bar, and opens a panel for
 * a tapped booking. The constructor builds the fixed parts once and then fills the timeline from
 * slots_; setSlots replaces that list and fills the timeline again. room_rules::buildTimeline
 * decides which rows are free and which belong to a booking, and the code here turns each item
 * into a widget. A tap on a block passes its JSON object to showSlotDetail, which copies what the
 * panel needs and starts it without waiting for it to close.
 */
#include "rooms/ui/room_day_sheet.h"

#include "core/fire_and_forget.h"
#include "core/l10n/l10n.h"
#include "core/l10n/local_format.h"
#include "rooms/room_booking_record.h"
#include "rooms/room_rules.h"
#include "rooms/ui/rooms_flow_header.h"
#include "ui/adaptive_panel.h"
#include "ui/elided_label.h"
#include "ui/material_icon.h"
#include "ui/style.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace orvo {

using namespace Qt::StringLiterals;

namespace {

QString rgba(const QColor& c, double alpha) { return ShellStyle::css(ShellStyle::withAlpha(c, alpha)); }

// Gives fireAndForget a task of void, whatever the awaited panel yields. The builder and the
// options are taken by value, so they live in the coroutine's frame and not in the tap handler
// that started it.
QCoro::Task<void> openSheetPanel(QWidget* context, ContentBuilder build, PanelOptions options)
{
    co_await showAdaptivePanel(context, std::move(build), std::move(options));
}

// A frame that runs an action when clicked or activated with the keyboard.
class TapFrame : public QFrame {
public:
    TapFrame(std::function<void()> tap, QWidget* parent) : QFrame(parent), tap_(std::move(tap))
    {
        setCursor(Qt::PointingHandCursor);
        // A plain QFrame takes no focus, and without focus keyPressEvent would get no keys.
        setFocusPolicy(Qt::StrongFocus);
    }

protected:
    void mouseReleaseEvent(QMouseEvent* e) override
    {
        // Qt sends the release to the widget that was pressed even when the pointer has left it.
        // Dragging off before letting go therefore cancels: on a frame 100 wide, a release at x =
        // 120 does nothing.
        if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()))
            tap_();
    }
    void keyPressEvent(QKeyEvent* e) override
    {
        // Return is the main key and Enter the one on the keypad. Other keys go to the base class,
        // which leaves them unhandled so that a parent can still react to them.
        if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter || e->key() == Qt::Key_Space)
            tap_();
        else
            QFrame::keyPressEvent(e);
    }

private:
    // Called without a check, so it has to hold a callable: an empty std::function throws when it
    // is called.
    std::function<void()> tap_;
};
}  // namespace

RoomDaySheet::RoomDaySheet(RoomType room, QList<QJsonObject> booked, QDate date, std::function<void()> onBook,
                           std::function<void()> onBack, QString stepLabel, QWidget* parent)
    : QWidget(parent), room_(room), slots_(std::move(booked)), date_(date)
{
    setObjectName(u"roomDaySheet"_s);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    const QString subtitle = trArgs(u"Capacity: %s"_s, {room_rules::capacityOf(room)}) + u" · "_s
        + LocalFormat::date(date, u"ddd, MMM d"_s);
    column->addWidget(roomsFlowHeader(this, RoomBooking::roomLabel(room), subtitle, stepLabel, std::move(onBack)));

    auto* scroll = new QScrollArea(this);
    scroll->setObjectName(u"roomTimelineScroll"_s);
    scroll->setFrameShape(QFrame::NoFrame);
    // Lets the timeline follow the viewport's width. Without it the content widget would keep its
    // own size and the rows would not fill the sheet.
    scroll->setWidgetResizable(true);
    // Room for the 12 pixel top margin and a little over nine free rows, each 32 high with a 1
    // pixel gap.
    scroll->setMinimumHeight(320);
    scroll->setStyleSheet(roomsScrollStyle());
    timeline_ = new QWidget(scroll);
    timeline_->setObjectName(u"roomTimeline"_s);
    timelineLayout_ = new QVBoxLayout(timeline_);
    timelineLayout_->setContentsMargins(20, 12, 20, 12);
    timelineLayout_->setSpacing(1);
    scroll->setWidget(timeline_);
    // The stretch gives the timeline the spare height, so the Book bar keeps its own height below
    // it and doesn't scroll away.
    column->addWidget(scroll, 1);

    auto* bottom = new QFrame(this);
    bottom->setObjectName(u"roomSheetBottom"_s);
    // The rule names the bar by its object name. Without a selector the border would also reach
    // the button inside.
    bottom->setStyleSheet(u"#roomSheetBottom { border: none; border-top: 1px solid %1; }"_s.arg(ShellStyle::separatorColor().name()));
    auto* bottomRow = new QHBoxLayout(bottom);
    bottomRow->setContentsMargins(20, 12, 20, 12);
    auto* book = new QPushButton(MaterialIcon::icon(u"add"_s, ShellStyle::tokens().onPrimary, 20), orvo::tr(u"Book"_s), bottom);
    book->setObjectName(u"roomBook"_s);
    book->setMinimumHeight(48);
    book->setCursor(Qt::PointingHandCursor);
    book->setStyleSheet(u"QPushButton { background: %1; color: %2; border: none; border-radius: 10px; font-weight: 600; }"_s.arg(
        ShellStyle::css(ShellStyle::tokens().accent), ShellStyle::css(ShellStyle::tokens().onPrimary)));
    // The action is moved into the handler, so onBook is empty for the rest of the constructor.
    connect(book, &QPushButton::clicked, this, [onBook = std::move(onBook)] { onBook(); });
    bottomRow->addWidget(book);
    column->addWidget(bottom);

    // Comes last because it fills timelineLayout_ and parents the rows to timeline_, which must
    // both exist by now.
    buildTimeline();
}

void RoomDaySheet::setSlots(QList<QJsonObject> booked)
{
    slots_ = std::move(booked);
    buildTimeline();
}

// Clears the layout and builds it again from slots_, so it serves the first fill and each later
// one alike. With an empty list the rows are whatever room_rules::buildTimeline returns for it.
void RoomDaySheet::buildTimeline()
{
    // takeAt hands the item over to the caller, and deleting an item does not delete its widget,
    // so both are released here. The stretch at the end has no widget, hence the check.
    // deleteLater leaves the old rows as children of timeline_ until the event loop runs again,
    // which also keeps a row alive if it is still handling an event.
    while (QLayoutItem* item = timelineLayout_->takeAt(0)) {
        if (QWidget* w = item->widget())
            w->deleteLater();
        delete item;
    }
    for (const room_rules::TimelineItem& item : room_rules::buildTimeline(slots_))
        timelineLayout_->addWidget(item.booked ? bookedBlock(item.slot, item.rows, item.approved, item.height())
                                               : freeRow(item.minute));
    // Holds the fixed-height rows together at the top when they are shorter than the viewport.
    // Without it the layout would spread them apart.
    timelineLayout_->addStretch(1);
}

QWidget* RoomDaySheet::freeRow(int minute)
{
    auto* row = new QWidget(timeline_);
    row->setObjectName(u"freeRow"_s);
    // Kept as a property so that a row can be told apart without reading its label.
    row->setProperty("minute", minute);
    row->setFixedHeight(32);
    auto* h = new QHBoxLayout(row);
    h->setContentsMargins(0, 0, 0, 0);
    h->setSpacing(0);
    auto* time = new QLabel(room_rules::fromMinutes(minute), row);
    // The same 50 pixels as in bookedBlock, so that free and booked boxes start at one left edge.
    time->setFixedWidth(50);
    time->setFont(ShellStyle::font(row, TypeSize::caption));
    time->setStyleSheet(u"color: %1;"_s.arg(ShellStyle::mutedColor().name()));
    h->addWidget(time);
    auto* box = new QFrame(row);
    box->setStyleSheet(u"background: %1; border-radius: 4px;"_s.arg(ShellStyle::css(ShellStyle::tokens().raised)));
    h->addWidget(box, 1);
    return row;
}

// Height and row count come from the timeline item, so the block is as tall as the free rows it
// stands for only if room_rules allows for their height and gaps.
QWidget* RoomDaySheet::bookedBlock(const QJsonObject& slot, int rows, bool approved, int height)
{
    // The one flag picks the colour, the icon and the chip's word together. A booking that isn't
    // approved is therefore drawn as pending here, while the detail panel shows its own status.
    const QColor color = room_rules::toneColor(approved ? room_rules::Tone::Green : room_rules::Tone::Orange);
    // A missing or non-string time reads as an empty string, and the block is still drawn.
    const QString start = slot.value(u"startTime"_s).toString();
    const QString end = slot.value(u"endTime"_s).toString();
    auto* row = new QWidget(timeline_);
    row->setObjectName(u"bookedBlock"_s);
    row->setProperty("startTime", start);
    row->setProperty("rows", rows);
    row->setFixedHeight(height);
    auto* h = new QHBoxLayout(row);
    h->setContentsMargins(0, 0, 0, 0);
    h->setSpacing(0);
    auto* time = new QLabel(start, row);
    time->setTextFormat(Qt::PlainText);
    time->setFixedWidth(50);
    // Keeps the start time level with the block's top edge, however many rows the block covers.
    time->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    time->setFont(ShellStyle::font(row, TypeSize::caption, QFont::DemiBold));
    time->setStyleSheet(u"color: %1;"_s.arg(color.name()));
    h->addWidget(time);
    // The slot is captured by value. The reference passed in belongs to an item of buildTimeline's
    // loop, which is gone long before anyone taps.
    auto* box = new TapFrame([this, slot] { showSlotDetail(slot); }, row);
    box->setObjectName(u"bookedBox"_s);
    box->setAccessibleName(start + u" – "_s + end);
    box->setStyleSheet(u"#bookedBox { background: %1; border: 1px solid %2; border-radius: 6px; }"_s.arg(rgba(color, 0.12), rgba(color, 0.35)));
    auto* v = new QVBoxLayout(box);
    v->setContentsMargins(8, 2, 8, 2);
    v->setSpacing(1);
    // With the matching stretch at the end, this centres the lines vertically in a tall block.
    v->addStretch(1);
    auto* line = new QHBoxLayout;
    line->setSpacing(6);
    auto* icon = new QLabel(box);
    icon->setPixmap(MaterialIcon::pixmap(approved ? u"check_circle"_s : u"schedule"_s, color, 12, devicePixelRatioF()));
    line->addWidget(icon);
    auto* span = new QLabel(start + u" – "_s + end, box);
    span->setTextFormat(Qt::PlainText);
    span->setFont(ShellStyle::font(box, TypeSize::label, QFont::Bold));
    line->addWidget(span);
    auto* chip = new QLabel(approved ? orvo::tr(u"Confirmed"_s) : orvo::tr(u"Pending"_s), box);
    chip->setObjectName(u"slotChip"_s);
    chip->setFont(ShellStyle::font(box, TypeSize::caption, QFont::Bold));
    chip->setStyleSheet(u"color: %1; background: %2; border-radius: 4px; padding: 1px 5px;"_s.arg(color.name(), rgba(color, 0.2)));
    line->addWidget(chip);
    line->addStretch(1);
    v->addLayout(line);
    // A block of one row has space for the times and the chip only; the purpose and the booker
    // appear from two rows on.
    if (rows > 1) {
        const QString purpose = slot.value(u"purpose"_s).toString();
        if (!purpose.isEmpty()) {
            auto* p = new ElidedLabel(box);
            p->setObjectName(u"slotPurpose"_s);
            p->setFullText(purpose);
            p->setFont(ShellStyle::font(box, TypeSize::label));
            v->addWidget(p);
        }
        // Tests the type and not the text: a missing or null name becomes "Unknown", while an
        // empty string stays empty.
        const QJsonValue by = slot.value(u"bookedByName"_s);
        auto* who = new QLabel(by.isString() ? by.toString() : orvo::tr(u"Unknown"_s), box);
        who->setTextFormat(Qt::PlainText);
        who->setObjectName(u"slotBooker"_s);
        who->setFont(ShellStyle::font(box, TypeSize::caption));
        who->setStyleSheet(u"color: %1;"_s.arg(ShellStyle::mutedColor().name()));
        v->addWidget(who);
    }
    v->addStretch(1);
    h->addWidget(box, 1);
    return row;
}

void RoomDaySheet::showSlotDetail(const QJsonObject& slot)
{
    const QString status = room_rules::slotStatus(slot);
    const QString label = room_booking_record::statusLabel(status);
    const QColor color = room_booking_record::stepColor(status);
    const RoomType room = room_;
    const QDate date = date_;
    PanelOptions options;
    options.desktopMaxWidth = 460;
    // Captures copies and not this, so the builder needs nothing from the sheet when the panel
    // calls it. The view is parented to the context it is handed.
    auto build = [slot, label, color, room, date](QWidget* context) -> QWidget* {
        auto* view = new QWidget(context);
        view->setObjectName(u"slotDetail"_s);
        auto* v = new QVBoxLayout(view);
        v->setContentsMargins(20, 20, 20, 20);
        v->setSpacing(12);
        auto* top = new QHBoxLayout;
        auto* icon = new QLabel(view);
        icon->setPixmap(MaterialIcon::pixmap(room_rules::iconOf(room), ShellStyle::strongColor(), 22, view->devicePixelRatioF()));
        top->addWidget(icon);
        auto* name = new QLabel(RoomBooking::roomLabel(room), view);
        name->setFont(ShellStyle::font(view, TypeSize::title, QFont::Bold));
        top->addWidget(name, 1);
        auto* chip = new QLabel(label, view);
        chip->setObjectName(u"slotStatus"_s);
        chip->setTextFormat(Qt::PlainText);  // a status the vocabulary lacks is shown as sent
        chip->setStyleSheet(u"color: %1; background: %2; border-radius: 6px; padding: 2px 8px; font-weight: 600;"_s.arg(color.name(),
                                                                                                                   rgba(color, 0.15)));
        top->addWidget(chip);
        v->addLayout(top);
        auto* grid = new QGridLayout;
        grid->setHorizontalSpacing(10);
        grid->setVerticalSpacing(8);
        const QJsonValue by = slot.value(u"bookedByName"_s);
        const QString purpose = slot.value(u"purpose"_s).toString();
        // Icon, caption and value of each line, in display order. An empty purpose shows as "-" so
        // that its line doesn't look broken off.
        const QList<std::tuple<QString, QString, QString>> rows{
            {u"calendar_today"_s, orvo::tr(u"Date"_s), LocalFormat::date(date, u"ddd, MMM d, yyyy"_s)},
            {u"schedule"_s, orvo::tr(u"Time"_s), slot.value(u"startTime"_s).toString() + u" - "_s + slot.value(u"endTime"_s).toString()},
            {u"notes"_s, orvo::tr(u"Purpose"_s), purpose.isEmpty() ? u"-"_s : purpose},
            {u"person"_s, orvo::tr(u"Booked by"_s), by.isString() ? by.toString() : orvo::tr(u"Unknown"_s)}};
        int r = 0;
        for (const auto& [iconName, caption, value] : rows) {
            auto* i = new QLabel(view);
            i->setPixmap(MaterialIcon::pixmap(iconName, ShellStyle::mutedColor(), 18, view->devicePixelRatioF()));
            auto* c = new QLabel(caption, view);
            c->setFixedWidth(80);
            c->setFont(ShellStyle::font(view, TypeSize::body));
            c->setStyleSheet(u"color: %1;"_s.arg(ShellStyle::mutedColor().name()));
            // What people typed is shown as typed, never read as markup.
            auto* val = new QLabel(value, view);
            val->setTextFormat(Qt::PlainText);
            val->setObjectName(u"slotDetailValue"_s);
            val->setWordWrap(true);
            val->setFont(ShellStyle::font(view, TypeSize::body, QFont::Medium));
            grid->addWidget(i, r, 0);
            grid->addWidget(c, r, 1);
            grid->addWidget(val, r, 2);
            ++r;
        }
        // Spare width goes to the values, where long text wraps; the icons and the 80 pixel
        // captions keep their size.
        grid->setColumnStretch(2, 1);
        v->addLayout(grid);
        return view;
    };
    // The tap returns without waiting for the panel to close, and the text labels the task.
    fireAndForget(openSheetPanel(this, build, options), u"[Rooms] slot detail"_s);
}

QSize RoomDaySheet::sizeHint() const
{
    // The panel height is a floor for the height alone: a taller natural hint wins, and the width
    // passes through as it is.
    const QSize hint = QWidget::sizeHint();
    return {hint.width(), std::max(hint.height(), kRoomsPanelHeight)};
}

int RoomDaySheet::heightForWidth(int width) const
{
    const int natural = QWidget::heightForWidth(width);
    // A negative value means that the height doesn't depend on the width. It must pass through:
    // std::max would turn -1 into the panel height and claim a dependence that isn't there.
    return natural < 0 ? natural : std::max(natural, kRoomsPanelHeight);
}

}  // namespace orvo
