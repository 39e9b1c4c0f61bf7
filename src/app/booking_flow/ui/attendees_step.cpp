/*
 * Collects a booking's visitors on a list of cards and hands them on as JSON. The typed text lives
 * only in the cards and cards_ gives their order; entries() reads it afresh for each use, so there
 * is no second copy to keep in step. Edits, additions and removals end in refresh(), which updates
 * numbers, buttons and the badge count. Continue runs submit(), which validates and passes the
 * list on, while the destructor hands the filled visitors to the draft callback.
 */
#include "booking_flow/ui/attendees_step.h"

#include "booking_flow/ui/flow_panel_shell.h"
#include "booking_flow/ui/flow_style.h"
#include "booking_flow/ui/step_form.h"
#include "core/l10n/l10n.h"
#include "core/l10n/local_format.h"
#include "ui/material_icon.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRandomGenerator>
#include <QToolButton>
#include <QVBoxLayout>

namespace orvo {

using namespace Qt::StringLiterals;

// ---- AttendeeCard ------------------------------------------------------------------------------

AttendeeCard::AttendeeCard(const AttendeeEntry& entry, QWidget* parent)
    : QWidget(parent), badge_(new QLabel(this)), remove_(new QToolButton(this)),
      name_(new StepField(orvo::tr(u"Full name*"_s), QString(), 1, this)),
      email_(new StepField(orvo::tr(u"Email*"_s), QString(), 1, this)),
      position_(new StepField(orvo::tr(u"Position (shown on the badge)"_s), QString(), 1, this))
{
    setObjectName(u"attendeeCard"_s);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(10);
    auto* top = new QHBoxLayout;
    badge_->setObjectName(u"attendeeNumber"_s);
    badge_->setAlignment(Qt::AlignCenter);
    badge_->setFixedSize(26, 22);
    badge_->setFont(FlowStyle::font(TypeSize::caption, QFont::Bold));
    // The radius is half the badge's height of 22, which gives it round ends.
    badge_->setStyleSheet(u"color: %1; background: %2; border-radius: 11px;"_s.arg(
        ShellStyle::css(FlowStyle::green()), ShellStyle::css(ShellStyle::withAlpha(FlowStyle::green(), 0.15))));
    top->addWidget(badge_);
    top->addStretch(1);
    remove_->setObjectName(u"attendeeRemove"_s);
    remove_->setAutoRaise(true);
    remove_->setCursor(Qt::PointingHandCursor);
    remove_->setToolTip(orvo::tr(u"Remove"_s));
    remove_->setAccessibleName(orvo::tr(u"Remove"_s));
    remove_->setIcon(MaterialIcon::icon(u"close"_s, FlowStyle::mutedText(), 18));
    top->addWidget(remove_);
    layout->addLayout(top);
    name_->setObjectName(u"attendeeName"_s);
    name_->setCapitals(StepField::Capitals::words);
    email_->setObjectName(u"attendeeEmail"_s);
    email_->line()->setInputMethodHints(Qt::ImhEmailCharactersOnly);
    // A position keeps its words as typed ("Senior Vice President of Global …", "iOS lead").
    position_->setObjectName(u"attendeePosition"_s);
    for (StepField* f : {name_, email_, position_}) {
        layout->addWidget(f);
        connect(f, &StepField::edited, this, &AttendeeCard::changed);
    }
    // AttendeesStep connects to changed only after this constructor returns, so filling the fields
    // here cannot trigger its refresh().
    name_->setText(entry.name);
    email_->setText(entry.email);
    position_->setText(entry.position);
    connect(remove_, &QToolButton::clicked, this, &AttendeeCard::removeRequested);
}

// Returns the text as it stands in the fields, checked or not.
AttendeeEntry AttendeeCard::entry() const
{
    return {name_->text(), email_->text(), position_->text()};
}

// The number is only the card's place in the list, and refresh() assigns it again after each
// change.
void AttendeeCard::setNumber(int number, bool removable)
{
    badge_->setText(LocalFormat::number(number));
    remove_->setVisible(removable);
}

// Runs both checks before returning, so a card with a bad name and a bad email shows both errors
// at once. The results are passed on even when there is no error, so that an earlier message does
// not linger. The position is not checked.
bool AttendeeCard::validate()
{
    const auto name = attendee_rules::checkName(name_->text());
    const auto email = attendee_rules::checkEmail(email_->text());
    name_->setError(name);
    email_->setError(email);
    return !name && !email;
}

// ---- AttendeesStep -----------------------------------------------------------------------------

AttendeesStep::AttendeesStep(StepInputs inputs, QScrollArea* scrollController, QWidget* parent)
    : QWidget(parent), inputs_(std::move(inputs))
{
    setObjectName(u"attendeesStep"_s);
    auto* body = new QWidget;
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(12);
    list_ = new QVBoxLayout;
    list_->setSpacing(12);
    column->addLayout(list_);
    add_ = new QPushButton(orvo::tr(u"Add another attendee"_s), body);
    add_->setObjectName(u"attendeeAdd"_s);
    add_->setCursor(Qt::PointingHandCursor);
    add_->setIcon(MaterialIcon::icon(u"add"_s, FlowStyle::green(), 18));
    add_->setFont(FlowStyle::font(TypeSize::label, QFont::DemiBold));
    add_->setStyleSheet(FlowStyle::addButtonStyleSheet(10, u"10px"_s));
    add_->setProperty("focusRadius", 10);
    connect(add_, &QPushButton::clicked, this, [this] {
        add({});
        refresh();
    });
    column->addWidget(add_);
    limit_ = stepError(body);
    limit_->setObjectName(u"attendeesLimit"_s);
    column->addWidget(limit_);

    auto* footer = new FlowFooter(QString(), orvo::tr(u"Continue"_s), [this] { submit(); });
    FlowFrame frame = stepFrame(inputs_, scrollController);
    frame.title = orvo::tr(u"Who is coming?"_s);
    frame.subtitle = orvo::tr(u"One access badge is generated per person."_s);
    frame.body = body;
    frame.footer = footer;
    if (stepQuickFillEnabled()) {
        QToolButton* quick = quickFillButton();
        connect(quick, &QToolButton::clicked, this, [this] { fillMockData(); });
        frame.action = quick;
    }
    // Must come before the first refresh(), which writes the badge count into this frame's footer.
    frame_ = FlowPanelShell::fill(frame, this);

    // No limit is applied while loading: a list longer than the maximum gets all its cards, so
    // that the user can choose whom to remove.
    const QJsonArray initial = inputs_.attendees.value_or(QJsonArray());
    for (const QJsonValue& a : initial) add(AttendeeEntry::fromJson(a.toObject()));
    // The list keeps at least one card, so there is a row to type in; remove() holds to the same
    // rule.
    if (cards_.isEmpty()) add({});
    refresh();
}

// The cards can still be read here because QWidget deletes its children only after this body has
// run. The callback therefore has to stay callable for as long as the widget lives. It also runs
// when the step closes after a submit, and is not called when no visitor is filled in.
AttendeesStep::~AttendeesStep()
{
    // Leaving the panel: the visitors filled in so far go to the draft.
    const QJsonArray filled = attendee_rules::filled(entries());
    if (!filled.isEmpty() && inputs_.onPartialAttendees) inputs_.onPartialAttendees(filled);
}

QList<AttendeeEntry> AttendeesStep::entries() const
{
    QList<AttendeeEntry> out;
    for (const AttendeeCard* card : cards_) out << card->entry();
    return out;
}

// Asks isHidden() rather than isVisible(), so the message is also found while the step itself is
// not on screen.
QString AttendeesStep::limitMessage() const
{
    return limit_->isHidden() ? QString() : limit_->text();
}

// Only appends and connects; callers run refresh() afterwards, once for however many cards they
// added.
void AttendeesStep::add(const AttendeeEntry& entry)
{
    auto* card = new AttendeeCard(entry);
    auto* framed = new FlowCard(card, QMargins(14, 12, 14, 14), QMargins(0, 0, 0, 0));
    list_->addWidget(framed);
    cards_ << card;
    connect(card, &AttendeeCard::changed, this, [this] { refresh(); });
    connect(card, &AttendeeCard::removeRequested, this, [this, card] { remove(card); });
}

void AttendeesStep::remove(AttendeeCard* card)
{
    const qsizetype at = cards_.indexOf(card);
    // A card already taken out can still send a request until it is deleted; that request ends
    // here.
    if (at < 0) return;
    cards_.removeAt(at);
    // The frame made in add() is the card's direct parent, and deleting it takes the card along.
    QWidget* framed = card->parentWidget();
    framed->hide();
    // The request comes from a button inside this card, so deleting at once would destroy the
    // sender during its own signal. Hiding makes it vanish from view immediately.
    framed->deleteLater();
    if (cards_.isEmpty()) add({});
    refresh();
}

void AttendeesStep::refresh()
{
    // A single card cannot be removed, only edited.
    const bool removable = cards_.size() >= 2;
    for (int i = 0; i < cards_.size(); ++i) cards_[i]->setNumber(i + 1, removable);
    // At the maximum the add button disappears, and it returns once a card is removed.
    add_->setVisible(cards_.size() < attendee_rules::kMaxAttendees);
    const int filled = attendee_rules::filledCount(entries());
    frame_->footer()->setHint(filled == 1 ? orvo::tr(u"1 badge"_s) : trArgs(u"%s badges"_s, {filled}));
    // Counts cards, blank ones included, so the message can stay until enough rows are gone.
    if (cards_.size() <= attendee_rules::kMaxAttendees) limit_->hide();
}

void AttendeesStep::submit()
{
    bool ok = true;
    // validate() stands before the && so that it runs for each card. The other way round, the
    // first failure would skip the rest and leave their errors unshown.
    for (AttendeeCard* card : cards_) ok = card->validate() && ok;
    const QJsonArray filled = attendee_rules::filled(entries());
    // A booking takes at most 50 visitors; a longer list (an older booking's) is refused here.
    if (filled.size() > attendee_rules::kMaxAttendees) {
        // With 53 filled visitors the text names 50 as the limit and asks to remove 3. This comes
        // before the test of ok, so the limit is reported even when some cards have errors.
        limit_->setText(trArgs(u"A booking takes at most %s attendees. Remove %s to continue."_s,
                               {attendee_rules::kMaxAttendees, int(filled.size()) - attendee_rules::kMaxAttendees}));
        limit_->show();
        return;
    }
    // A list with no filled visitor is refused as well.
    if (!ok || filled.isEmpty()) return;
    if (inputs_.onAttendees) inputs_.onAttendees(filled);
}

void AttendeesStep::fillMockData()
{
    // Walks backwards, since taking out a card shifts the ones after it; cards with content stay.
    for (int i = int(cards_.size()) - 1; i >= 0; --i)
        if (cards_[i]->entry().isBlank()) {
            AttendeeCard* card = cards_.takeAt(i);
            card->parentWidget()->hide();
            card->parentWidget()->deleteLater();
        }
    static const QStringList names{u"Ana Souza"_s, u"Bruno Lima"_s, u"Carla Mendes"_s, u"Diego Ferreira"_s,
                                   u"Elisa Rocha"_s, u"Felipe Costa"_s};
    static const QStringList positions{u"CTO"_s, u"Innovation Director"_s, u"VP of Technology"_s};
    QRandomGenerator* random = QRandomGenerator::global();
    // Adds up to three visitors, fewer when the limit is near. The bound of 3 also matches the
    // length of positions, which is indexed by i. Names are drawn at random and can repeat.
    for (int i = 0; i < 3 && cards_.size() < attendee_rules::kMaxAttendees; ++i) {
        const QString name = names.at(random->bounded(int(names.size())));
        // "Ana Souza" becomes "ana.souza", the part before the @.
        const QString local = name.toLower().replace(u' ', u'.');
        add({name, local + u"@example.com"_s, positions.at(i)});
    }
    if (cards_.isEmpty()) add({});
    refresh();
}

// The frame determines the step's height, so a layout asking this widget gets the frame's answer.
int AttendeesStep::heightForWidth(int width) const
{
    return frame_->heightForWidth(width);
}

QSize AttendeesStep::sizeHint() const
{
    return frame_->sizeHint();
}

}  // namespace orvo
