/*
 * Shows one day's periods as a column of cards, lets one available card be chosen, and reports the
 * choice when the confirm button is clicked. The constructor builds the fixed parts (header, date,
 * scroll area, button) and ends in retranslate(), which sets the texts and calls rebuild() to make
 * the cards from periods_ and selected_. A tap runs select(), which stores the new index and
 * rebuilds, so no card has an old highlight to switch off. Selection and keyboard focus cross a
 * rebuild as list indexes, because the card widgets themselves are replaced.
 */
#include "calendar/ui/period_picker.h"

#include "calendar/availability_rules.h"
#include "calendar/period_choice.h"
#include "core/l10n/l10n.h"
#include "core/l10n/local_format.h"
#include "ui/adaptive_panel.h"
#include "ui/material_icon.h"
#include "ui/style.h"

#include <QEvent>
#include <QGraphicsDropShadowEffect>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace orvo {

using namespace Qt::StringLiterals;

namespace {
// One period as a card: tappable (click, Enter, Space) only when available.
class PeriodCard : public QFrame {
public:
    // Qt delivers no mouse or key input to a disabled widget, so the handlers below need no test
    // for availability. NoFocus also takes such a card out of the Tab order.
    PeriodCard(QWidget* parent, bool enabled, std::function<void()> onTap) : QFrame(parent), onTap_(std::move(onTap))
    {
        setObjectName(u"periodCard"_s);
        setEnabled(enabled);
        setFocusPolicy(enabled ? Qt::StrongFocus : Qt::NoFocus);
        if (enabled)
            setCursor(Qt::PointingHandCursor);
    }

protected:
    // onTap_ leads through select() to rebuild(), which discards this very card while its handler
    // is still running. That works because rebuild() uses deleteLater() and the handlers touch no
    // member after the call.
    void mouseReleaseEvent(QMouseEvent*) override { onTap_(); }
    void keyPressEvent(QKeyEvent* event) override
    {
        // Other keys go to the base class, which leaves them unaccepted, so Qt passes them on to
        // the parent widgets.
        if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter || event->key() == Qt::Key_Space)
            onTap_();
        else
            QFrame::keyPressEvent(event);
    }

private:
    std::function<void()> onTap_;
};
}  // namespace

PeriodPicker::PeriodPicker(const QDate& date, QList<AvailablePeriod> periods, const QString& subtitle, const QString& engagementType,
                           QWidget* parent)
    : QWidget(parent), date_(date), periods_(std::move(periods)), subtitle_(subtitle), engagementType_(engagementType)
{
    setObjectName(u"periodPicker"_s);
    // A QWidget subclass paints the background from its style sheet only with this attribute set
    // (or with a paintEvent() that draws it).
    setAttribute(Qt::WA_StyledBackground);
    const ThemeTokens& t = ShellStyle::tokens();
    setStyleSheet(u"#periodPicker { background: %1; border-top-left-radius: 20px; border-top-right-radius: 20px; }"_s.arg(
        ShellStyle::css(t.panel)));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(20, 12, 20, 20);
    column->setSpacing(10);

    auto* header = new QHBoxLayout;
    close_ = new QToolButton(this);
    close_->setObjectName(u"periodPickerClose"_s);
    close_->setIcon(MaterialIcon::icon(u"close"_s, ShellStyle::strongColor(), 22));
    close_->setAutoRaise(true);
    close_->setCursor(Qt::PointingHandCursor);
    connect(close_, &QToolButton::clicked, this, [this] {
        // closePanel() may destroy the picker together with its panel. The QPointer then turns
        // null and closed() is not emitted; reading a member through the plain this would touch
        // freed memory.
        QPointer<PeriodPicker> self(this);
        closePanel(this);
        if (self)
            emit self->closed();
    });
    header->addWidget(close_, 0, Qt::AlignTop);
    auto* titles = new QVBoxLayout;
    title_ = new QLabel(this);
    title_->setObjectName(u"periodPickerTitle"_s);
    title_->setFont(ShellStyle::font(this, TypeSize::titleLarge, QFont::DemiBold));
    titles->addWidget(title_);
    subtitleLabel_ = new QLabel(subtitle_, this);
    // The subtitle comes from the caller, so it is shown literally: a "<" in it must not switch
    // the label to rich text.
    subtitleLabel_->setTextFormat(Qt::PlainText);
    subtitleLabel_->setStyleSheet(u"color: %1;"_s.arg(ShellStyle::css(ShellStyle::mutedColor())));
    titles->addWidget(subtitleLabel_);
    header->addLayout(titles, 1);
    column->addLayout(header);
    dateLabel_ = new QLabel(this);
    dateLabel_->setObjectName(u"periodPickerDate"_s);
    dateLabel_->setFont(ShellStyle::font(this, TypeSize::bodyLarge, QFont::Medium));
    column->addWidget(dateLabel_);

    auto* scroll = scroll_ = new QScrollArea(this);
    scroll->setFrameShape(QFrame::NoFrame);
    // Lets the scroll area resize list_ to the width of its viewport, so the cards fill the width.
    scroll->setWidgetResizable(true);
    scroll->viewport()->setAutoFillBackground(false);
    scroll->setStyleSheet(u"QScrollArea { background: transparent; }"_s);
    list_ = new QWidget(scroll);
    list_->setObjectName(u"periodList"_s);
    list_->setStyleSheet(u"#periodList { background: transparent; }"_s);
    listLayout_ = new QVBoxLayout(list_);
    listLayout_->setContentsMargins(2, 2, 2, 2);
    listLayout_->setSpacing(10);
    scroll->setWidget(list_);
    column->addWidget(scroll, 1);

    confirm_ = new QPushButton(this);
    confirm_->setObjectName(u"periodPickerConfirm"_s);
    confirm_->setMinimumHeight(50);
    confirm_->setCursor(Qt::PointingHandCursor);
    // The app's primary button (black on a light panel, white on a dark one), so that an enabled
    // Confirm stands apart from the disabled one on either theme.
    confirm_->setStyleSheet(u"QPushButton { background: %1; color: %2; border-radius: 12px; font-weight: 600; }"
                            u"QPushButton:disabled { background: %3; color: %4; }"_s.arg(
                                ShellStyle::css(t.buttonBackground), ShellStyle::css(t.buttonText), ShellStyle::css(t.raised),
                                ShellStyle::css(t.textFaint)));
    connect(confirm_, &QPushButton::clicked, this, [this] {
        // The button is disabled while nothing is selected; the range test also keeps
        // periods_.at() from being called with -1.
        if (selected_ < 0 || selected_ >= periods_.size())
            return;
        const PeriodChoice choice = PeriodChoice::of(periods_.at(selected_), engagementType_);
        emit confirmed(QTime(choice.hour, choice.minute), choice.hours);
    });
    column->addWidget(confirm_);
    // Has to stay the last call: it writes to the buttons and labels created above and fills
    // listLayout_ through rebuild().
    retranslate();
}

// An index out of range or of an unavailable period leaves the present selection as it is. There
// is no way back to "none" here: once set, selected_ can only move to another available period.
void PeriodPicker::select(int index)
{
    if (index < 0 || index >= periods_.size() || !periods_.at(index).available)
        return;
    selected_ = index;
    rebuild();
}

void PeriodPicker::rebuild()
{
    // The cards are about to be replaced, so the focused one is remembered by its index. Cards are
    // direct children of list_; focus on another widget, such as a button, gives -1, which matches
    // no card below.
    QWidget* focused = focusWidget();
    const int focusedIndex = focused && focused->parent() == list_ ? focused->property("periodIndex").toInt() : -1;
    // takeAt() hands over the layout item but not its widget, so both have to be disposed of. The
    // widget goes through deleteLater() because this call may come from that card's own event
    // handler. The stretch at the end has no widget and is just deleted.
    while (QLayoutItem* item = listLayout_->takeAt(0)) {
        if (QWidget* w = item->widget())
            w->deleteLater();
        delete item;
    }
    const ThemeTokens& t = ShellStyle::tokens();
    const QColor green = QColor::fromRgba(availability::kGreen);
    if (periods_.isEmpty()) {
        // The host asks the backend before it opens the picker: an empty list is a day without periods.
        auto* none = new QLabel(orvo::tr(u"No periods are open on this day."_s), list_);
        none->setObjectName(u"periodPickerEmpty"_s);
        none->setAlignment(Qt::AlignCenter);
        none->setWordWrap(true);
        none->setStyleSheet(u"color: %1;"_s.arg(ShellStyle::css(ShellStyle::mutedColor())));
        listLayout_->addWidget(none);
    }
    for (int i = 0; i < periods_.size(); ++i) {
        const AvailablePeriod& p = periods_.at(i);
        const bool chosen = i == selected_;
        auto* card = new PeriodCard(list_, p.available, [this, i] { select(i); });
        // Read back at the start of the next rebuild to find which card had the focus.
        card->setProperty("periodIndex", i);
        card->setProperty("selected", chosen);
        // The chosen card gets a 2 px green border, the others 1 px in the separator colour. The
        // #periodCard selector keeps the border off the labels inside the card, which a bare rule
        // would reach too.
        card->setStyleSheet(u"#periodCard { background: %1; border: %2px solid %3; border-radius: 14px; }"_s.arg(
            ShellStyle::css(chosen ? t.selectedSurface : t.card), chosen ? u"2"_s : u"1"_s, ShellStyle::css(chosen ? green : t.separator)));
        card->setProperty("focusRadius", 14);
        if (chosen) {
            auto* glow = new QGraphicsDropShadowEffect(card);
            glow->setColor(ShellStyle::withAlpha(green, 0.35));
            glow->setBlurRadius(18);
            glow->setOffset(0, 2);
            card->setGraphicsEffect(glow);
        }
        auto* row = new QHBoxLayout(card);
        row->setContentsMargins(14, 12, 14, 12);
        auto* icon = new QLabel(card);
        // Any period value other than exactly MORNING gets the night icon.
        icon->setPixmap(MaterialIcon::pixmap(p.period == u"MORNING"_s ? u"wb_sunny"_s : u"nights_stay"_s,
                                             p.available ? green : QColor::fromRgba(availability::kGrey), 24, devicePixelRatioF()));
        row->addWidget(icon);
        auto* texts = new QVBoxLayout;
        auto* label = new QLabel(p.label, card);
        label->setObjectName(u"periodLabel"_s);
        label->setTextFormat(Qt::PlainText);
        label->setFont(ShellStyle::font(card, TypeSize::body, QFont::DemiBold));
        QColor strong = t.onSurface;
        if (!p.available)
            strong.setAlphaF(0.45);
        label->setStyleSheet(u"color: %1; background: transparent;"_s.arg(ShellStyle::css(strong)));
        texts->addWidget(label);
        // blockedBy is optional: it must hold a value before it is dereferenced, and an empty text
        // adds no line. An available period does not show it even if it is set.
        if (!p.available && p.blockedBy && !p.blockedBy->isEmpty()) {
            auto* blocked = new QLabel(*p.blockedBy, card);
            blocked->setObjectName(u"periodBlockedBy"_s);
            blocked->setTextFormat(Qt::PlainText);
            blocked->setStyleSheet(u"color: %1; background: transparent;"_s.arg(ShellStyle::css(ShellStyle::mutedColor())));
            texts->addWidget(blocked);
        }
        row->addLayout(texts, 1);
        if (chosen) {
            auto* check = new QLabel(card);
            check->setObjectName(u"periodCheck"_s);
            check->setPixmap(MaterialIcon::pixmap(u"check_circle"_s, green, 22, devicePixelRatioF()));
            row->addWidget(check);
        }
        listLayout_->addWidget(card);
        // Gives the focus to the replacement card, so that keyboard use goes on from the same
        // place after Enter or Space.
        if (i == focusedIndex)
            card->setFocus();
    }
    // Takes up spare height, so that a short list stays at the top instead of spreading its cards.
    listLayout_->addStretch(1);
    // The two periods of a day fit without scrolling; longer lists scroll.
    int wanted = 8;
    // Adds up each card's height and the spacing, for example 8 + 2 × (70 + 10) = 168 for two
    // cards of 70. Five such cards come to 408 and are held to 360 below, where the scroll area
    // takes over.
    for (int i = 0; i < listLayout_->count(); ++i)
        if (QWidget* w = listLayout_->itemAt(i)->widget())
            wanted += w->sizeHint().height() + listLayout_->spacing();
    scroll_->setMinimumHeight(std::min(wanted, 360));
    confirm_->setEnabled(selected_ >= 0);
}

// Ends in rebuild() because the text for an empty list is translated too. selected_ is left alone,
// so a language change keeps the choice.
void PeriodPicker::retranslate()
{
    close_->setToolTip(orvo::tr(u"Close"_s));
    close_->setAccessibleName(orvo::tr(u"Close"_s));
    title_->setText(orvo::tr(u"Select Period"_s));
    dateLabel_->setText(LocalFormat::date(date_, u"MMMM d, yyyy"_s));
    confirm_->setText(orvo::tr(u"Confirm"_s));
    rebuild();
}

void PeriodPicker::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}

}  // namespace orvo
