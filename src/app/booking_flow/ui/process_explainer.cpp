/*
 * Draws a collapsible box with a clickable header over a body of numbered steps and one row per
 * approval area. Two values hold its state: open_ is the state aimed at, and shown_ is the share
 * of the body's height on view, which trails behind it during the animation. A toggle drives
 * shown_ towards open_, and each change goes through applyOpen(), which caps the body's height and
 * asks the parent layout to measure again. Theme and language changes throw the child widgets away
 * and build them anew from the same state, so both values outlive a rebuild.
 */
#include "booking_flow/ui/process_explainer.h"

#include "booking_flow/ui/flow_style.h"
#include "booking_flow/ui/tap_target.h"
#include "core/l10n/l10n.h"
#include "core/l10n/local_format.h"
#include "core/motion.h"
#include "ui/material_icon.h"
#include "ui/script_text.h"
#include "ui/theme_follower.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QVariantAnimation>
#include <QVBoxLayout>

namespace orvo {

using namespace Qt::StringLiterals;
using namespace areas;

namespace {

constexpr int kExplainerRadius = 14;
constexpr int kBadge = 26;

// Wrapping makes the label's height depend on its width, which is why the whole box is measured by
// heightForWidth(). The transparent background lets the tint of a marked area row show through.
QLabel* text(const QString& s, TypeSize size, QFont::Weight weight, const QColor& color, QWidget* parent)
{
    auto* l = new QLabel(s, parent);
    l->setWordWrap(true);
    l->setFont(FlowStyle::font(size, weight));
    l->setStyleSheet(u"color: %1; background: transparent;"_s.arg(ShellStyle::css(color)));
    return l;
}

QString duties(ApprovalArea area)
{
    switch (area) {
    case ApprovalArea::business: return orvo::tr(u"Problem statement, engagement validation and outcomes."_s);
    case ApprovalArea::marketing: return orvo::tr(u"Spaces, hospitality, logistics, materials and funding."_s);
    case ApprovalArea::techDesign: return orvo::tr(u"Experiences to build: prototypes, immersive, video, demos."_s);
    }
    // Reached only by a value outside the enumerators; the row then gets an empty duties line.
    return {};
}

// A numbered step: the badge, and a line down to the next badge (none after the last).
class StepBadge : public QWidget {
public:
    StepBadge(int number, bool last, QWidget* parent) : QWidget(parent), number_(number), last_(last)
    {
        setFixedWidth(kBadge);
        // Expanding vertically stretches the badge to the height of its row, so the line below the
        // circle can reach the next badge.
        setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
        setMinimumHeight(kBadge);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const QColor green = FlowStyle::green();
        if (!last_) {
            p.setPen(QPen(ShellStyle::withAlpha(green, 0.35), 1.5));
            // Starts 2 px under the circle and runs to the widget's bottom edge. In a row 60 px
            // tall it goes from y 28 to y 60, where the next row and its badge begin.
            p.drawLine(QPointF(width() / 2.0, kBadge + 2), QPointF(width() / 2.0, height()));
        }
        p.setPen(Qt::NoPen);
        p.setBrush(ShellStyle::withAlpha(green, 0.15));
        p.drawEllipse(QRectF(0, 0, kBadge, kBadge));
        p.setPen(green);
        p.setFont(FlowStyle::font(TypeSize::label, QFont::Bold));
        p.drawText(QRectF(0, 0, kBadge, kBadge), Qt::AlignCenter, LocalFormat::number(number_));
    }

private:
    int number_;
    bool last_;
};

}  // namespace

ProcessExplainer::ProcessExplainer(std::optional<ApprovalArea> viewerArea, bool startOpen, QWidget* parent)
    : QWidget(parent), area_(viewerArea), open_(startOpen), shown_(startOpen ? 1.0 : 0.0), animation_(new QVariantAnimation(this))
{
    setObjectName(u"processExplainer"_s);
    // Tells parent layouts to ask heightForWidth(); with a fixed hint, wrapped texts would be cut
    // off or leave a gap when the width changes.
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    animation_->setEasingCurve(QEasingCurve::OutCubic);
    // The lambda reaches the widgets through the members, so this connection goes on working after
    // rebuild() has replaced them.
    connect(animation_, &QVariantAnimation::valueChanged, this, [this](const QVariant& v) {
        shown_ = v.toDouble();
        applyOpen();
    });
    // When shutting, the body is hidden only here; hiding it at the start of the animation would
    // make it vanish at once.
    connect(animation_, &QVariantAnimation::finished, this, [this] {
        body_->setVisible(open_);
        applyOpen();
    });
    build();
    // Its texts and tiles carry the theme's colours: built anew when it changes.
    followThemeChanges(this, [this] { rebuild(); });
}

void ProcessExplainer::build()
{
    auto* column = new QVBoxLayout(this);
    // Leaves 1 px on each side for the border drawn in paintEvent(). The "width - 2" and "+ 2" in
    // the height calculations count on this margin.
    column->setContentsMargins(1, 1, 1, 1);
    column->setSpacing(0);
    header_ = new QWidget(this);
    header_->setObjectName(u"explainerHeader"_s);
    header_->setCursor(Qt::PointingHandCursor);
    header_->setFocusPolicy(Qt::StrongFocus);
    header_->installEventFilter(this);
    auto* headerRow = new QHBoxLayout(header_);
    headerRow->setContentsMargins(14, 12, 14, 12);
    auto* help = new QLabel(header_);
    help->setPixmap(MaterialIcon::pixmap(u"help_outline"_s, FlowStyle::green(), 20, devicePixelRatioF()));
    headerRow->addWidget(help);
    auto* title = text(orvo::tr(u"How a request becomes an event"_s), TypeSize::body, QFont::Bold, FlowStyle::strongText(), header_);
    title->setObjectName(u"explainerTitle"_s);
    headerRow->addWidget(title, 1);
    chevron_ = new QLabel(header_);
    chevron_->setObjectName(u"explainerChevron"_s);
    headerRow->addWidget(chevron_);
    header_->setAccessibleName(title->text());
    column->addWidget(header_);

    body_ = new QWidget(this);
    body_->setObjectName(u"explainerBody"_s);
    auto* body = new QVBoxLayout(body_);
    body->setContentsMargins(14, 0, 14, 14);
    body->setSpacing(10);
    auto* divider = new QWidget(body_);
    divider->setFixedHeight(1);
    divider->setStyleSheet(u"background: %1;"_s.arg(ShellStyle::css(FlowStyle::neutralBorder())));
    body->addWidget(divider);
    const QList<QPair<QString, QString>> steps{
        {orvo::tr(u"Someone requests"_s), orvo::tr(u"A client partner books a date and says what they need from each pole."_s)},
        {orvo::tr(u"Each pole reviews its own part"_s),
         orvo::tr(u"You see only what belongs to your area, and you can ask the requester for anything missing."_s)},
        {orvo::tr(u"One person per pole signs off"_s),
         orvo::tr(u"Any single person holding the area can sign. Three signatures are needed — one per pole."_s)},
        {orvo::tr(u"The date is confirmed"_s),
         orvo::tr(u"With every pole signed off, the booking is approved and the days are blocked on the calendar."_s)},
    };
    auto* stepsBox = new QVBoxLayout;
    stepsBox->setSpacing(0);
    for (int i = 0; i < steps.size(); ++i) {
        auto* row = new QHBoxLayout;
        row->setSpacing(12);
        row->addWidget(new StepBadge(i + 1, i == steps.size() - 1, body_));
        auto* texts = new QVBoxLayout;
        // The gap between steps is a margin inside the row and not spacing between rows, because
        // spacing would break the badge's line. The last step needs no gap.
        texts->setContentsMargins(0, 2, 0, i == steps.size() - 1 ? 0 : 12);
        texts->setSpacing(2);
        texts->addWidget(text(steps[i].first, TypeSize::label, QFont::DemiBold, FlowStyle::strongText(), body_));
        texts->addWidget(text(steps[i].second, TypeSize::caption, QFont::Normal, FlowStyle::mutedText(), body_));
        row->addLayout(texts, 1);
        stepsBox->addLayout(row);
    }
    body->addLayout(stepsBox);
    const QString whoText = orvo::tr(u"Who does what"_s);
    auto* who = text(ScriptText::capitals(whoText), TypeSize::caption, QFont::Bold, FlowStyle::mutedText(), body_);
    who->setFont(ScriptText::spaced(who->font(), 1.2, whoText));
    body->addWidget(who);
    const QColor green = FlowStyle::green();
    for (ApprovalArea area : requiredAreas()) {
        // Without a viewer area the optional equals none of the areas, so no row is marked.
        const bool mine = area_ == area;
        auto* row = new QWidget(body_);
        row->setObjectName(u"explainerArea-"_s + areaWireName(area));
        row->setProperty("marked", mine);
        row->setAttribute(Qt::WA_StyledBackground);
        // The selector names the row itself, so the border does not pass on to the labels inside
        // it.
        row->setStyleSheet(u"#%1 { border: 1px solid %2; border-radius: 10px; background: %3; }"_s.arg(
            row->objectName(), ShellStyle::css(mine ? green : FlowStyle::neutralBorder()),
            mine ? ShellStyle::css(ShellStyle::withAlpha(green, 0.08)) : u"transparent"_s));
        auto* line = new QHBoxLayout(row);
        line->setContentsMargins(10, 8, 10, 8);
        line->setSpacing(10);
        auto* icon = new QLabel(row);
        icon->setPixmap(MaterialIcon::pixmap(areaIcon(area), mine ? green : FlowStyle::mutedText(), 20, devicePixelRatioF()));
        line->addWidget(icon, 0, Qt::AlignTop);
        auto* texts = new QVBoxLayout;
        texts->setSpacing(2);
        auto* nameRow = new QHBoxLayout;
        nameRow->setSpacing(6);
        nameRow->addWidget(text(areaLabel(area), TypeSize::label, QFont::Bold, FlowStyle::strongText(), row));
        if (mine) {
            auto* you = text(orvo::tr(u"you"_s), TypeSize::caption, QFont::Bold, green, row);
            you->setObjectName(u"explainerYou"_s);
            nameRow->addWidget(you);
        }
        nameRow->addStretch(1);
        texts->addLayout(nameRow);
        texts->addWidget(text(duties(area), TypeSize::caption, QFont::Normal, FlowStyle::mutedText(), row));
        line->addLayout(texts, 1);
        body->addWidget(row);
        rows_ << row;
    }
    body->addWidget(text(orvo::tr(u"Feedback after the event goes to each pole separately — each team hears about its own part of the day."_s),
                         TypeSize::caption, QFont::Normal, FlowStyle::mutedText(), body_));
    column->addWidget(body_);
    body_->setVisible(open_);
    applyOpen();
}

// Turns the target state round and animates from wherever the body stands. A click while it is
// opening at 0.4 shuts it from 0.4 without a jump, still over the full duration.
void ProcessExplainer::toggle()
{
    open_ = !open_;
    animation_->stop();
    const int ms = Motion::duration(kToggleMs);
    // Shown before the animation in both directions: an opening body has to be seen growing, a
    // closing one shrinking.
    body_->setVisible(true);
    // Without a positive duration the end state is set directly, doing here what the animation's
    // signals would have done.
    if (ms <= 0) {
        shown_ = open_ ? 1.0 : 0.0;
        body_->setVisible(open_);
        applyOpen();
        return;
    }
    animation_->setDuration(ms);
    animation_->setStartValue(shown_);
    animation_->setEndValue(open_ ? 1.0 : 0.0);
    animation_->start();
}

// Brings the widgets in line with open_ and shown_. The chevron follows open_ and so flips as soon
// as a toggle starts, while the height follows shown_.
void ProcessExplainer::applyOpen()
{
    chevron_->setPixmap(MaterialIcon::pixmap(open_ ? u"expand_less"_s : u"expand_more"_s, FlowStyle::mutedText(), 22, devicePixelRatioF()));
    chevron_->setProperty("pointsUp", open_);
    // The floor of 200 keeps the texts from being measured in a sliver while the box has no real
    // width yet: 480 gives 478, 100 gives 200.
    const int full = body_->layout()->totalHeightForWidth(qMax(width() - 2, 200));
    // A body 300 px tall with shown_ at 0.5 is capped at 150 px.
    body_->setMaximumHeight(int(full * shown_));
    updateGeometry();
    update();
}

// Scales the body by shown_ as applyOpen() does, so the parent's space grows and shrinks with the
// animation. A 44 px header and a 300 px body at 0.5 give 44 + 150 + 2 = 196.
int ProcessExplainer::heightForWidth(int width) const
{
    const int head = header_->layout()->totalHeightForWidth(width - 2);
    const int body = body_->isVisible() || shown_ > 0 ? int(body_->layout()->totalHeightForWidth(width - 2) * shown_) : 0;
    return head + body + 2;
}

QSize ProcessExplainer::sizeHint() const
{
    return {480, heightForWidth(480)};
}

void ProcessExplainer::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(FlowStyle::neutralBorder(), 1));
    p.setBrush(FlowStyle::background());
    // Inset by half a pixel so that the 1 px pen lies fully inside the widget.
    p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), kExplainerRadius, kExplainerRadius);
}

// Compares with the current header_, so an old header still waiting for deletion after a rebuild
// no longer toggles the box.
bool ProcessExplainer::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == header_ && handleTapTargetEvent(event, [this] { toggle(); })) return true;
    return QWidget::eventFilter(watched, event);
}

// Replaces all child widgets but keeps open_ and shown_, so what the user chose stays. build()
// appends to rows_, which is why the list is emptied first.
void ProcessExplainer::rebuild()
{
    // A change event can arrive before the first build(), when there is nothing to replace.
    if (!layout()) return;
    rows_.clear();
    const auto children = findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
    // Deletion waits for the event loop, as the call may come while one of these widgets is still
    // handling an event.
    for (QWidget* w : children) w->deleteLater();
    // Must go before build(): Qt does not install a second layout on a widget that still has one.
    delete layout();
    build();
}

void ProcessExplainer::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // Texts come again in the new language.
    if (event->type() == QEvent::LanguageChange) rebuild();
}

}  // namespace orvo
