/*
 * Builds the form in which one agenda block is entered or changed, and reads it back as a draft.
 * Data goes in once and comes out on request: the constructor copies the given draft into the
 * widgets, and value() makes a fresh draft from them. The widgets kept as members are those that
 * value() or the title check needs later. The room chips and value() share one rule: a group id of
 * 0 or more is an index into agenda_builder::rooms().
 */
#include "calendar/ui/agenda_block_dialog.h"

#include "calendar/availability_rules.h"
#include "core/l10n/l10n.h"
#include "core/l10n/local_format.h"
#include "ui/length_counter.h"
#include "ui/material_icon.h"
#include "ui/style.h"

#include <QButtonGroup>
#include <QCalendarWidget>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimeEdit>
#include <QToolButton>
#include <QVBoxLayout>

namespace orvo {

using namespace Qt::StringLiterals;

namespace {
constexpr int kMaxTitle = 160;
}

AgendaBlockDialog::AgendaBlockDialog(bool isNew, const agenda_builder::BlockDraft& draft, QWidget* parent) : QDialog(parent)
{
    setObjectName(u"agendaBlockDialog"_s);
    setWindowTitle(isNew ? orvo::tr(u"Add block"_s) : orvo::tr(u"Edit block"_s));
    setModal(true);
    // Framed on its own: a desktop without decorations would otherwise show it melted into the panel.
    setAttribute(Qt::WA_StyledBackground);
    const ThemeTokens& look = ShellStyle::tokens();
    // The fields' rounded look takes the platform's own arrows away: the time fields' steppers and
    // the day's drop-down draw small chevrons instead.
    setStyleSheet(u"#agendaBlockDialog { background: %1; border: 1px solid %2; border-radius: 12px; }"
                  u"QTimeEdit, QDateEdit { padding-right: 30px; }"
                  u"QTimeEdit::up-button, QTimeEdit::down-button { subcontrol-origin: border; width: 28px; border: none; background: transparent; }"
                  u"QTimeEdit::up-button { subcontrol-position: top right; }"
                  u"QTimeEdit::down-button { subcontrol-position: bottom right; }"
                  u"QDateEdit::drop-down { subcontrol-origin: border; subcontrol-position: center right; width: 30px; border: none;"
                  u" background: transparent; }"
                  u"QTimeEdit::up-button:hover, QTimeEdit::down-button:hover, QDateEdit::drop-down:hover { background: %3; border-radius: 6px; }"
                  u"QTimeEdit::up-arrow { image: url(:/orvo/icons/stepper-up.svg); width: 10px; height: 6px; }"
                  u"QTimeEdit::down-arrow, QDateEdit::down-arrow { image: url(:/orvo/icons/stepper-down.svg); width: 10px; height: 6px; }"_s.arg(
                      ShellStyle::css(look.panel), ShellStyle::css(look.outline), ShellStyle::css(look.hoverTint)));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(20, 16, 20, 16);
    column->setSpacing(10);
    auto* heading = new QLabel(windowTitle(), this);
    heading->setFont(ShellStyle::font(this, TypeSize::title, QFont::DemiBold));
    column->addWidget(heading);

    column->addWidget(new QLabel(orvo::tr(u"What happens here?"_s), this));
    title_ = new QLineEdit(draft.title, this);
    title_->setObjectName(u"agendaBlockTitle"_s);
    column->addWidget(title_);
    auto* titleLength = new LengthCounter(title_, kMaxTitle, this);
    column->addWidget(titleLength);

    column->addWidget(new QLabel(orvo::tr(u"Day"_s), this));
    day_ = new QDateEdit(draft.day, this);
    day_->setObjectName(u"agendaBlockDay"_s);
    // Has to come before calendarWidget() below: Qt returns null there while the calendar popup is
    // off, and the picker would then keep its default look.
    day_->setCalendarPopup(true);
    // The range is worked out from the draft's own day. Qt moves a date outside a newly set range
    // to the nearest end, so the field would show another day if dayRange() left the draft's day
    // out.
    const auto [first, last] = agenda_builder::dayRange(draft.day);
    day_->setDateRange(first, last);
    day_->setDisplayFormat(LocalFormat::datePattern(u"dddd, MMM d"_s, day_->locale()));
    // The date picker in the dialog's colours: its month and year readable on the navigation bar,
    // its month arrows as the app's chevrons.
    if (QCalendarWidget* picker = day_->calendarWidget()) {
        picker->setStyleSheet(u"QWidget#qt_calendar_navigationbar { background: %1; }"
                              u"QToolButton { color: %2; background: transparent; border: none; padding: 4px 8px; font-weight: 600; }"
                              u"QToolButton:hover { background: %3; border-radius: 6px; }"
                              u"QToolButton::menu-indicator { image: none; }"_s.arg(
                                  ShellStyle::css(look.panel), ShellStyle::css(look.onSurface), ShellStyle::css(look.hoverTint)));
        const QColor arrows = ShellStyle::strongColor();
        // These object names belong to Qt's own calendar widget. If one is not found, findChild
        // returns null and that button keeps its own arrow.
        if (auto* back = picker->findChild<QToolButton*>(u"qt_calendar_prevmonth"_s))
            back->setIcon(MaterialIcon::icon(u"chevron_left"_s, arrows, 18));  // mirrored right to left by the icon
        if (auto* on = picker->findChild<QToolButton*>(u"qt_calendar_nextmonth"_s))
            on->setIcon(MaterialIcon::icon(u"chevron_right"_s, arrows, 18));
    }
    column->addWidget(day_);

    auto* times = new QHBoxLayout;
    // Puts a label above a time field and adds the pair to the row; the stretch of 1 gives both
    // pairs the same share of the width.
    auto timeField = [this, times](const QString& label, const QTime& value, const QString& name) {
        auto* box = new QVBoxLayout;
        box->addWidget(new QLabel(label, this));
        auto* edit = new QTimeEdit(value, this);
        edit->setObjectName(name);
        edit->setDisplayFormat(u"HH:mm"_s);
        box->addWidget(edit);
        times->addLayout(box, 1);
        return edit;
    };
    start_ = timeField(orvo::tr(u"Starts"_s), draft.start, u"agendaBlockStart"_s);
    end_ = timeField(orvo::tr(u"Ends"_s), draft.end, u"agendaBlockEnd"_s);
    column->addLayout(times);

    column->addWidget(new QLabel(orvo::tr(u"Room"_s), this));
    rooms_ = new QButtonGroup(this);
    auto* chips = new QHBoxLayout;
    chips->setSpacing(6);
    const ThemeTokens& t = ShellStyle::tokens();
    const QColor green = QColor::fromRgba(availability::kGreen);
    const QString chipStyle = u"QPushButton { padding: 6px 10px; border-radius: 14px; border: 1px solid %1; background: transparent; color: %2; }"
                              u"QPushButton:checked { border-color: %3; background: %4; font-weight: 700; }"_s.arg(
                                  ShellStyle::css(t.outline), ShellStyle::css(t.onSurface), ShellStyle::css(green),
                                  ShellStyle::css(ShellStyle::withAlpha(green, 0.14)));
    auto addChip = [&](const QString& label, int id, bool checked) {
        auto* chip = new QPushButton(label, this);
        chip->setObjectName(u"agendaRoomChip"_s);
        chip->setCheckable(true);
        chip->setChecked(checked);
        chip->setCursor(Qt::PointingHandCursor);
        chip->setStyleSheet(chipStyle);
        // Qt takes the id -1 as a request for an automatic one, and those start at -2, so the "No
        // room" chip does not keep the -1 it is given. Ids from 0 up are kept as passed. That is
        // why value() tests for 0 or more and not for one fixed number.
        rooms_->addButton(chip, id);
        chips->addWidget(chip);
    };
    addChip(orvo::tr(u"No room"_s), -1, !draft.room);
    // Ids follow the order of rooms(), so the third room gets id 2. The draft is matched by the
    // room's name, not by its translated label; a draft without a room matches none.
    for (int i = 0; i < agenda_builder::rooms().size(); ++i)
        addChip(orvo::tr(agenda_builder::rooms()[i].label), i, draft.room == agenda_builder::rooms()[i].name);
    chips->addStretch(1);
    column->addLayout(chips);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    auto* cancel = new QPushButton(orvo::tr(u"Cancel"_s), this);
    cancel->setObjectName(u"agendaBlockCancel"_s);
    save_ = new QPushButton(orvo::tr(u"Save"_s), this);
    save_->setObjectName(u"agendaBlockSave"_s);
    // Enter in a text field triggers the default button, but not while it is disabled, so the
    // title check holds for the keyboard as well.
    save_->setDefault(true);
    buttons->addWidget(cancel);
    buttons->addWidget(save_);
    column->addLayout(buttons);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(save_, &QPushButton::clicked, this, &QDialog::accept);
    // A title of fewer than 2 characters (after trimming), or past its limit, cannot be saved; what
    // was typed stays.
    const auto check = [this, titleLength] { save_->setEnabled(title_->text().trimmed().size() >= 2 && !titleLength->isOver()); };
    connect(title_, &QLineEdit::textChanged, this, check);
    // textChanged reports later edits only. This first run sets the button for the title the draft
    // brought along: disabled for an empty one, enabled for a valid one.
    check();
    title_->setFocus();
}

// Reads the widgets anew on each call. The title is trimmed the same way as in the Save check, so
// an accepted "  Lunch " comes back as "Lunch".
agenda_builder::BlockDraft AgendaBlockDialog::value() const
{
    agenda_builder::BlockDraft d;
    d.title = title_->text().trimmed();
    d.day = day_->date();
    d.start = start_->time();
    d.end = end_->time();
    // Negative for the "No room" chip and also when no chip is checked; in both cases the draft's
    // room is left unset.
    const int id = rooms_->checkedId();
    if (id >= 0)
        d.room = agenda_builder::rooms().at(id).name;
    return d;
}

}  // namespace orvo
