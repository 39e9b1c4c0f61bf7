/*
 * Builds the common frame around a booking step: a header with navigation, titles and progress, a
 * scrolling body, and an optional footer with the main button. A step fills in a frame description
 * and hands it to the shell, which takes its widgets into its own layout and wires back and close.
 * Colours are applied by one method in the shell and one in the footer, which run again on style
 * changes behind a flag that stops them from re-entering. The progress bar animates between steps,
 * and the shell changes its outline and top margin when shown as a bottom sheet.
 */
#include "booking_flow/ui/flow_panel_shell.h"

#include "booking_flow/ui/flow_style.h"
#include "core/l10n/l10n.h"
#include "core/motion.h"
#include "ui/adaptive_panel.h"
#include "ui/clamped_label.h"
#include "ui/dialog_scroll_body.h"
#include "ui/elided_label.h"
#include "ui/material_icon.h"
#include "ui/panel_route.h"
#include "ui/script_text.h"
#include "ui/spinner.h"
#include "ui/style.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>
#include <QVariantAnimation>

namespace orvo {

using namespace Qt::StringLiterals;

namespace {

// Linear blend of each channel, alpha included; t must stay within 0 to 1, as the progress
// animation keeps it.
QColor mix(const QColor& a, const QColor& b, double t)
{
    return QColor::fromRgbF(float(a.redF() + (b.redF() - a.redF()) * t), float(a.greenF() + (b.greenF() - a.greenF()) * t),
                            float(a.blueF() + (b.blueF() - a.blueF()) * t), float(a.alphaF() + (b.alphaF() - a.alphaF()) * t));
}

QToolButton* iconButton(const QString& name, QWidget* parent)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(name);
    button->setAutoRaise(true);
    button->setCursor(Qt::PointingHandCursor);
    button->setIconSize(QSize(22, 22));
    // The hover radius of 18 px is half of this size, which makes the hover background a circle.
    button->setFixedSize(36, 36);
    button->setStyleSheet(u"QToolButton { border: none; background: transparent; border-radius: 18px; }"
                          "QToolButton:hover { background: %1; }"_s.arg(ShellStyle::css(ShellStyle::tokens().hoverTint)));
    return button;
}

}  // namespace

// ---- FlowFooter ---------------------------------------------------------------------------------

FlowFooter::FlowFooter(const QString& hint, const QString& label, std::function<void()> onPressed, bool busy,
                       QWidget* parent)
    : QWidget(parent), hint_(new QLabel(this)), button_(new QPushButton(this)),
      spinner_(new Spinner(button_, FlowStyle::kButtonSpinner, 2.0, FlowStyle::buttonText())), label_(label),
      onPressed_(std::move(onPressed)), busy_(busy)
{
    // The spinner was created as a child of the button, so button_ has to be declared before
    // spinner_ in the class: members are initialised in declaration order.
    setObjectName(u"flowFooter"_s);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(FlowStyle::kFooterMargins);
    row->setSpacing(12);
    hint_->setObjectName(u"flowHint"_s);
    hint_->setFont(FlowStyle::font(FlowStyle::kHint));
    hint_->setText(hint);
    hint_->setVisible(!hint.isEmpty());
    row->addWidget(hint_, 1);
    // A hidden label takes no space in the row, so a stretch takes its place and keeps the button
    // at the far end.
    if (hint.isEmpty()) row->addStretch(1);
    button_->setObjectName(u"flowNext"_s);
    button_->setCursor(Qt::PointingHandCursor);
    button_->setMinimumHeight(44);
    button_->setFont(FlowStyle::font(FlowStyle::kButton, QFont::DemiBold));
    row->addWidget(button_, 0, Qt::AlignRight);
    connect(button_, &QPushButton::clicked, this, [this] {
        if (busy_ || !onPressed_) return;
        // A copy: the action may replace this footer's step.
        const std::function<void()> action = onPressed_;
        // Keep this last: the footer may no longer exist when the action returns.
        action();
    });
    refresh();
}

QString FlowFooter::hint() const
{
    return hint_->text();
}

void FlowFooter::setHint(const QString& hint)
{
    hint_->setText(hint);
    hint_->setVisible(!hint.isEmpty());
}

void FlowFooter::setLabel(const QString& label)
{
    label_ = label;
    refresh();
}

void FlowFooter::setOnPressed(std::function<void()> onPressed)
{
    // An empty function is allowed; refresh() then leaves the button disabled.
    onPressed_ = std::move(onPressed);
    refresh();
}

void FlowFooter::setBusy(bool busy)
{
    busy_ = busy;
    refresh();
}

void FlowFooter::refresh()
{
    // While this is set, changeEvent() ignores style changes, so the style sheets applied below
    // cannot start another refresh.
    refreshing_ = true;
    ShellStyle::setStyleSheet(hint_, u"color: %1;"_s.arg(ShellStyle::css(FlowStyle::mutedText())));
    ShellStyle::setStyleSheet(
        button_,
        u"QPushButton { background: %1; color: %2; border: none; border-radius: %3px; padding: 10px 24px; }"
        "QPushButton:disabled { background: %4; color: %5; }"_s.arg(
            ShellStyle::css(FlowStyle::buttonFill()), ShellStyle::css(FlowStyle::buttonText()),
            QString::number(FlowStyle::kButtonRadius), ShellStyle::css(FlowStyle::disabledButtonFill()),
            ShellStyle::css(FlowStyle::disabledButtonText())));
    // The spinner takes the label's place and keeps the button's width.
    const QFontMetrics fm(button_->font());
    // Measured from the stored label, not from the button's text, which is empty while busy. The
    // 48 is the style sheet's 24 px padding on both sides: an 80 px label needs at least 128 px.
    button_->setMinimumWidth(fm.horizontalAdvance(label_) + 48);
    button_->setText(busy_ ? QString() : label_);
    // Enabled only when idle and with an action to run, the same two conditions the click handler
    // checks.
    button_->setEnabled(!busy_ && onPressed_);
    spinner_->setVisible(busy_);
    // In the button's own coordinates, since the spinner is its child: a 20 px spinner in a 128 px
    // button sits at x = 54. The button may still change size after this, so resizeEvent() does it
    // again.
    spinner_->move((button_->width() - spinner_->width()) / 2, (button_->height() - spinner_->height()) / 2);
    refreshing_ = false;
}

void FlowFooter::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // Qt lets the layout handle the resize before this handler runs, so the button already has its
    // new size here.
    spinner_->move((button_->width() - spinner_->width()) / 2, (button_->height() - spinner_->height()) / 2);
}

void FlowFooter::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(QRect(0, 0, width(), 1), FlowStyle::neutralBorder());
}

void FlowFooter::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (!refreshing_ && event->type() == QEvent::StyleChange) refresh();
}

// ---- FlowProgress -------------------------------------------------------------------------------

FlowProgress::FlowProgress(QWidget* parent) : QWidget(parent), animation_(new QVariantAnimation(this))
{
    setObjectName(u"flowProgress"_s);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setFixedHeight(FlowStyle::kSegmentHeight);
    // The animated value is not a step but the share of the change done, so the same 0 to 1 run
    // serves a move between two steps in either direction.
    animation_->setStartValue(0.0);
    animation_->setEndValue(1.0);
    connect(animation_, &QVariantAnimation::valueChanged, this, [this](const QVariant& v) {
        change_ = v.toDouble();
        update();
    });
}

void FlowProgress::setStep(int stepNumber, int totalSteps)
{
    // A total of 0 means that no step was set yet. The first call then shows its step at once, as
    // there is nothing to fade from.
    const bool first = total_ == 0;
    // Later calls fade from the previous target. A call in the middle of a fade therefore starts
    // from that step's full colours, not from the blend on screen.
    from_ = first ? stepNumber : step_;
    step_ = stepNumber;
    // At least 1, so the total never returns to 0, and paintEvent() can divide by it.
    total_ = qMax(1, totalSteps);
    // Stopped first, so that no tick of the old run changes the share set below.
    animation_->stop();
    const int ms = first ? 0 : Motion::duration(FlowStyle::kSegmentChangeMs);
    if (ms > 0) {
        change_ = 0.0;
        animation_->setDuration(ms);
        animation_->start();
    } else {
        change_ = 1.0;
    }
    update();
}

QColor FlowProgress::segmentColor(int index) const
{
    // Segments count from 1, and those up to the step are green. Going from step 2 to 3 of 5,
    // segments 1 and 2 are green at both ends, 3 fades from idle to green, and 4 and 5 stay idle.
    // Going back fades 3 out the same way.
    const auto colorAt = [&](int step) { return index <= step ? FlowStyle::green() : FlowStyle::idleSegment(); };
    return mix(colorAt(from_), colorAt(step_), change_);
}

QSize FlowProgress::sizeHint() const
{
    return {200, FlowStyle::kSegmentHeight};
}

void FlowProgress::paintEvent(QPaintEvent*)
{
    if (total_ <= 0) return;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    const qreal gap = FlowStyle::kSegmentGap;
    // The gaps lie between segments only: five segments with 4 px gaps in 216 px are (216 - 16) /
    // 5 = 40 px each. The second starts at 44, or at 216 - 44 - 40 = 132 from right to left.
    const qreal w = (width() - gap * (total_ - 1)) / total_;
    const bool rtl = layoutDirection() == Qt::RightToLeft;
    for (int i = 1; i <= total_; ++i) {
        const qreal x = (i - 1) * (w + gap);
        const QRectF r(rtl ? width() - x - w : x, 0, w, height());
        p.setBrush(segmentColor(i));
        p.drawRoundedRect(r, height() / 2.0, height() / 2.0);
    }
}

// ---- FlowPanelShell -----------------------------------------------------------------------------

FlowFrame stepFrame(const StepInputs& inputs, QScrollArea* scrollController)
{
    // Copies only what the step inputs provide; title, subtitle, body, footer and action are left
    // for the step to set before it hands the frame over.
    FlowFrame frame;
    frame.stepLabel = inputs.stepLabel;
    frame.stepNumber = inputs.stepNumber;
    frame.totalSteps = inputs.totalSteps;
    frame.onBack = inputs.onBack;
    frame.scrollController = scrollController;
    return frame;
}

FlowPanelShell* FlowPanelShell::fill(FlowFrame frame, QWidget* step)
{
    // The shell becomes a child of the step and fills it. The step must not have a layout yet,
    // since Qt does not replace an existing one.
    auto* shell = new FlowPanelShell(std::move(frame), step);
    auto* layout = new QVBoxLayout(step);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(shell);
    return shell;
}

// Stacks header, separator line, scroll area and footer in one column. The widgets named in the
// frame (action, scroll area, body and footer) end up as descendants of the shell and are
// destroyed with it, so a step that keeps pointers to them must not use them after that.
FlowPanelShell::FlowPanelShell(FlowFrame frame, QWidget* parent)
    : QWidget(parent), back_(iconButton(u"flowBack"_s, this)),
      stepLabel_(new ElidedLabel(this)), close_(iconButton(u"flowClose"_s, this)), title_(new ClampedLabel(2, this)),
      subtitle_(new ClampedLabel(2, this)), progress_(new FlowProgress(this)), fraction_(new QLabel(this)),
      line_(new QWidget(this)), scroll_(frame.scrollController), footer_(frame.footer)
{
    setObjectName(u"flowPanelShell"_s);
    // Keeps Qt from drawing a style sheet background over the whole rectangle; paintEvent() fills
    // the rounded outline itself.
    setAttribute(Qt::WA_StyledBackground, false);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    auto* header = new QWidget(this);
    header->setObjectName(u"flowHeader"_s);
    auto* h = new QVBoxLayout(header);
    h->setContentsMargins(FlowStyle::kHeaderMargins);
    h->setSpacing(6);
    auto* row = new QHBoxLayout;
    row->setSpacing(6);
    row->addWidget(back_);
    stepLabel_->setObjectName(u"flowStepLabel"_s);
    stepLabel_->setFont(ScriptText::spaced(FlowStyle::font(FlowStyle::kStepLabel, QFont::Bold), FlowStyle::kStepLabelSpacing, frame.stepLabel));
    stepLabel_->setFullText(ScriptText::capitals(frame.stepLabel));
    stepLabel_->setVisible(!frame.stepLabel.isEmpty());
    row->addWidget(stepLabel_, 1);
    // Stands in for the hidden step label, so the action and the close button stay at the far end
    // of the row.
    if (frame.stepLabel.isEmpty()) row->addStretch(1);
    if (frame.action) row->addWidget(frame.action);
    back_->setToolTip(orvo::tr(u"Back"_s));
    close_->setToolTip(orvo::tr(u"Close"_s));
    row->addWidget(close_);
    h->addLayout(row);

    title_->setObjectName(u"flowTitle"_s);
    title_->setTextFont(FlowStyle::displayFont(FlowStyle::kTitle, QFont::Bold));
    title_->setText(frame.title);
    // The panel's dialog is named by the step's title (the step line above it only counts).
    setWindowTitle(frame.title);
    h->addWidget(title_);
    subtitle_->setObjectName(u"flowSubtitle"_s);
    subtitle_->setTextFont(FlowStyle::font(FlowStyle::kSubtitle));
    subtitle_->setText(frame.subtitle);
    subtitle_->setVisible(!frame.subtitle.isEmpty());
    h->addWidget(subtitle_);
    auto* progressRow = new QHBoxLayout;
    progressRow->setContentsMargins(0, 6, 0, 0);
    progressRow->setSpacing(10);
    // The first call on a new bar, so the segments appear at once without a fade.
    progress_->setStep(frame.stepNumber, frame.totalSteps);
    progressRow->addWidget(progress_, 1, Qt::AlignVCenter);
    fraction_->setObjectName(u"flowFraction"_s);
    fraction_->setFont(FlowStyle::font(FlowStyle::kFraction, QFont::Bold));
    fraction_->setText(trArgs(u"%s / %s"_s, {frame.stepNumber, frame.totalSteps}));
    progressRow->addWidget(fraction_);
    h->addLayout(progressRow);
    layout->addWidget(header);

    line_->setObjectName(u"flowHeaderLine"_s);
    line_->setFixedHeight(1);
    line_->setAutoFillBackground(true);
    layout->addWidget(line_);

    // The step may bring its own scroll area, for instance to control the scroll position;
    // otherwise the shell makes one.
    if (!scroll_) scroll_ = new FittingScrollArea(this);
    scroll_->setParent(this);
    // Needed because setParent() hides a widget, even one that was visible before.
    scroll_->show();
    scroll_->setObjectName(u"flowContent"_s);
    // The scroll area takes ownership of this widget and deletes any widget it held before.
    auto* content = new QWidget;
    content->setObjectName(u"flowBody"_s);
    auto* c = new QVBoxLayout(content);
    c->setContentsMargins(FlowStyle::kContentMargins);
    // The body goes in once its column is in place: every move of a tree to a new parent styles
    // all of it again.
    scroll_->setWidget(content);
    if (frame.body) c->addWidget(frame.body);
    // The frame's background shows through the content (a scroll area makes its widget paint a
    // background of its own).
    content->setAutoFillBackground(false);
    // The content follows the viewport's width, so the body wraps rather than scrolls sideways,
    // and only extra height scrolls.
    scroll_->setWidgetResizable(true);
    scroll_->setFrameShape(QFrame::NoFrame);
    scroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll_->viewport()->setAutoFillBackground(false);
    // The only item with a stretch: spare height goes to the body, while header and footer keep
    // theirs.
    layout->addWidget(scroll_, 1);

    if (footer_) {
        footer_->setParent(this);
        layout->addWidget(footer_);
    }

    // The handler is copied into the lambda because the frame is gone once the constructor
    // returns. An empty one leaves the button without effect.
    connect(back_, &QToolButton::clicked, this, [onBack = frame.onBack] {
        if (onBack) onBack();
    });
    connect(close_, &QToolButton::clicked, this, [this] { closePanel(this); });
    // Runs last, as it touches the header widgets and the line built above.
    applyColors();
}

QString FlowPanelShell::title() const
{
    return title_->text();
}

QString FlowPanelShell::subtitle() const
{
    return subtitle_->isVisible() || !subtitle_->text().isEmpty() ? subtitle_->text() : QString();
}

QString FlowPanelShell::stepLabelText() const
{
    return stepLabel_->fullText();
}

QString FlowPanelShell::fractionText() const
{
    return fraction_->text();
}

int FlowPanelShell::heightForWidth(int width) const
{
    // The layout's margins are part of this height, so a bottom sheet's strip for the drag handle
    // counts once showEvent() has added it.
    return layout()->totalHeightForWidth(width);
}

QSize FlowPanelShell::sizeHint() const
{
    // The height depends on how the texts wrap, so the hint fixes a width first and asks for the
    // height that goes with it.
    const int w = 560;
    return {w, heightForWidth(w)};
}

void FlowPanelShell::applyColors()
{
    // Set while colours are applied, so style and palette changes that this causes do not lead
    // changeEvent() back here.
    applying_ = true;
    const QColor strong = FlowStyle::strongText();
    // Icons are made in a fixed colour, so they have to be made again when the theme changes.
    back_->setIcon(MaterialIcon::icon(u"arrow_back"_s, strong, 22));
    close_->setIcon(MaterialIcon::icon(u"close"_s, strong, 22));
    ShellStyle::setStyleSheet(stepLabel_, u"color: %1;"_s.arg(ShellStyle::css(FlowStyle::mutedText())));
    title_->setColor(strong);
    subtitle_->setColor(FlowStyle::mutedText());
    ShellStyle::setStyleSheet(fraction_, u"color: %1;"_s.arg(ShellStyle::css(strong)));
    QPalette linePalette = line_->palette();
    // The line has no paint code of its own: with auto fill on, Qt fills it with the Window role
    // of its palette.
    linePalette.setColor(QPalette::Window, FlowStyle::neutralBorder());
    line_->setPalette(linePalette);
    progress_->update();
    update();
    applying_ = false;
}

void FlowPanelShell::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // In a bottom sheet (a narrow window) the frame starts with a drag handle.
    const PanelRoute* route = PanelRoute::of(this);
    // Without a route the frame counts as a dialog. This is checked at every show, so the same
    // shell can appear in the other form later.
    const bool sheet = route && route->form() == PanelRoute::Form::BottomSheet;
    if (sheet == sheet_) return;
    sheet_ = sheet;
    // The handle is painted from y = 8, so this leaves 4 px below it: a handle 4 px high ends at
    // 12 and the header starts at 16.
    layout()->setContentsMargins(0, sheet_ ? 12 + FlowStyle::kDragHandleHeight : 0, 0, 0);
    update();
}

void FlowPanelShell::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (!applying_ && (event->type() == QEvent::StyleChange || event->type() == QEvent::PaletteChange)) applyColors();
}

QPainterPath FlowPanelShell::outline() const
{
    QPainterPath path;
    if (sheet_) {
        // Only the top corners are round, as the sheet's lower edge stays straight. With a radius
        // of 24 the left side goes up to (0, 24) and curves to (24, 0), pulled towards the corner
        // at (0, 0).
        const qreal r = FlowStyle::kRadius;
        path.moveTo(0, height());
        path.lineTo(0, r);
        path.quadTo(0, 0, r, 0);
        path.lineTo(width() - r, 0);
        path.quadTo(width(), 0, width(), r);
        path.lineTo(width(), height());
        path.closeSubpath();
    } else {
        // The dialog's rounded corners.
        path.addRoundedRect(QRectF(rect()), FlowStyle::kRadius, FlowStyle::kRadius);
    }
    return path;
}

void FlowPanelShell::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // Only the outline is filled; the corners outside it are left unpainted.
    p.fillPath(outline(), FlowStyle::background());
    if (sheet_) {
        p.setPen(Qt::NoPen);
        p.setBrush(ShellStyle::withAlpha(FlowStyle::mutedText(), 0.5));
        const QRectF r((width() - FlowStyle::kDragHandleWidth) / 2.0, 8, FlowStyle::kDragHandleWidth,
                       FlowStyle::kDragHandleHeight);
        p.drawRoundedRect(r, 2, 2);
    }
}

// ---- FlowCard -----------------------------------------------------------------------------------

FlowCard::FlowCard(QWidget* child, const QMargins& inner, const QMargins& outer, QWidget* parent)
    : QWidget(parent), outer_(outer)
{
    setObjectName(u"flowCard"_s);
    auto* layout = new QVBoxLayout(this);
    // The child has to clear both margins, while paintEvent() draws the box inside the outer one
    // only: with 10 px outer and 14 px inner, the border is at 10 and the child starts at 24.
    layout->setContentsMargins(outer + inner);
    if (child) layout->addWidget(child);
}

void FlowCard::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(FlowStyle::neutralBorder(), 1));
    p.setBrush(FlowStyle::cardFill());
    // The half pixel keeps the 1 px border sharp and inside the card's rectangle.
    const QRectF box = QRectF(rect().marginsRemoved(outer_)).adjusted(0.5, 0.5, -0.5, -0.5);
    p.drawRoundedRect(box, FlowStyle::kCardRadius, FlowStyle::kCardRadius);
}

// ---- fields -------------------------------------------------------------------------------------

void decorateFlowField(QLineEdit* field, const QString& label, bool dark)
{
    // The colours come from the theme asked for by the caller, not from the current one, and are
    // fixed into the field. After a theme change the function has to be called again.
    const ThemeTokens& t = ThemeProvider::tokensOf(dark);
    field->setPlaceholderText(label);
    // The placeholder disappears once there is text, so the label is also kept as the accessible
    // name.
    field->setAccessibleName(label);
    QPalette palette = field->palette();
    palette.setColor(QPalette::PlaceholderText, t.textMuted);
    field->setPalette(palette);
    field->setFont(FlowStyle::font(FlowStyle::kFieldLabel));
    // Focus changes only the border's colour; its width stays at 1 px, so the text does not shift.
    field->setStyleSheet(u"QLineEdit { background: transparent; color: %1; border: 1px solid %2; border-radius: %3px;"
                         " padding: 6px 10px; }"
                         "QLineEdit:focus { border: 1px solid %4; }"_s.arg(ShellStyle::css(t.onSurface), ShellStyle::css(t.separator),
                                                                           QString::number(FlowStyle::kFieldRadius),
                                                                           ShellStyle::css(t.selected)));
}

}  // namespace orvo
