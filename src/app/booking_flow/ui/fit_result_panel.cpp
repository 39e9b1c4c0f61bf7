/*
 * Lays out the outcome of a fit assessment from one FitPreview, top to bottom, and wires its
 * buttons to two callbacks. The constructor builds everything once; lists that are empty in the
 * preview leave out their whole section, and canProceed decides between the cleared ending and the
 * blocked one. Small helpers make the labels, icons and chips so that they share fonts and
 * colours. Afterwards only setSaving() changes the widgets, while paintEvent draws the tinted
 * frame behind them from the stored preview.
 */
#include "booking_flow/ui/fit_result_panel.h"

#include "booking_flow/fit_questions.h"
#include "booking_flow/ui/fit_step_parts.h"
#include "booking_flow/ui/flow_style.h"
#include "core/l10n/l10n.h"
#include "core/l10n/local_format.h"
#include "ui/flow_layout.h"
#include "ui/material_icon.h"
#include "ui/script_text.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QToolButton>
#include <QVBoxLayout>

namespace orvo {

using namespace Qt::StringLiterals;

namespace {

// Makes a wrapping label in the given font and colour. An empty `name` leaves the object name
// unset; callers that need one unbroken line switch the wrapping off afterwards.
QLabel* panelText(const QString& value, TypeSize size, QFont::Weight weight, const QColor& color, QWidget* parent,
             const QString& name = {})
{
    auto* label = new QLabel(value, parent);
    if (!name.isEmpty()) label->setObjectName(name);
    label->setWordWrap(true);
    // Without this QLabel guesses the format, and a text holding tags such as <b> would be
    // rendered as markup rather than shown as written.
    label->setTextFormat(Qt::PlainText);
    label->setFont(FlowStyle::font(size, weight));
    label->setStyleSheet(u"color: %1;"_s.arg(ShellStyle::css(color)));
    return label;
}

// The spacing is applied to the font panelText has just set, so it has to come second; it is given
// the original text, not the capitalised one.
QLabel* panelHeading(const QString& value, QWidget* parent)
{
    QLabel* label = panelText(ScriptText::capitals(value), TypeSize::caption, QFont::Bold, FlowStyle::mutedText(), parent);
    label->setFont(ScriptText::spaced(label->font(), 1.0, value));
    return label;
}

// The pixel ratio is read from `parent` at this moment, so the pixmap is rendered for the screen
// the parent is on when the panel is built.
QLabel* panelIcon(const QString& name, const QColor& color, int size, QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setFixedSize(size, size);
    label->setPixmap(MaterialIcon::pixmap(name, color, size, parent->devicePixelRatioF()));
    return label;
}

// One dimension's chip: its panelIcon, label and score, coloured by the score.
QWidget* panelDimensionChip(const FitQuestion& q, int score, QWidget* parent)
{
    // One colour, chosen from the score, serves the box, the icon and the number; the dimension's
    // name keeps the normal text colour.
    const QColor color = dimensionScoreColor(score);
    auto* chip = new TintedBox(color, 0.12, 0.5, 8, parent);
    chip->setObjectName(u"fitDimension-"_s + q.key);
    auto* row = new QHBoxLayout(chip);
    row->setContentsMargins(8, 5, 10, 5);
    row->setSpacing(6);
    row->addWidget(panelIcon(q.icon, color, 16, chip));
    row->addWidget(panelText(q.label(), TypeSize::caption, QFont::DemiBold, FlowStyle::strongText(), chip));
    row->addWidget(panelText(LocalFormat::number(score), TypeSize::caption, QFont::Bold, color, chip, u"fitDimensionScore"_s));
    // Has to follow the last addWidget, since the hint covers only what the row already holds. The
    // fixed size makes the flow layout move a whole chip to the next line instead of squeezing it.
    chip->setFixedSize(row->sizeHint());
    return chip;
}

}  // namespace

// `preview` is copied into preview_ because paintEvent still needs its colour after construction.
// Either callback may be empty; its button then does nothing.
FitResultPanel::FitResultPanel(const FitPreview& preview, std::function<void()> onContinue,
                               std::function<void()> onRestart, QWidget* parent)
    : QWidget(parent), preview_(preview)
{
    setObjectName(u"resultado"_s);
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    const bool dark = FlowStyle::tokens().dark;
    const QColor color = preview.color;
    const QColor green = FlowStyle::green();

    auto* column = new QVBoxLayout(this);
    // The 1 px margins at the left, top and right keep the header band off the outline that
    // paintEvent draws, as children are painted over their parent. The band's radius is 1 smaller
    // than the card's for the same reason, so that its corners sit inside the outline.
    column->setContentsMargins(1, 1, 1, 16);
    column->setSpacing(0);

    // Header band.
    auto* band = new TintedBox(color, dark ? 0.14 : 0.10, 0, FlowStyle::kCardRadius - 1, this);
    // The band's lower edge meets the body in a straight line, so only the upper corners follow
    // the card.
    band->setTopCornersOnly(true);
    auto* bandRow = new QHBoxLayout(band);
    bandRow->setContentsMargins(16, 14, 16, 14);
    bandRow->setSpacing(12);
    bandRow->addWidget(panelIcon(preview.icon, color, 30, band), 0, Qt::AlignVCenter);
    auto* names = new QVBoxLayout;
    names->setSpacing(2);
    names->addWidget(panelText(preview.callSign, TypeSize::bodyLarge, QFont::Bold, color, band, u"fitCallSign"_s));
    names->addWidget(panelText(preview.headline, TypeSize::label, QFont::Normal, FlowStyle::strongText(), band, u"fitHeadline"_s));
    bandRow->addLayout(names, 1);
    auto* score = new QVBoxLayout;
    score->setSpacing(0);
    QLabel* total = panelText(LocalFormat::number(preview.total), TypeSize::heading, QFont::Bold, color, band, u"fitTotal"_s);
    total->setAlignment(Qt::AlignRight);
    // panelText turned wrapping on; the total and its caption must stay on one line beside the
    // stretching names column.
    total->setWordWrap(false);
    QLabel* outOf = panelText(orvo::tr(u"of 25"_s), TypeSize::caption, QFont::Normal, FlowStyle::mutedText(), band);
    outOf->setAlignment(Qt::AlignRight);
    outOf->setWordWrap(false);
    score->addWidget(total);
    score->addWidget(outOf);
    bandRow->addLayout(score);
    column->addWidget(band);

    auto* body = new QVBoxLayout;
    body->setContentsMargins(16, 14, 16, 0);
    body->setSpacing(8);
    column->addLayout(body);

    body->addWidget(panelHeading(orvo::tr(u"Recommended Orvo path"_s), this));
    body->addWidget(panelText(preview.path, TypeSize::body, QFont::Bold, FlowStyle::strongText(), this, u"fitPath"_s));
    body->addWidget(panelText(preview.body, TypeSize::label, QFont::Normal, FlowStyle::mutedText(), this, u"fitBody"_s));

    // The same flag picks the buttons at the bottom, so this note appears together with Continue
    // and never with the blocked box.
    if (preview.canProceed) {
        auto* note = new TintedBox(green, 0.10, 0.4, 10, this);
        note->setObjectName(u"fitClearedNote"_s);
        auto* row = new QHBoxLayout(note);
        row->setContentsMargins(12, 10, 12, 10);
        row->setSpacing(10);
        row->addWidget(panelIcon(u"lock_open"_s, green, 20, note), 0, Qt::AlignTop);
        row->addWidget(panelText(orvo::tr(u"Cleared to book. Orvo Visit, Innovation Exchange and Hackathon are all open \u2014 the path above is a recommendation, not a limit."_s),
                            TypeSize::label, QFont::Normal, FlowStyle::strongText(), note),
                       1);
        body->addSpacing(4);
        body->addWidget(note);
    }

    body->addSpacing(6);
    body->addWidget(panelHeading(orvo::tr(u"Scores by dimension"_s), this));
    auto* chips = new QWidget(this);
    chips->setObjectName(u"fitDimensions"_s);
    auto* chipLayout = new FlowLayout(chips, 8, 8);
    chipLayout->setContentsMargins(0, 0, 0, 0);
    // Walks the questions, not the scores in the reply: the chips keep the questionnaire's order
    // and there is one for each question.
    for (const FitQuestion& q : FitQuestion::all()) chipLayout->addWidget(panelDimensionChip(q, preview.scoreOf(q.key), chips));
    body->addWidget(chips);

    // An empty list drops the heading and its spacing too, so no title stands above nothing.
    if (!preview.nextMoves.isEmpty()) {
        body->addSpacing(6);
        body->addWidget(panelHeading(orvo::tr(u"Next moves"_s), this));
        for (int i = 0; i < preview.nextMoves.size(); ++i) {
            // Created without a parent; addLayout() below hands it to the body, which then owns
            // it.
            auto* row = new QHBoxLayout;
            row->setSpacing(8);
            // Numbers start at 1: the move at i = 0 is shown as "1.".
            QLabel* n = panelText(LocalFormat::number(i + 1) + u"."_s, TypeSize::label, QFont::Bold, color, this);
            n->setWordWrap(false);
            row->addWidget(n, 0, Qt::AlignTop);
            row->addWidget(panelText(preview.nextMoves.at(i), TypeSize::label, QFont::Normal, FlowStyle::strongText(),
                                this, u"fitMove"_s),
                           1);
            body->addLayout(row);
        }
    }

    if (!preview.coaching.isEmpty()) {
        body->addSpacing(6);
        body->addWidget(panelHeading(orvo::tr(u"Coaching for the next conversation"_s), this));
        for (const FitPreview::Coaching& item : preview.coaching) {
            auto* line = new QLabel(this);
            line->setObjectName(u"fitCoaching"_s);
            line->setWordWrap(true);
            // Rich text is needed for the bold lead: a score of "2" gives the label and "2/5" in
            // bold, then a dash and the tip. The three values go into one arg() call, which fills
            // all places in a single pass, so a "%3" inside a label is not replaced.
            line->setTextFormat(Qt::RichText);
            line->setFont(FlowStyle::font(TypeSize::label));
            line->setStyleSheet(u"color: %1;"_s.arg(ShellStyle::css(FlowStyle::strongText())));
            // Texts from the reply are escaped: the line shows them, it never runs them as markup.
            line->setText(u"<b>%1 %2/5</b> \u2014 %3"_s.arg(item.label.toHtmlEscaped(), item.score.toHtmlEscaped(),
                                                              item.tip.toHtmlEscaped()));
            body->addWidget(line);
        }
        QLabel* advice = panelText(orvo::tr(u"Do not force a higher score in the next meeting. Use the gaps as prompts."_s),
                              TypeSize::label, QFont::Normal, FlowStyle::mutedText(), this);
        // The font is copied, changed and set again, which keeps the size and weight panelText
        // chose.
        QFont italic = advice->font();
        italic.setItalic(true);
        advice->setFont(italic);
        body->addWidget(advice);
    }

    body->addSpacing(10);
    // Only this branch sets continue_, so continueButton() is null on a blocked panel and callers
    // must check it. restart_ is set in both branches, to a different button in each.
    if (preview.canProceed) {
        continue_ = new FilledButton(u"arrow_forward"_s, false, this);
        continue_->setObjectName(u"fitContinue"_s);
        continue_->setText(orvo::tr(u"Continue"_s));
        // The callback is captured by value and outlives the constructor's argument; `this` as
        // context ends the connection with the panel.
        connect(continue_, &QAbstractButton::clicked, this, [onContinue] {
            if (onContinue) onContinue();
        });
        body->addWidget(continue_);
        auto* again = new QToolButton(this);
        again->setObjectName(u"fitAnswerAgain"_s);
        again->setText(orvo::tr(u"Answer again"_s));
        again->setIcon(MaterialIcon::icon(u"replay"_s, FlowStyle::mutedText(), 18));
        again->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        again->setAutoRaise(true);
        again->setCursor(Qt::PointingHandCursor);
        again->setFont(FlowStyle::font(TypeSize::label, QFont::DemiBold));
        again->setStyleSheet(u"color: %1;"_s.arg(ShellStyle::css(FlowStyle::mutedText())));
        connect(again, &QAbstractButton::clicked, this, [onRestart] {
            if (onRestart) onRestart();
        });
        body->addWidget(again, 0, Qt::AlignHCenter);
        restart_ = again;
    } else {
        // Uses the verdict's colour where the cleared note uses green.
        auto* blocked = new TintedBox(color, 0.10, 0.4, 10, this);
        blocked->setObjectName(u"fitBlocked"_s);
        auto* row = new QHBoxLayout(blocked);
        row->setContentsMargins(12, 10, 12, 10);
        row->setSpacing(10);
        row->addWidget(panelIcon(u"block"_s, color, 20, blocked), 0, Qt::AlignTop);
        row->addWidget(panelText(orvo::tr(u"This Client cannot be scheduled yet. Work the gaps above first."_s), TypeSize::label,
                            QFont::DemiBold, FlowStyle::strongText(), blocked),
                       1);
        body->addWidget(blocked);
        auto* over = new FilledButton(u"replay"_s, true, this);
        over->setObjectName(u"fitStartOver"_s);
        over->setText(orvo::tr(u"Start over"_s));
        connect(over, &QAbstractButton::clicked, this, [onRestart] {
            if (onRestart) onRestart();
        });
        body->addSpacing(4);
        body->addWidget(over);
        restart_ = over;
    }
}

// The null check matters for a blocked panel, which has no Continue. The state does not reset
// itself: after a failed save, call this with false to make both buttons usable again.
void FitResultPanel::setSaving(bool saving)
{
    if (continue_) continue_->setBusy(saving);
    if (restart_) restart_->setEnabled(!saving);
}

int FitResultPanel::heightForWidth(int width) const
{
    return layout()->totalHeightForWidth(width);
}

// Measures the layout at a nominal width of 460; the real height follows from heightForWidth().
QSize FitResultPanel::sizeHint() const
{
    return {460, heightForWidth(460)};
}

void FitResultPanel::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // The theme is read on each paint, but the labels got their colours in the constructor, so a
    // theme change alone recolours only part of the panel.
    const bool dark = FlowStyle::tokens().dark;
    const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    p.setPen(QPen(ShellStyle::withAlpha(preview_.color, 0.55), 1));
    p.setBrush(ShellStyle::withAlpha(preview_.color, dark ? 0.07 : 0.05));
    p.drawRoundedRect(box, FlowStyle::kCardRadius, FlowStyle::kCardRadius);
}

}  // namespace orvo
