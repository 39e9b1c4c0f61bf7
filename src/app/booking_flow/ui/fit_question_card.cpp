/*
 * Shows one question of the fit assessment as a card with a column of clickable option rows. The
 * card looks its question up by index, marks the row that matches the given answer and passes the
 * value of a clicked row out through the callback; it stores no new answer itself. Both widgets
 * split their look: child labels carry fonts and style sheets, while paintEvent draws the rounded
 * box behind them. The text wraps, so each widget's height comes from its layout at the width it
 * is given.
 */
#include "booking_flow/ui/fit_question_card.h"

#include "booking_flow/fit_questions.h"
#include "booking_flow/ui/flow_style.h"
#include "core/l10n/local_format.h"
#include "ui/material_icon.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

namespace orvo {

using namespace Qt::StringLiterals;

namespace {
constexpr int kOptionBadge = 26;
constexpr int kQuestionNumber = 30;
}  // namespace

FitOptionRow::FitOptionRow(int value, const QString& text, QWidget* parent)
    : QAbstractButton(parent), value_(value), badge_(new QLabel(this)), text_(new QLabel(this))
{
    setObjectName(u"fitOption-"_s + QString::number(value));
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    setProperty("focusRadius", 10);
    setAccessibleName(text);
    // Wrapped text makes the height depend on the width; the policy tells layouts so, together
    // with hasHeightForWidth().
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    badge_->setFixedSize(kOptionBadge, kOptionBadge);
    badge_->setAlignment(Qt::AlignCenter);
    badge_->setText(LocalFormat::number(value));
    text_->setText(text);
    text_->setWordWrap(true);
    // The labels cover much of the row, so they let the mouse through and leave hovering and
    // clicking to the button.
    for (QWidget* w : {static_cast<QWidget*>(badge_), static_cast<QWidget*>(text_)})
        w->setAttribute(Qt::WA_TransparentForMouseEvents);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(12, 10, 12, 10);
    row->setSpacing(12);
    row->addWidget(badge_, 0, Qt::AlignTop);
    row->addWidget(text_, 1);
    // Needed here because setAnswered(false) on a fresh row returns early, which would leave an
    // unanswered row without fonts and colours.
    refresh();
}

QString FitOptionRow::optionText() const
{
    return text_->text();
}

void FitOptionRow::setAnswered(bool answered)
{
    if (answered_ == answered) return;
    answered_ = answered;
    refresh();
}

// Restyles the labels from answered_; the closing update() is for the box, which paintEvent
// colours from the same flag.
void FitOptionRow::refresh()
{
    const QColor green = FlowStyle::green();
    badge_->setFont(FlowStyle::font(TypeSize::caption, QFont::Bold));
    badge_->setStyleSheet(u"color: %1; background: %2; border-radius: 6px;"_s.arg(
        ShellStyle::css(answered_ ? FlowStyle::onGreen() : FlowStyle::mutedText()),
        ShellStyle::css(answered_ ? green : FlowStyle::idleTile())));
    text_->setFont(FlowStyle::font(TypeSize::label, answered_ ? QFont::DemiBold : QFont::Normal));
    text_->setStyleSheet(u"color: %1;"_s.arg(ShellStyle::css(FlowStyle::strongText())));
    update();
}

int FitOptionRow::heightForWidth(int width) const
{
    return layout()->totalHeightForWidth(width);
}

// Measures the wrapped text at a nominal width of 400; heightForWidth() gives the height for the
// real width.
QSize FitOptionRow::sizeHint() const
{
    return {400, heightForWidth(400)};
}

void FitOptionRow::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor green = FlowStyle::green();
    // The half-pixel inset centres a 1 px outline on the pixels: a row 400 wide gets its edges at
    // 0.5 and 399.5.
    const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    p.setPen(QPen(answered_ ? green : FlowStyle::neutralBorder(), answered_ ? 1.5 : 1));
    // The answered tint wins over the hover tint, so pointing at the chosen row does not change
    // its fill.
    p.setBrush(answered_ ? ShellStyle::withAlpha(green, 0.10) : (underMouse() ? FlowStyle::tokens().hoverTint : QColor(Qt::transparent)));
    p.drawRoundedRect(box, 10, 10);
}

// `index` counts from 0 and must be a valid position in FitQuestion::all(). The number tile and
// the outline keep the answered state given here for the card's whole life.
FitQuestionCard::FitQuestionCard(int index, std::optional<int> answer, std::function<void(int)> onPick, QWidget* parent)
    : QWidget(parent), index_(index), answered_(answer.has_value()), question_(new QLabel(this))
{
    setObjectName(u"pergunta-"_s + QString::number(index));
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    const FitQuestion& q = FitQuestion::all().at(index);
    const QColor green = FlowStyle::green();

    auto* number = new QLabel(this);
    number->setObjectName(u"fitQuestionNumber"_s);
    number->setFixedSize(kQuestionNumber, kQuestionNumber);
    number->setAlignment(Qt::AlignCenter);
    // The radius of 15 is half of kQuestionNumber, which turns the square tile into a circle; the
    // two must change together.
    if (answered_) {
        number->setPixmap(MaterialIcon::pixmap(u"check"_s, FlowStyle::onGreen(), 18, devicePixelRatioF()));
        number->setStyleSheet(u"background: %1; border-radius: 15px;"_s.arg(ShellStyle::css(green)));
    } else {
        number->setText(LocalFormat::number(index + 1));
        number->setFont(FlowStyle::font(TypeSize::label, QFont::Bold));
        number->setStyleSheet(u"color: %1; background: %2; border-radius: 15px;"_s.arg(
            ShellStyle::css(FlowStyle::strongText()), ShellStyle::css(FlowStyle::idleTile())));
    }
    question_->setObjectName(u"fitQuestion"_s);
    question_->setText(q.question());
    question_->setWordWrap(true);
    question_->setFont(FlowStyle::font(TypeSize::bodyLarge, QFont::Bold));
    question_->setStyleSheet(u"color: %1;"_s.arg(ShellStyle::css(FlowStyle::strongText())));
    auto* hint = new QLabel(q.hint(), this);
    hint->setObjectName(u"fitHint"_s);
    hint->setWordWrap(true);
    hint->setFont(FlowStyle::font(TypeSize::label));
    hint->setStyleSheet(u"color: %1;"_s.arg(ShellStyle::css(FlowStyle::mutedText())));

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(16, 16, 16, 16);
    column->setSpacing(8);
    auto* head = new QHBoxLayout;
    head->setSpacing(12);
    head->addWidget(number, 0, Qt::AlignTop);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(4);
    texts->addWidget(question_);
    texts->addWidget(hint);
    head->addLayout(texts, 1);
    column->addLayout(head);
    column->addSpacing(4);
    const QStringList texts5 = q.options();
    // Values start at 1 but the list at 0: the row with v = 3 shows texts5.at(2) and reports 3.
    for (int v = 1; v <= texts5.size(); ++v) {
        auto* option = new FitOptionRow(v, texts5.at(v - 1), this);
        // An empty optional equals no int, so without an answer no row is marked.
        option->setAnswered(answer == v);
        // Each row holds its own copy of the callback. A click does not mark the row here, and an
        // empty callback makes it do nothing.
        connect(option, &QAbstractButton::clicked, this, [onPick, v] {
            if (onPick) onPick(v);
        });
        column->addWidget(option);
        options_ << option;
    }
}

QString FitQuestionCard::questionText() const
{
    return question_->text();
}

int FitQuestionCard::heightForWidth(int width) const
{
    return layout()->totalHeightForWidth(width);
}

QSize FitQuestionCard::sizeHint() const
{
    return {460, heightForWidth(460)};
}

// The child labels are painted after this, on top of the box.
void FitQuestionCard::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    p.setPen(QPen(answered_ ? FlowStyle::green() : FlowStyle::neutralBorder(), answered_ ? 1.5 : 1));
    p.setBrush(FlowStyle::cardFill());
    p.drawRoundedRect(box, FlowStyle::kCardRadius, FlowStyle::kCardRadius);
}

}  // namespace orvo
