/*
 * Builds the page of booking choices: a heading, a notice and a card for each entry of
 * bookOptions(), all inside a scroll area. Resizing the screen resizes the scroll area, whose
 * viewport reports its new size through eventFilter(), and relayout() turns that size into
 * positions by way of bookLayout(). A card places its labels from its bottom edge up and paints
 * its picture in what is left above the title. hover_ drives the card's lifted look, so box(), the
 * labels and the painting have to follow it together.
 */
#include "booking_flow/ui/book_screen.h"

#include "booking_flow/booking_rules.h"
#include "booking_flow/ui/booking_flow_launch.h"
#include "booking_flow/ui/flow_style.h"
#include "core/l10n/l10n.h"
#include "core/motion.h"
#include "ui/clamped_label.h"
#include "ui/material_icon.h"
#include "ui/responsive_helper.h"
#include "ui/style.h"

#include <QEvent>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QVariantAnimation>

namespace orvo {

using namespace Qt::StringLiterals;

namespace {

constexpr int kActionRowHeight = 22;


}  // namespace

// Built once, on the first call, and shared by reference after that. Texts and accents are held as
// functions, not values, so a card can ask again after a change of language or style.
const QList<BookOption>& bookOptions()
{
    static const QList<BookOption> options{
        {[] { return orvo::tr(u"Engagement"_s); }, [] { return orvo::tr(u"Orvo Visit, Innovation Exchange or Hackathon"_s); },
         [] { return orvo::tr(u"Choose a date"_s); }, u"handshake"_s, FlowStyle::engagementAccent, showEngagementCalendarPanel},
        {[] { return orvo::tr(u"Event"_s); }, [] { return orvo::tr(u"A talk, all hands or ceremony at Orvo"_s); },
         [] { return orvo::tr(u"Choose a date"_s); }, u"celebration"_s, FlowStyle::eventAccent, showEventCalendarPanel},
        {[] { return orvo::tr(u"Room"_s); }, [] { return orvo::tr(u"Agile, Briefing, Conference or Thinking space"_s); },
         [] { return orvo::tr(u"Choose a room"_s); }, u"meeting_room"_s, FlowStyle::roomAccent, showRoomsPanel},
    };
    return options;
}

// ---- BookCard -----------------------------------------------------------------------------------

BookCard::BookCard(const BookOption& option, QWidget* parent)
    : QAbstractButton(parent), option_(option), hoverAnimation_(new QVariantAnimation(this)), title_(new QLabel(this)),
      subtitle_(new ClampedLabel(2, this)), action_(new QLabel(this)), arrow_(new QLabel(this))
{
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    setProperty("focusRadius", FlowStyle::kEntryCardRadius);
    setAttribute(Qt::WA_Hover);
    // The labels cover much of the card; letting the mouse pass through them leaves presses and
    // the pointer shape to the button itself.
    for (QWidget* w : std::initializer_list<QWidget*>{title_, subtitle_, action_, arrow_})
        w->setAttribute(Qt::WA_TransparentForMouseEvents);
    title_->setObjectName(u"bookCardTitle"_s);
    subtitle_->setObjectName(u"bookCardSubtitle"_s);
    action_->setObjectName(u"bookCardAction"_s);
    arrow_->setObjectName(u"bookCardArrow"_s);
    arrow_->setAlignment(Qt::AlignCenter);
    // box() moves with hover_, so each step of the animation has to move the labels as well as
    // repaint, or the texts would stay behind while the card rises.
    connect(hoverAnimation_, &QVariantAnimation::valueChanged, this, [this](const QVariant& v) {
        hover_ = v.toDouble();
        placeChildren();
        update();
    });
    connect(this, &QAbstractButton::clicked, this, [this] {
        if (option_.action) option_.action(this);
    });
    retranslate();
    applyColors();
}

QString BookCard::title() const
{
    return title_->text();
}

QString BookCard::subtitle() const
{
    return subtitle_->text();
}

bool BookCard::showsActionLabel() const
{
    return !action_->isHidden();
}

void BookCard::setCompact(bool compact)
{
    if (compact_ == compact) return;
    compact_ = compact;
    applyColors();
    placeChildren();
    update();
}

void BookCard::retranslate()
{
    title_->setText(option_.title());
    subtitle_->setText(option_.subtitle());
    action_->setText(option_.actionLabel());
    setAccessibleName(option_.title());
    setAccessibleDescription(option_.subtitle());
    placeChildren();
}

void BookCard::applyColors()
{
    // While this is set, changeEvent() passes over style, palette and direction changes, so one
    // that arrives during the work below cannot start it again.
    applying_ = true;
    const QColor accent = option_.accent();
    title_->setFont(FlowStyle::displayFont(compact_ ? FlowStyle::kEntryTitleCompact : FlowStyle::kEntryTitle,
                                            QFont::Bold));
    ShellStyle::setStyleSheet(title_, u"color: %1; background: transparent;"_s.arg(ShellStyle::css(FlowStyle::strongText())));
    subtitle_->setTextFont(FlowStyle::font(compact_ ? FlowStyle::kEntryCardSubtitleCompact : FlowStyle::kEntryCardSubtitle));
    subtitle_->setMaxLines(compact_ ? 1 : 2);
    subtitle_->setColor(FlowStyle::mutedText());
    action_->setFont(FlowStyle::font(FlowStyle::kEntryAction, QFont::DemiBold));
    ShellStyle::setStyleSheet(action_, u"color: %1; background: transparent;"_s.arg(ShellStyle::css(accent)));
    action_->setVisible(!compact_);
    arrow_->setPixmap(MaterialIcon::pixmap(u"arrow_forward"_s, accent, 18, devicePixelRatioF()));
    placeChildren();
    applying_ = false;
}

QRectF BookCard::box() const
{
    // Room above the card for its lift.
    const qreal lift = FlowStyle::kEntryHoverLift * hover_;
    // The half pixel on each side keeps a one-pixel border line inside the widget. At rest the top
    // is at kEntryHoverLift + 0.5; fully lifted it is at 0.5. The bottom rises by the same amount,
    // so the card moves without changing height.
    return QRectF(rect()).adjusted(0.5, FlowStyle::kEntryHoverLift + 0.5, -0.5, -0.5).translated(0, -lift);
}

// Measured from where the title was last placed, so placeChildren() has to run after a change of
// size, font or hover_ before this is right. A title too close to the top gives 0 and no picture.
double BookCard::imageHeight() const
{
    const QRectF b = box();
    const QRectF titleGeometry = title_->geometry();
    return std::max(0.0, titleGeometry.top() - b.top() - (compact_ ? 10 : 16));
}

// Stacks the texts upwards from the bottom padding, so that spare height goes to the picture. It
// has to run again after a change of size, texts, fonts, mode or hover_, since the positions
// depend on them.
void BookCard::placeChildren()
{
    const QRectF b = box();
    const int pad = compact_ ? 14 : 20;
    const int left = int(b.left()) + pad;
    const int width = int(b.width()) - 2 * pad;
    const int bottom = int(b.bottom()) - pad;
    const int titleH = QFontMetrics(title_->font()).height();
    // Placed as left to right reads; right to left, each place is mirrored within the card.
    auto place = [this](QWidget* w, int x, int y, int wide, int high) {
        w->setGeometry(QStyle::visualRect(layoutDirection(), rect(), QRect(x, y, wide, high)));
    };
    if (compact_) {
        const int arrow = 24;
        const int textW = width - arrow - 12;
        const int subH = QFontMetrics(subtitle_->font()).lineSpacing();
        place(subtitle_, left, bottom - subH, textW, subH);
        place(title_, left, bottom - subH - 2 - titleH, textW, titleH);
        place(arrow_, left + width - arrow, bottom - (subH + titleH) / 2 - arrow / 2, arrow, arrow);
        action_->hide();
    } else {
        // The 28 keeps room for the 6-pixel gap and the 20-pixel arrow, with 2 to spare. At a
        // width of 200 a long label stops at 172 and the arrow ends at 198.
        const int actionW = std::min(QFontMetrics(action_->font()).horizontalAdvance(action_->text()) + 2, width - 28);
        place(action_, left, bottom - kActionRowHeight, actionW, kActionRowHeight);
        place(arrow_, left + actionW + 6, bottom - kActionRowHeight, 20, kActionRowHeight);
        const int subH = subtitle_->heightForWidth(width);
        const int subTop = bottom - kActionRowHeight - 10 - subH;
        place(subtitle_, left, subTop, width, subH);
        place(title_, left, subTop - 4 - titleH, width, titleH);
    }
    // In a card too low for its texts, the texts stay and the picture gives way.
    title_->setVisible(title_->geometry().top() >= int(b.top()) + 4);
}

void BookCard::resizeEvent(QResizeEvent* event)
{
    QAbstractButton::resizeEvent(event);
    placeChildren();
}

// Starts from the present hover_, not from 0 or 1, so a pointer that leaves halfway sends the card
// back from 0.5 without a jump. With a duration of 0 or less there is no animation and the end
// state is set at once.
void BookCard::hoverTo(double target)
{
    hoverAnimation_->stop();
    const int ms = Motion::duration(FlowStyle::kEntryHoverMs);
    if (ms <= 0) {
        hover_ = target;
        placeChildren();
        update();
        return;
    }
    hoverAnimation_->setDuration(ms);
    hoverAnimation_->setStartValue(hover_);
    hoverAnimation_->setEndValue(target);
    hoverAnimation_->start();
}

void BookCard::enterEvent(QEnterEvent* event)
{
    QAbstractButton::enterEvent(event);
    hoverTo(1.0);
}

void BookCard::leaveEvent(QEvent* event)
{
    QAbstractButton::leaveEvent(event);
    hoverTo(0.0);
}

void BookCard::changeEvent(QEvent* event)
{
    QAbstractButton::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) retranslate();
    // A direction change goes this way too, because applyColors() also calls placeChildren(),
    // which mirrors the positions.
    if (!applying_ && (event->type() == QEvent::StyleChange || event->type() == QEvent::PaletteChange ||
                       event->type() == QEvent::LayoutDirectionChange)) {
        applyColors();
        update();
    }
}

void BookCard::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor accent = option_.accent();
    const QRectF b = box();
    const qreal radius = FlowStyle::kEntryCardRadius;

    // The shadow in the accent colour, growing with the lift.
    if (hover_ > 0) {
        p.setPen(Qt::NoPen);
        // Six rounded boxes, each a pixel larger on every side than the one before and all set 3
        // lower. Their faint fills add up near the card and thin out further away; the card's
        // fill, painted next, covers the middle.
        for (int i = 1; i <= 6; ++i) {
            p.setBrush(ShellStyle::withAlpha(accent, 0.05 * hover_));
            p.drawRoundedRect(b.adjusted(-i, -i + 3, i, i + 3), radius + i, radius + i);
        }
    }
    QPainterPath card;
    card.addRoundedRect(b, radius, radius);
    p.fillPath(card, FlowStyle::cardFill());

    // The picture on a tint of the accent colour.
    const qreal imageH = imageHeight();
    if (imageH > 0) {
        p.save();
        // The clip rounds the tint's upper corners to the card's. It has to be gone before the
        // border is drawn, or the border's outer half would be cut off.
        p.setClipPath(card);
        const QRectF image(b.left(), b.top(), b.width(), imageH);
        p.fillRect(image, FlowStyle::pictureTint(accent));
        // The picture: the choice's glyph, centred, at most 88 pixels.
        const qreal glyph = std::min({imageH * 0.5, image.width() * 0.5, 88.0});
        // Half of a 30-pixel strip is 15, below the limit, so only the tint shows; a strip of 100
        // on a card 300 wide gives a glyph of 50.
        if (glyph >= 16) {
            const QRectF square(image.center().x() - glyph / 2, image.center().y() - glyph / 2, glyph, glyph);
            MaterialIcon::paint(p, square, option_.image, ShellStyle::withAlpha(accent, 0.85));
        }
        p.restore();
    }

    // The border: neutral at rest, the accent colour when lifted.
    const QColor neutral = FlowStyle::neutralBorder();
    // Each channel moves from neutral to accent in proportion to hover_: going from 0.8 to 0.4, a
    // hover_ of 0.25 gives 0.7.
    const QColor border = QColor::fromRgbF(float(neutral.redF() + (accent.redF() - neutral.redF()) * hover_),
                                           float(neutral.greenF() + (accent.greenF() - neutral.greenF()) * hover_),
                                           float(neutral.blueF() + (accent.blueF() - neutral.blueF()) * hover_));
    p.setPen(QPen(border, hover_ > 0.5 ? 1.5 : 1.0));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(b, radius, radius);
}

// ---- BookScreen ---------------------------------------------------------------------------------

BookScreen::BookScreen(QWidget* parent)
    : QWidget(parent), scroll_(new QScrollArea(this)), content_(new QWidget), heading_(new QLabel(content_)),
      notice_(new ClampedLabel(2, content_))
{
    setObjectName(u"bookScreen"_s);
    scroll_->setObjectName(u"bookScroll"_s);
    scroll_->setFrameShape(QFrame::NoFrame);
    ShellStyle::noTabStop(scroll_);  // Tab goes from card to card
    scroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll_->setWidgetResizable(false);
    scroll_->setWidget(content_);
    scroll_->viewport()->setAutoFillBackground(false);
    // Comes after setWidget(), which turns this property on for the widget it is given.
    content_->setAutoFillBackground(false);
    // The viewport is watched rather than the screen because a scroll bar can narrow it while the
    // screen keeps its size.
    scroll_->viewport()->installEventFilter(this);
    heading_->setObjectName(u"bookHeading"_s);
    heading_->setWordWrap(true);
    notice_->setObjectName(u"bookNotice"_s);
    for (const BookOption& option : bookOptions()) {
        auto* card = new BookCard(option, content_);
        card->setObjectName(u"bookCard%1"_s.arg(cards_.size()));
        cards_ << card;
    }
    retranslate();
    applyColors();
}

void BookScreen::retranslate()
{
    heading_->setText(orvo::tr(u"What would you like to book?"_s));
    notice_->setText(trArgs(u"Pick one to continue. Bookings need at least %s business days of notice."_s,
                            {BookingRules::kNoticeBusinessDays}));
}

void BookScreen::applyColors()
{
    applying_ = true;
    ShellStyle::setStyleSheet(heading_, u"color: %1; background: transparent;"_s.arg(ShellStyle::css(FlowStyle::strongText())));
    notice_->setColor(FlowStyle::mutedText());
    notice_->setTextFont(FlowStyle::font(FlowStyle::kEntryNotice));
    applying_ = false;
}

void BookScreen::relayout()
{
    const QSize page = scroll_->viewport()->size();
    layout_ = bookLayout(page.width(), double(page.height()));
    const int m = layout_.margin;
    const int inner = page.width() - 2 * m;
    const bool narrow = page.width() < ResponsiveHelper::kTabletFrom;
    // The font comes first, since the heading's height measured below depends on it.
    heading_->setFont(FlowStyle::displayFont(narrow ? FlowStyle::kEntryHeadingNarrow : FlowStyle::kEntryHeading,
                                              QFont::Bold));
    const int headingH = heading_->heightForWidth(inner);
    heading_->setGeometry(m, m, inner, headingH);
    notice_->setGeometry(m, m + headingH + 6, inner, notice_->heightForWidth(inner));
    for (int i = 0; i < cards_.size(); ++i) {
        const int col = i % layout_.columns;
        const int row = i / layout_.columns;
        const double x = m + col * (layout_.cardWidth + layout_.gap);
        const double y = layout_.cardsTop() + row * (layout_.cardHeight + layout_.gap);
        // The card's widget has room above it for the lift.
        cards_[i]->setGeometry(QRectF(x, y - FlowStyle::kEntryHoverLift, layout_.cardWidth,
                                      layout_.cardHeight + FlowStyle::kEntryHoverLift)
                                   .toRect());
        cards_[i]->setCompact(layout_.compact);
    }
    // Rounded up so that the last fraction of a pixel can still be scrolled to.
    const int height = layout_.scrolls ? int(std::ceil(layout_.contentHeight())) : page.height();
    content_->resize(page.width(), std::max(height, page.height()));
}

bool BookScreen::eventFilter(QObject* watched, QEvent* event)
{
    // The event is only observed: the base class's answer lets it go on to the scroll area.
    if (watched == scroll_->viewport() && event->type() == QEvent::Resize) relayout();
    return QWidget::eventFilter(watched, event);
}

void BookScreen::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // Gives the viewport its new size, which brings eventFilter() to call relayout(), so no direct
    // call is needed here.
    scroll_->setGeometry(rect());
}

void BookScreen::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        // New texts may wrap to a different number of lines, so the positions are worked out
        // again.
        retranslate();
        relayout();
    }
    if (!applying_ && (event->type() == QEvent::StyleChange || event->type() == QEvent::PaletteChange)) applyColors();
}

}  // namespace orvo
