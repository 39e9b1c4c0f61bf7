/*
 * Shows a short list of formats as cards, of which one at a time can be picked, and hands the
 * choice on when the footer button is pressed. The column watches its own width and switches its
 * cards between a full and a compact look. A click runs pick(), which stores the type, updates
 * each card and gives the footer its action. Cards keep their state in flags, and refresh()
 * derives fonts, colours, margins and pixmaps from them, while paintEvent() draws the box around
 * the child labels.
 */
#include "booking_flow/ui/engagement_type_step.h"

#include "booking_flow/ui/flow_panel_shell.h"
#include "booking_flow/ui/flow_style.h"
#include "core/l10n/l10n.h"
#include "ui/clamped_label.h"
#include "ui/material_icon.h"
#include "ui/style.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QResizeEvent>
#include <QVBoxLayout>

namespace orvo {

using namespace Qt::StringLiterals;

namespace {

// Lays the cards out and makes them compact when the room for them is narrow.
class CardColumn : public QWidget {
public:
    explicit CardColumn(QWidget* parent = nullptr) : QWidget(parent), layout_(new QVBoxLayout(this))
    {
        layout_->setContentsMargins(0, 0, 0, 0);
        layout_->setSpacing(FlowStyle::kTypeCardGap);
        // The stretch stays the last item and takes up spare height, so the cards sit together at
        // the top.
        layout_->addStretch(1);
    }
    void add(EngagementTypeCard* card)
    {
        cards_ << card;
        // The card is already in the list here, so the first one goes to index 0 and the second to
        // index 1, each just ahead of the stretch.
        layout_->insertWidget(int(cards_.size()) - 1, card);
    }

protected:
    void resizeEvent(QResizeEvent* event) override
    {
        QWidget::resizeEvent(event);
        // Decided from the new width on each resize. setCompact() returns early when nothing
        // changed, so dragging a window edge restyles the cards only when the limit is crossed.
        const bool compact = event->size().width() < FlowStyle::kCompactBelow;
        layout_->setSpacing(compact ? FlowStyle::kTypeCardGapCompact : FlowStyle::kTypeCardGap);
        for (EngagementTypeCard* card : cards_) card->setCompact(compact);
    }

private:
    QVBoxLayout* layout_;
    QList<EngagementTypeCard*> cards_;
};

}  // namespace

// ---- EngagementTypeCard -------------------------------------------------------------------------

EngagementTypeCard::EngagementTypeCard(const QString& typeName, const QString& title, const QString& description,
                                       const QString& icon, bool recommended, QWidget* parent)
    : QAbstractButton(parent), typeName_(typeName), iconName_(icon), recommended_(recommended), icon_(new QLabel(this)),
      title_(new QLabel(title, this)), pill_(new QLabel(orvo::tr(u"Recommended"_s), this)),
      description_(new ClampedLabel(FlowStyle::kTypeDescriptionLines, this)), check_(new QLabel(this))
{
    setObjectName(u"engagementType-"_s + typeName);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    setProperty("focusRadius", 14);
    setAccessibleName(title);
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    // Title and description wrap, so the card's height depends on its width; without this flag the
    // parent layout would not ask heightForWidth().
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    // The labels cover most of the button. Letting the mouse through makes a press on a text or
    // icon reach the card and count as a click.
    for (QWidget* w : std::initializer_list<QWidget*>{icon_, title_, pill_, description_, check_})
        w->setAttribute(Qt::WA_TransparentForMouseEvents);
    icon_->setAlignment(Qt::AlignCenter);
    title_->setObjectName(u"typeTitle"_s);
    title_->setWordWrap(true);
    pill_->setObjectName(u"typeRecommended"_s);
    pill_->setVisible(recommended);
    description_->setObjectName(u"typeDescription"_s);
    description_->setText(description);
    check_->setObjectName(u"typeCheck"_s);
    check_->setFixedSize(24, 24);

    auto* row = new QHBoxLayout(this);
    row->setSpacing(14);
    row->addWidget(icon_, 0, Qt::AlignTop);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(4);
    auto* titleRow = new QHBoxLayout;
    titleRow->setSpacing(8);
    titleRow->addWidget(title_);
    pill_->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    titleRow->addWidget(pill_, 0, Qt::AlignTop);
    titleRow->addStretch(1);
    texts->addLayout(titleRow);
    texts->addWidget(description_);
    row->addLayout(texts, 1);
    row->addWidget(check_, 0, Qt::AlignVCenter);
    // Has to come after the row is built, since refresh() sets margins through layout().
    refresh();
}

QString EngagementTypeCard::title() const
{
    return title_->text();
}

QString EngagementTypeCard::description() const
{
    return description_->text();
}

void EngagementTypeCard::setPicked(bool picked)
{
    if (picked_ == picked) return;
    picked_ = picked;
    refresh();
}

void EngagementTypeCard::setCompact(bool compact)
{
    if (compact_ == compact) return;
    compact_ = compact;
    refresh();
}

void EngagementTypeCard::refresh()
{
    // Holds changeEvent() off while styles are being set, so a style or palette change reaching
    // the card meanwhile does not start refresh() again from within itself.
    refreshing_ = true;
    const QColor green = FlowStyle::green();
    layout()->setContentsMargins(compact_ ? QMargins(12, 12, 12, 12) : QMargins(18, 18, 18, 18));
    const int iconSize = compact_ ? FlowStyle::kTypeIconCompact : FlowStyle::kTypeIcon;
    // The full layout shows the icon in a rounded tile; the compact one the icon alone.
    const QColor iconColor = picked_ ? (compact_ ? green : FlowStyle::onGreen()) : FlowStyle::idleIcon();
    icon_->setPixmap(MaterialIcon::pixmap(iconName_, iconColor, iconSize, devicePixelRatioF()));
    if (compact_) {
        icon_->setFixedSize(iconSize, iconSize);
        ShellStyle::setStyleSheet(icon_, u"background: transparent;"_s);
    } else {
        icon_->setFixedSize(FlowStyle::kTypeIconTile, FlowStyle::kTypeIconTile);
        const QColor tile = picked_ ? green : FlowStyle::idleTile();
        ShellStyle::setStyleSheet(icon_, u"background: %1; border-radius: 12px;"_s.arg(ShellStyle::css(tile)));
    }
    title_->setFont(FlowStyle::font(compact_ ? FlowStyle::kTypeTitleCompact : FlowStyle::kTypeTitle, QFont::Bold));
    ShellStyle::setStyleSheet(title_, u"color: %1;"_s.arg(ShellStyle::css(FlowStyle::strongText())));
    pill_->setFont(FlowStyle::font(FlowStyle::kPill, QFont::DemiBold));
    ShellStyle::setStyleSheet(pill_, u"color: %1; background: %2; border: 1px solid %1; border-radius: 9px; padding: 1px 8px;"_s.arg(
        ShellStyle::css(green), ShellStyle::css(FlowStyle::tokens().selectedSurface)));
    description_->setTextFont(FlowStyle::font(FlowStyle::kTypeDescription));
    description_->setMaxLines(compact_ ? FlowStyle::kTypeDescriptionLinesCompact : FlowStyle::kTypeDescriptionLines);
    description_->setColor(FlowStyle::mutedText());
    // Unpicked cards get an empty pixmap instead of a hidden label. The label keeps its fixed 24
    // by 24 size, so the texts do not move or wrap anew when the card is picked.
    check_->setPixmap(picked_ ? MaterialIcon::pixmap(u"check_circle"_s, green, 24, devicePixelRatioF()) : QPixmap());
    // Margins, fonts and the line limit may have changed the needed height, so the parent layout
    // has to measure the card again.
    updateGeometry();
    update();
    refreshing_ = false;
}

int EngagementTypeCard::heightForWidth(int width) const
{
    return layout()->totalHeightForWidth(width);
}

QSize EngagementTypeCard::sizeHint() const
{
    // Height only makes sense for a given width, so the hint takes 400 as a nominal width and
    // measures the height that goes with it.
    return {400, heightForWidth(400)};
}

void EngagementTypeCard::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal border = picked_ ? 2.0 : 1.0;
    // A pen is centred on its path. Moving the box in by half the border, 1 for the picked width
    // of 2, keeps the whole line inside the widget.
    const QRectF box = QRectF(rect()).adjusted(border / 2, border / 2, -border / 2, -border / 2);
    p.setPen(QPen(picked_ ? FlowStyle::green() : FlowStyle::neutralBorder(), border));
    p.setBrush(FlowStyle::background());
    p.drawRoundedRect(box, 14, 14);
    if (picked_) {
        // The tint goes over the plain background, without a pen so that no second outline
        // appears.
        p.setBrush(FlowStyle::tokens().selectedSurface);
        p.setPen(Qt::NoPen);
        p.drawRoundedRect(box, 14, 14);
    }
}

void EngagementTypeCard::changeEvent(QEvent* event)
{
    QAbstractButton::changeEvent(event);
    // Colours are baked into pixmaps and style sheets, so they have to be built again after a
    // theme change.
    if (!refreshing_ && (event->type() == QEvent::StyleChange || event->type() == QEvent::PaletteChange)) refresh();
}

// ---- EngagementTypeStep -------------------------------------------------------------------------

EngagementTypeStep::EngagementTypeStep(StepInputs inputs, QScrollArea* scrollController, QWidget* parent)
    : QWidget(parent), inputs_(std::move(inputs))
{
    setObjectName(u"engagementTypeStep"_s);
    struct Option {
        QString type;
        QString title;
        QString description;
        QString icon;
    };
    const QList<Option> options{
        {u"ORVO_VISIT"_s, u"Orvo Visit"_s, orvo::tr(u"Quick tour or full-day experience"_s), u"tour"_s},
        {u"INNOVATION_EXCHANGE"_s, orvo::tr(u"Innovation Exchange"_s), orvo::tr(u"Multi-day innovation session with 5 weeks preparation"_s),
         u"lightbulb"_s},
        {u"HACKATHON"_s, orvo::tr(u"Hackathon"_s), orvo::tr(u"Multi-day collaborative hackathon event"_s), u"code"_s},
    };
    auto* column = new CardColumn;
    for (const Option& o : options) {
        // suggestedFormat is optional: when it is empty the comparison is false for each option
        // and no card is marked.
        auto* card = new EngagementTypeCard(o.type, o.title, o.description, o.icon, inputs_.suggestedFormat == o.type, column);
        // The type is copied into the handler because the options list ends with the constructor.
        connect(card, &QAbstractButton::clicked, this, [this, type = o.type] { pick(type); });
        column->add(card);
        cards_ << card;
    }

    auto* footer = new FlowFooter(QString(), orvo::tr(u"Next"_s), {});
    FlowFrame frame = stepFrame(inputs_, scrollController);
    frame.title = orvo::tr(u"Select Engagement Type"_s);
    frame.subtitle = inputs_.suggestedFormat ? orvo::tr(u"The assessment recommends one of them. You can pick any of the three."_s)
                                             : orvo::tr(u"Choose the type of engagement."_s);
    frame.body = column;
    frame.footer = footer;
    frame_ = FlowPanelShell::fill(frame, this);
}

void EngagementTypeStep::pick(const QString& typeName)
{
    picked_ = typeName;
    // Going over all the cards clears the earlier pick in the same pass that sets the new one.
    for (EngagementTypeCard* card : cards_) card->setPicked(card->typeName() == typeName);
    // The handler reads picked_ when pressed, not when set, so after picking one card and then
    // another, Next hands over the latter. Before the first pick this step has set no action on
    // the footer.
    frame_->footer()->setOnPressed([this] {
        if (picked_ && inputs_.onFormat) inputs_.onFormat(*picked_);
    });
}

int EngagementTypeStep::heightForWidth(int width) const
{
    // The frame fills the step, so its measurements are passed on as the step's own.
    return frame_->heightForWidth(width);
}

QSize EngagementTypeStep::sizeHint() const
{
    return frame_->sizeHint();
}

}  // namespace orvo
