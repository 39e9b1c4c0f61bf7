/*
 * Runs a short questionnaire about a client, one question card at a time, then shows the scored
 * verdict and saves it. The state object holds the answers, the position and the scoring and
 * saving flags; showCurrent() and refreshChrome() redraw the card or result, bars, counter and
 * footer from it. A tap goes through pick(), a short wait and settle(), which shows what comes
 * next and starts score() when the state asks for it. Scoring and saving are coroutines that take
 * a ticket from the state first and check after each wait that the step still exists. Entries left
 * unfinished go to the owner when the surrounding panel closes.
 */
#include "booking_flow/ui/fit_assessment_step.h"

#include "booking_flow/booking_flow_api.h"
#include "booking_flow/booking_flow_writes.h"
#include "booking_flow/fit_questions.h"
#include "booking_flow/scene_motion.h"
#include "booking_flow/verticals.h"
#include "booking_flow/ui/fit_question_card.h"
#include "booking_flow/ui/fit_result_panel.h"
#include "booking_flow/ui/fit_result_reveal.h"
#include "booking_flow/ui/fit_step_parts.h"
#include "booking_flow/ui/flow_chip.h"
#include "booking_flow/ui/flow_panel_shell.h"
#include "booking_flow/ui/flow_style.h"
#include "core/api_service.h"
#include "core/error_message.h"
#include "core/fire_and_forget.h"
#include "core/l10n/l10n.h"
#include "core/motion.h"
#include "ui/adaptive_panel.h"
#include "ui/dialog_scroll_body.h"
#include "ui/flow_layout.h"
#include "ui/material_icon.h"
#include "ui/panel_route.h"
#include "ui/script_text.h"
#include "ui/spinner.h"
#include "ui/toast_notification.h"

#include <QEasingCurve>
#include <QEvent>
#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPropertyAnimation>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QVariantAnimation>
#include <QToolButton>
#include <QVBoxLayout>

namespace orvo {

using namespace Qt::StringLiterals;

namespace {
constexpr int kFitBarGap = 5;
constexpr int kResultScrollMs = 420;
// Share of the viewport height left free above the result after scrolling: a viewport 500 px high
// leaves 40 px.
constexpr double kResultTopShare = 0.08;
// Share of the new card's width that it slides in from: a card 500 px wide starts 25 px to the
// right of its place.
constexpr double kSwapSlideShare = 0.05;
// How far the scroll area (and its bar) keeps from the rounded surface's top, end and bottom.
constexpr int kScrollInset = 8;
}  // namespace

// ---- FitProgressBars ----------------------------------------------------------------------------

FitProgressBars::FitProgressBars(QWidget* parent) : QWidget(parent), animation_(new QVariantAnimation(this))
{
    setObjectName(u"fitProgress"_s);
    setFixedHeight(FlowStyle::kSegmentHeight);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    animation_->setStartValue(0.0);
    animation_->setEndValue(1.0);
    // change_ is the progress from the previous count to the current one; paintEvent() mixes the
    // colours with it.
    connect(animation_, &QVariantAnimation::valueChanged, this, [this](const QVariant& v) {
        change_ = v.toDouble();
        update();
    });
}

// Keeps the old count in from_ so that paintEvent() can fade just the bars whose state differs.
// The count may also fall, as after a restart, and those bars then fade from green back to idle.
void FitProgressBars::setAnswered(int count)
{
    // refreshChrome() calls this on many changes that leave the count alone; stopping here keeps a
    // running fade from starting over.
    if (count == answered_) return;
    from_ = answered_;
    answered_ = count;
    animation_->stop();
    // While the bars are hidden, or when the motion setting gives no duration, change_ goes
    // straight to 1 and the next paint shows the final colours.
    const int ms = isVisible() ? Motion::duration(kChangeMs) : 0;
    change_ = ms > 0 ? 0.0 : 1.0;
    if (ms > 0) {
        animation_->setDuration(ms);
        animation_->start();
    }
    update();
}

void FitProgressBars::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    const int n = FitQuestion::kCount;
    // The gaps lie between the bars, one fewer than the bars. With 5 bars in 420 px, 4 gaps take
    // 20 px, each bar is 80 px wide and they start 85 px apart.
    const double w = (width() - kFitBarGap * (n - 1)) / double(n);
    const QColor idle = FlowStyle::idleSegment(), green = FlowStyle::green();
    for (int i = 0; i < n; ++i) {
        // Going from 2 answers to 3, bars 0 and 1 have was and is both 1 and stay green, bar 2
        // goes from 0 to 1 along with change_, and the later ones stay idle.
        const double was = i < from_ ? 1.0 : 0.0, is = i < answered_ ? 1.0 : 0.0;
        const double t = was + (is - was) * change_;
        p.setBrush(QColor::fromRgbF(float(idle.redF() + (green.redF() - idle.redF()) * t),
                                    float(idle.greenF() + (green.greenF() - idle.greenF()) * t),
                                    float(idle.blueF() + (green.blueF() - idle.blueF()) * t),
                                    float(idle.alphaF() + (green.alphaF() - idle.alphaF()) * t)));
        p.drawRoundedRect(QRectF(i * (w + kFitBarGap), 0, w, height()), height() / 2.0, height() / 2.0);
    }
}

// ---- FitAssessmentStep --------------------------------------------------------------------------

FitAssessmentStep::FitAssessmentStep(StepInputs inputs, QScrollArea* scrollController, QWidget* parent)
    : QWidget(parent), inputs_(std::move(inputs)), scroll_(scrollController),
      state_(FitAssessmentState::fromPartial(inputs_.partialFit)), stepLabel_(new QLabel(this)), title_(new QLabel(this)),
      close_(new QToolButton(this)), subtitle_(new QLabel(this)), clientLabel_(new QLabel(this)),
      company_(new QLineEdit(this)), chipRow_(new QWidget(this)), bars_(new FitProgressBars(this)),
      counter_(new QLabel(this)), footer_(new QWidget(this)), back_(new QToolButton(footer_)), hint_(new QLabel(footer_)),
      spinner_(new Spinner(footer_, 16, 2.0, FlowStyle::green()))
{
    setObjectName(u"fitAssessmentStep"_s);
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    // The wrapped subtitle and the chip rows need more height when the width shrinks, so a parent
    // layout has to ask heightForWidth() instead of relying on one fixed height.
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    setAutoFillBackground(false);

    const ThemeTokens& t = FlowStyle::tokens();
    const auto color = [](QLabel* label, const QColor& c) { label->setStyleSheet(u"color: %1;"_s.arg(ShellStyle::css(c))); };

    stepLabel_->setObjectName(u"fitStepLabel"_s);
    stepLabel_->setFont(ScriptText::spaced(FlowStyle::font(FlowStyle::kStepLabel, QFont::Bold), FlowStyle::kStepLabelSpacing, inputs_.stepLabel));
    color(stepLabel_, FlowStyle::mutedText());
    stepLabel_->setVisible(!inputs_.stepLabel.isEmpty());

    // The product's own name: shown as it is.
    title_->setObjectName(u"fitTitle"_s);
    title_->setText(u"Orvo Fit Assessment"_s);
    title_->setFont(FlowStyle::displayFont(FlowStyle::kTitle));
    color(title_, FlowStyle::strongText());
    close_->setObjectName(u"fitClose"_s);
    close_->setAutoRaise(true);
    close_->setCursor(Qt::PointingHandCursor);
    close_->setIcon(MaterialIcon::icon(u"close"_s, FlowStyle::strongText(), 22));
    connect(close_, &QToolButton::clicked, this, [this] { closePanel(this); });

    subtitle_->setObjectName(u"fitSubtitle"_s);
    subtitle_->setWordWrap(true);
    subtitle_->setFont(FlowStyle::font(FlowStyle::kSubtitle));
    color(subtitle_, FlowStyle::mutedText());

    clientLabel_->setFont(FlowStyle::font(TypeSize::label, QFont::DemiBold));
    color(clientLabel_, FlowStyle::strongText());
    company_->setObjectName(u"fitCompany"_s);
    company_->setText(state_.company());
    // Connected after the initial setText(), so filling the field from the state does not write
    // back into it.
    connect(company_, &QLineEdit::textChanged, this, [this](const QString& text) { state_.setCompany(text); });

    chipRow_->setObjectName(u"fitVerticals"_s);
    auto* chipLayout = new FlowLayout(chipRow_, 8, 8);
    chipLayout->setContentsMargins(0, 0, 0, 0);
    // chips_ is filled in the order of verticalRows(). The click handler below and retranslate()
    // both match chip and row by position, so the two lists must stay in step.
    for (const VerticalRow& row : verticalRows()) {
        auto* chip = new FlowChip(row.label(), QString(), FlowChip::Look::tinted, chipRow_);
        chip->setObjectName(u"fitVertical-"_s + row.key);
        // The key is copied into the handler. Every chip is then marked again from the state,
        // because one click can change two of them: the one picked now and the one picked before.
        connect(chip, &QAbstractButton::clicked, this, [this, key = row.key] {
            state_.toggleVertical(key);
            const QList<VerticalRow>& rows = verticalRows();
            for (int i = 0; i < chips_.size(); ++i) {
                chips_[i]->setPicked(rows[i].key == state_.vertical());
                chips_[i]->updateGeometry();
            }
            // The chip row's cached arrangement is dropped, so that a chip whose size changed with
            // its mark can move to another line.
            chipRow_->layout()->invalidate();
        });
        chip->setPicked(row.key == state_.vertical());
        chipLayout->addWidget(chip);
        chips_ << chip;
    }

    counter_->setObjectName(u"fitCounter"_s);
    counter_->setFont(FlowStyle::font(FlowStyle::kFraction, QFont::DemiBold));
    color(counter_, FlowStyle::mutedText());

    back_->setObjectName(u"fitBack"_s);
    back_->setAutoRaise(true);
    back_->setCursor(Qt::PointingHandCursor);
    back_->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    back_->setIcon(MaterialIcon::icon(u"arrow_back"_s, FlowStyle::strongText(), 18));
    back_->setFont(FlowStyle::font(TypeSize::label, QFont::DemiBold));
    back_->setStyleSheet(u"QToolButton { color: %1; } QToolButton:disabled { color: %2; }"_s.arg(
        ShellStyle::css(FlowStyle::strongText()), ShellStyle::css(t.textFaint)));
    connect(back_, &QToolButton::clicked, this, [this] { previous(); });
    hint_->setObjectName(u"fitFooterHint"_s);
    hint_->setFont(FlowStyle::font(FlowStyle::kHint));
    color(hint_, FlowStyle::mutedText());
    spinner_->hide();
    auto* footerRow = new QHBoxLayout(footer_);
    // The outer frame already keeps kScrollInset (8) free at the end and the bottom, so the footer
    // adds 24 - 8 = 16 there and its content still ends 24 px from the surface's edge.
    footerRow->setContentsMargins(24, 10, 24 - kScrollInset, 24 - kScrollInset);
    footerRow->addWidget(back_);
    footerRow->addStretch(1);
    footerRow->addWidget(spinner_);
    footerRow->addWidget(hint_);

    // The questions scroll inside the step's rounded surface (its scroll bar too); the footer stays
    // below them.
    body_ = new QWidget;
    body_->setObjectName(u"fitBody"_s);
    auto* column = new QVBoxLayout(body_);
    // Same sum as in the footer: 12 px here plus the frame's 8 give 20 px at the top, and 16 plus
    // 8 give 24 at the end. The bottom has no margin because the footer follows.
    column->setContentsMargins(24, 20 - kScrollInset, 24 - kScrollInset, 0);
    column->setSpacing(0);
    column->addWidget(stepLabel_);
    auto* titleRow = new QHBoxLayout;
    titleRow->addWidget(title_, 1);
    titleRow->addWidget(close_, 0, Qt::AlignTop);
    column->addLayout(titleRow);
    column->addSpacing(4);
    column->addWidget(subtitle_);
    column->addSpacing(18);
    column->addWidget(clientLabel_);
    column->addSpacing(8);
    column->addWidget(company_);
    column->addSpacing(10);
    column->addWidget(chipRow_);
    column->addSpacing(20);
    auto* progressRow = new QHBoxLayout;
    progressRow->setSpacing(12);
    progressRow->addWidget(bars_, 1, Qt::AlignVCenter);
    progressRow->addWidget(counter_);
    column->addLayout(progressRow);
    column->addSpacing(14);
    // The slot for the question card or the result panel. It is empty until showCurrent() fills
    // it, and everything above it stays in place from one question to the next.
    content_ = new QVBoxLayout;
    content_->setSpacing(0);
    column->addLayout(content_);
    column->addSpacing(14);

    // The owner may hand in its own scroll area; either way it becomes a child of the step and is
    // deleted with it.
    if (!scroll_) scroll_ = new FittingScrollArea(this);
    scroll_->setParent(this);
    scroll_->setObjectName(u"fitScroll"_s);
    scroll_->setWidgetResizable(true);
    scroll_->setFrameShape(QFrame::NoFrame);
    scroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll_->viewport()->setAutoFillBackground(false);
    scroll_->setWidget(body_);
    // setWidget() switches the body's background fill on, so switching it off has to come after
    // that call.
    body_->setAutoFillBackground(false);  // the step's surface shows through
    // setParent() hides a widget that changes its parent, so an area handed in must be shown
    // again.
    scroll_->show();
    auto* frame = new QVBoxLayout(this);
    frame->setContentsMargins(0, kScrollInset, kScrollInset, kScrollInset);
    frame->setSpacing(0);
    frame->addWidget(scroll_, 1);
    frame->addWidget(footer_);

    // The fixed texts come first, then the first card. No card exists yet at this point, so
    // showCurrent() plays no swap.
    retranslate();
    showCurrent();
}

QString FitAssessmentStep::footerText() const
{
    return hint_->text();
}

QString FitAssessmentStep::counterText() const
{
    return counter_->text();
}

// Sets the texts that do not depend on the current question. Those in the footer, the counter and
// the card come from showCurrent(), which is why both callers run it right afterwards.
void FitAssessmentStep::retranslate()
{
    stepLabel_->setText(ScriptText::capitals(inputs_.stepLabel));
    close_->setToolTip(orvo::tr(u"Close"_s));
    close_->setAccessibleName(orvo::tr(u"Close"_s));
    subtitle_->setText(orvo::tr(u"Five questions before picking a date. The goal is not to approve or reject the Client \u2014 it is to choose the right entry speed."_s));
    clientLabel_->setText(orvo::tr(u"Customer assessed"_s));
    decorateFlowField(company_, orvo::tr(u"Company name"_s), FlowStyle::tokens().dark);
    const QList<VerticalRow>& rows = verticalRows();
    for (int i = 0; i < chips_.size() && i < rows.size(); ++i) chips_[i]->setLabel(rows[i].label());
    chipRow_->updateGeometry();
}

// Replaces the shown card or result with a new one built from the state. At most one of card_ and
// panel_ is set at a time; the one that leaves is hidden now and deleted later.
void FitAssessmentStep::showCurrent()
{
    // Jumping to the end runs the swap's finished handler, which removes its picture, the fade and
    // the offset. Otherwise the picture taken below could show a half-faded card out of its place.
    if (swap_) swap_->setCurrentTime(swap_->duration());  // a swap still running ends first
    QWidget* old = card_ ? static_cast<QWidget*>(card_) : panel_;
    // The verdict's reveal is the way into the result: the last question leaves at once, so that
    // no picture of it lingers over the result's header.
    const bool animate = old && old->isVisible() && Motion::enabled() && !state_.result();
    // Picture and position are taken while the old widget is still visible and laid out; after the
    // loop below it is hidden and awaiting deletion.
    const QPixmap picture = animate ? old->grab() : QPixmap();
    const QRect oldRect = old ? old->geometry() : QRect();
    // Out of sight at once: a widget waiting for its deletion still paints where it was.
    for (QWidget* leaving : {static_cast<QWidget*>(card_), static_cast<QWidget*>(panel_)}) {
        if (!leaving) continue;
        leaving->hide();
        // Deletion waits for the event loop because this can run inside a callback of the very
        // widget that leaves, as when the result panel calls restart().
        leaving->deleteLater();
    }
    card_ = nullptr;
    panel_ = nullptr;
    if (const std::optional<QJsonObject>& result = state_.result()) {
        panel_ = new FitResultPanel(
            FitPreview::fromJson(*result), [this] { fireAndForget(save(), u"fit assessment"_s); },
            [this] { restart(); }, this);
        // A language change rebuilds the panel even during a save, so the new one has to take over
        // the saving state.
        panel_->setSaving(state_.saving());
        content_->addWidget(panel_);
    } else {
        // The card gets the answer already held for this question, so going back shows the earlier
        // choice.
        card_ = new FitQuestionCard(state_.index(), state_.answerOf(state_.index()), [this](int v) { pick(v); }, this);
        // Adding the card to this nested layout moves it from the step into body_, so it scrolls
        // with the rest and its geometry is in body_ coordinates, as playSwap() expects.
        content_->addWidget(card_);
    }
    refreshChrome();
    updateGeometry();
    if (animate) playSwap(picture, oldRect, card_ ? static_cast<QWidget*>(card_) : panel_);
}

// Fades a still picture of the old card out over its former place while the real new card fades
// and slides in. The old widget itself takes no part, so it can be deleted meanwhile.
void FitAssessmentStep::playSwap(const QPixmap& old, const QRect& oldRect, QWidget* next)
{
    // The picture scrolls with the content and is clipped with it.
    auto* ghost = new QLabel(body_);
    // Clicks go through the picture to the new card beneath it.
    ghost->setAttribute(Qt::WA_TransparentForMouseEvents);
    ghost->setPixmap(old);
    ghost->setGeometry(oldRect);
    auto* ghostFade = new QGraphicsOpacityEffect(ghost);
    ghost->setGraphicsEffect(ghostFade);
    ghost->show();
    ghost->raise();
    auto* fade = new QGraphicsOpacityEffect(next);
    fade->setOpacity(0.0);
    next->setGraphicsEffect(fade);
    // The new card has been added but not yet placed. Laying out now makes pos() its final
    // position, which the slide starts from and returns to.
    body_->layout()->activate();
    const QPoint home = next->pos();
    const double slide = next->width() * kSwapSlideShare;
    QPointer<QWidget> guard(next);
    auto* animation = new QVariantAnimation(this);
    animation->setDuration(kTransitionMs);
    animation->setStartValue(0.0);
    animation->setEndValue(1.0);
    // The ghost is the receiver, so these updates end with it. The new card owns its fade effect,
    // so the effect may be touched just while guard still holds the card.
    connect(animation, &QVariantAnimation::valueChanged, ghost, [ghostFade, fade, guard, home, slide](const QVariant& v) {
        const double t = v.toDouble();
        ghostFade->setOpacity(1.0 - scene::easeInCubic(t));
        if (!guard) return;
        const double in = scene::easeOutCubic(t);
        fade->setOpacity(in);
        // For a card 500 px wide slide is 25: it stands 25 px to the right at the start, 5 px when
        // in has reached 0.8, and at home when in is 1.
        guard->move(home.x() + qRound(slide * (1.0 - in)), home.y());
    });
    connect(animation, &QVariantAnimation::finished, this, [this, ghost, guard, home] {
        ghost->deleteLater();
        if (guard) {
            // Clearing the effect also deletes it, and the card paints directly again.
            guard->setGraphicsEffect(nullptr);
            guard->move(home);
        }
        body_->layout()->invalidate();
    });
    swap_ = animation;
    animation->start(QAbstractAnimation::DeleteWhenStopped);
}

// Brings the bars, counter and footer in line with the state. It must run after each state change
// that leaves the card in place; showCurrent() calls it itself.
void FitAssessmentStep::refreshChrome()
{
    bars_->setAnswered(state_.answeredCount());
    // The counter gives the position and the bars give the number of answers, so the two can
    // differ after going back. Index 0 of 5 reads "1 / 5".
    counter_->setText(trArgs(u"%s / %s"_s, {state_.index() + 1, FitQuestion::kCount}));
    footer_->setVisible(!state_.result());
    // On the first question the button leaves the step through onBack, on later ones it goes back
    // one question, and its label says which.
    back_->setText(state_.index() == 0 ? orvo::tr(u"Back"_s) : orvo::tr(u"Previous"_s));
    back_->setEnabled(!state_.locked());
    spinner_->setVisible(state_.scoring());
    hint_->setText(state_.scoring() ? orvo::tr(u"Scoring\u2026"_s) : orvo::tr(u"Pick one to continue"_s));
}

// Records the choice and marks it on the current card, then waits kTransitionMs so that the mark
// can be seen before settle() moves on. If the state refuses the answer, nothing changes.
void FitAssessmentStep::pick(int value)
{
    if (!state_.answer(value)) return;
    if (card_)
        for (FitOptionRow* option : card_->options()) option->setAnswered(option->value() == value);
    refreshChrome();
    // With the step as context, the timer is dropped if the step is destroyed during the wait.
    QTimer::singleShot(kTransitionMs, this, [this] { settle(); });
}

void FitAssessmentStep::settle()
{
    const FitAssessmentState::Settle next = state_.settle();
    showCurrent();
    // Scoring starts after the redraw, as score() changes the footer straight away, before its
    // first wait.
    if (next == FitAssessmentState::Settle::score) fireAndForget(score(), u"fit assessment"_s);
}

// Goes back one question. When the state reports that there is none before this one, the owner's
// onBack takes over.
void FitAssessmentStep::previous()
{
    if (state_.locked()) return;
    if (state_.previous()) {
        showCurrent();
        return;
    }
    if (inputs_.onBack) inputs_.onBack();
}

void FitAssessmentStep::restart()
{
    // save() relies on this: the answers cannot be cleared while they are being written.
    if (state_.saving()) return;
    state_.restart();
    showCurrent();
}

// Sends the answers for a verdict. The ticket ties the reply to the answers it was asked for, so a
// late reply cannot pass for the verdict on other answers.
QCoro::Task<void> FitAssessmentStep::score()
{
    const std::optional<quint64> ticket = state_.beginScoring();
    if (!ticket) co_return;
    refreshChrome();
    // The panel can close while the request runs. The coroutine then still resumes, so self is
    // checked before anything of the step is touched.
    QPointer<FitAssessmentStep> self(this);
    std::exception_ptr failure;
    QJsonObject reply;
    try {
        reply = co_await booking_flow_api::previewFitAssessment(ApiService::instance(), state_.answersJson());
    } catch (...) {
        // The error is just kept here, so that success and failure both pass the check that the
        // step still exists before the state or a toast is used.
        failure = std::current_exception();
    }
    if (!self) co_return;
    if (failure) {
        // A failure for the answers held is reported (answering again retries); one for answers
        // changed meanwhile is not theirs: those are scored now.
        const bool current = state_.scoringFailed(*ticket);
        if (current) ToastNotification::show(this, errorMessage(failure), ToastType::error);
        refreshChrome();
        if (!current && state_.wantsScoring()) fireAndForget(score(), u"fit assessment"_s);
        co_return;
    }
    if (state_.acceptScore(*ticket, reply) == FitAssessmentState::Scored::dropped) {
        // The answers changed while it was scored: that verdict is not theirs.
        refreshChrome();
        if (state_.wantsScoring()) fireAndForget(score(), u"fit assessment"_s);
        co_return;
    }
    // The result panel is put in place first, so it is already there when the reveal ends.
    showCurrent();
    const FitPreview preview = FitPreview::fromJson(reply);
    co_await playFitReveal(this, preview.revealVerdict(), preview.total);
    if (!self) co_return;
    // One pass of the event loop lets pending layout work finish, so scrollToResult() measures the
    // panel's place and the scroll range as they are then.
    QTimer::singleShot(0, this, [this] { scrollToResult(); });
}

void FitAssessmentStep::scrollToResult()
{
    // The result may be gone again by the time the timer fires, for instance after a restart.
    if (!panel_ || !scroll_ || !scroll_->widget()) return;
    QScrollBar* bar = scroll_->verticalScrollBar();
    const int top = panel_->mapTo(scroll_->widget(), QPoint(0, 0)).y();
    // With a viewport 500 px high and the panel 300 px down, the target is 300 - 40 = 260. The
    // clamp keeps it within the bar's range when the content is too short to scroll that far.
    const int target = std::clamp(top - int(scroll_->viewport()->height() * kResultTopShare), bar->minimum(), bar->maximum());
    const int ms = Motion::duration(kResultScrollMs);
    if (ms <= 0) {
        bar->setValue(target);
        return;
    }
    // No start value is set, so the movement begins wherever the bar stands at that moment.
    auto* animation = new QPropertyAnimation(bar, "value", bar);
    animation->setDuration(ms);
    animation->setEndValue(target);
    animation->setEasingCurve(QEasingCurve::OutCubic);
    animation->start(QAbstractAnimation::DeleteWhenStopped);
}

QCoro::Task<void> FitAssessmentStep::save()
{
    if (!state_.result()) co_return;
    // Checked before beginSaving(), so a missing name leaves the state unlocked and the user can
    // fill it in and try again.
    if (state_.trimmedCompany().isEmpty()) {
        ToastNotification::show(this, orvo::tr(u"Tell us which client you assessed."_s), ToastType::error);
        co_return;
    }
    const std::optional<quint64> ticket = state_.beginSaving();
    if (!ticket) co_return;
    if (panel_) panel_->setSaving(true);
    QPointer<FitAssessmentStep> self(this);
    const WriteResult result = co_await booking_flow_writes::saveFit(ApiService::instance(), state_.answersJson(),
                                                                     state_.trimmedCompany(), state_.vertical());
    if (!self) co_return;
    // Ended before the reply is looked at, so a failed write also frees the panel for another try.
    state_.savingEnded();
    if (panel_) panel_->setSaving(false);
    // An unsure result, where the write may or may not have gone through, gives a warning with its
    // own display time; a plain failure gives an error.
    if (!result.done()) {
        ToastNotification::show(this, result.message, result.unsure() ? ToastType::warning : ToastType::error,
                                result.unsure() ? kUnsureWriteNoticeMs : ToastNotification::kDefaultDurationMs);
        co_return;
    }
    const QJsonObject saved = result.reply;
    // Nothing changes the answers while saving (Answer again waits), so the record is theirs.
    if (*ticket != state_.revision()) co_return;
    if (inputs_.onFitDone) inputs_.onFitDone(state_.fitRecord(saved));
}

// Hands the unfinished entries to the owner at most once. The flag is set before the callback, so
// a call that comes back here while the owner handles it does nothing.
void FitAssessmentStep::reportPartial()
{
    if (reported_) return;
    reported_ = true;
    if (const std::optional<QJsonObject> partial = state_.partialRecord())
        if (inputs_.onPartialFit) inputs_.onPartialFit(*partial);
}

void FitAssessmentStep::paintEvent(QPaintEvent*)
{
    // The step's own surface: the panel around it is transparent.
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(FlowStyle::background());
    p.drawRoundedRect(QRectF(rect()), FlowStyle::kRadius, FlowStyle::kRadius);
}

void FitAssessmentStep::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // The step can be shown more than once; the flag keeps it from connecting a second time. If no
    // panel is found, the next show looks again.
    if (watchingPanel_) return;
    if (PanelRoute* route = PanelRoute::of(this)) {
        watchingPanel_ = true;
        // The step hands its unfinished entries over when its panel closes, whatever closes it.
        connect(route, &PanelRoute::closed, this, [this] { reportPartial(); });
    }
}

void FitAssessmentStep::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        retranslate();
        // The card or result is built anew so that its texts are in the new language too; the
        // answers are kept in the state.
        showCurrent();
    }
}

// The outer layout adds up the margins, the scroll area and the footer for this width, which
// matches the height-for-width policy set in the constructor.
int FitAssessmentStep::heightForWidth(int width) const
{
    return layout()->totalHeightForWidth(width);
}

QSize FitAssessmentStep::sizeHint() const
{
    return {560, heightForWidth(560)};
}

}  // namespace orvo
