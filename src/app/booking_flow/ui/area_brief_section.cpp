/*
 * Builds one card per required area, with signal chips and a note field, and keeps the user's
 * input in a single AreaBrief. A chip click or a note edit changes the brief first and then hands
 * the whole brief to the callback. Chips are redrawn from the brief by sync() and are not a source
 * of data themselves.
 */
#include "booking_flow/ui/area_brief_section.h"

#include "booking_flow/ui/flow_chip.h"
#include "booking_flow/ui/flow_panel_shell.h"
#include "booking_flow/ui/flow_style.h"
#include "booking_flow/ui/step_form.h"
#include "core/l10n/l10n.h"
#include "ui/flow_layout.h"
#include "ui/material_icon.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace orvo {

using namespace Qt::StringLiterals;
using namespace areas;

namespace {

QString noteHint(ApprovalArea area)
{
    switch (area) {
    case ApprovalArea::business: return orvo::tr(u"What is the business context, and what does the client want to decide?"_s);
    case ApprovalArea::marketing: return orvo::tr(u"Anything about the room, guests or hospitality they should know?"_s);
    case ApprovalArea::techDesign: return orvo::tr(u"What would you like them to build or show?"_s);
    }
    return {};
}

}  // namespace

// The brief is parsed from the initial JSON before any widget exists, so the fields and chips
// below can be filled from it.
AreaBriefSection::AreaBriefSection(const QJsonObject& initial, OnChanged onChanged, QWidget* parent)
    : QWidget(parent), brief_(AreaBrief::fromJson(initial)), onChanged_(std::move(onChanged))
{
    setObjectName(u"areaBrief"_s);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(10);
    auto* headingRow = new QHBoxLayout;
    // The namespace is spelled out because a plain tr inside a QWidget subclass would find
    // QObject::tr instead.
    headingRow->addWidget(stepHeading(orvo::tr(u"Initial proposal to each team"_s), this), 1);
    // Without quick fill the pointer stays null, so callers of quickFill() must check it.
    if (stepQuickFillEnabled()) {
        quickFill_ = new QPushButton(MaterialIcon::icon(u"bolt"_s, FlowStyle::tokens().warning, 16), orvo::tr(u"Fill for testing"_s), this);
        quickFill_->setObjectName(u"areaBriefQuickFill"_s);
        quickFill_->setFlat(true);
        quickFill_->setCursor(Qt::PointingHandCursor);
        connect(quickFill_, &QPushButton::clicked, this, [this] { fillForTesting(); });
        headingRow->addWidget(quickFill_);
    }
    column->addLayout(headingRow);
    column->addWidget(stepNote(orvo::tr(u"Just flag what you already know. Each team turns this into the detailed plan with you afterwards — you do not need numbers or suppliers here."_s), this));

    for (ApprovalArea area : requiredAreas()) {
        auto* card = new QWidget;
        auto* inner = new QVBoxLayout(card);
        inner->setContentsMargins(0, 0, 0, 0);
        inner->setSpacing(10);
        auto* title = new QHBoxLayout;
        auto* icon = new QLabel(card);
        icon->setPixmap(MaterialIcon::pixmap(areaIcon(area), FlowStyle::green(), 20, devicePixelRatioF()));
        title->addWidget(icon);
        auto* name = stepHeading(areaLabel(area), card);
        title->addWidget(name, 1);
        inner->addLayout(title);
        auto* chipsBox = new QWidget(card);
        auto* flow = new FlowLayout(chipsBox, 8, 8);
        for (const ProposalSignal& signal : signalsOf(area)) {
            auto* chip = new FlowChip(orvo::tr(signal.label), signal.icon, FlowChip::Look::tinted, chipsBox);
            chip->setObjectName(u"signal-"_s + signal.key);
            chip->setPickedIcon(u"check_circle"_s);
            flow->addWidget(chip);
            // chip() in the header builds the same key, so the two must change together. The area
            // prefix keeps equal signal keys of two areas apart.
            chips_.insert(areaWireName(area) + u'/' + signal.key, chip);
            // The key is copied into the lambda, since the signal is only a reference to the
            // loop's current element and the click comes much later.
            connect(chip, &QAbstractButton::clicked, this, [this, area, key = signal.key] {
                // Order matters: sync() and report() both read the brief, so the toggle has to
                // come first.
                brief_.toggle(area, key);
                sync();
                report();
            });
        }
        inner->addWidget(chipsBox);
        auto* note = new StepField(QString(), noteHint(area), 3, card);
        note->setObjectName(u"areaNote-"_s + areaWireName(area));
        // The field has no title, so its label is hidden. The lookup goes by object name and its
        // result is used unchecked, so StepField has to keep a label named "fieldLabel".
        note->findChild<QLabel*>(u"fieldLabel"_s)->hide();
        note->setMaxLength(AreaBrief::kNoteLimit);
        // Set before the edited signal is connected, so putting in the initial note does not call
        // the callback.
        note->setText(brief_.note(area));
        // No sync() is needed here, as a note does not affect which chips are picked.
        connect(note, &StepField::edited, this, [this, area](const QString& text) {
            brief_.setNote(area, text);
            report();
        });
        notes_.insert(int(area), note);
        inner->addWidget(note);
        column->addWidget(new FlowCard(card, QMargins(14, 12, 14, 14), QMargins(0, 0, 0, 0), this));
    }
    // Shows the initial picks without reporting, so building the section does not count as a
    // change.
    sync();
}

// Sets each chip to the brief's state rather than flipping it, so it can be run at any time and
// repeated without effect.
void AreaBriefSection::sync()
{
    for (ApprovalArea area : requiredAreas())
        for (const ProposalSignal& signal : signalsOf(area))
            if (FlowChip* c = chip(area, signal.key)) c->setPicked(brief_.isOn(area, signal.key));
}

// Sends the complete brief, not just the changed area; an empty callback is allowed.
void AreaBriefSection::report()
{
    if (onChanged_) onChanged_(brief_.report());
}

// Fills the brief for all three areas before touching a field, so that an edit signal raised by
// setText would already report the whole brief. The note lookup relies on the constructor having
// made a field for each required area.
void AreaBriefSection::fillForTesting()
{
    brief_.replaceSignals(ApprovalArea::techDesign, {u"needs_build"_s, u"needs_partner"_s});
    brief_.setNote(ApprovalArea::techDesign, orvo::tr(u"They asked to see something interactive with their own data."_s));
    brief_.replaceSignals(ApprovalArea::marketing, {u"needs_food"_s, u"needs_travel"_s});
    brief_.setNote(ApprovalArea::marketing, orvo::tr(u"Around 40 people, lunch included."_s));
    brief_.replaceSignals(ApprovalArea::business, {u"deal_in_play"_s, u"exec_sponsor"_s});
    brief_.setNote(ApprovalArea::business, orvo::tr(u"Renewal conversation, CIO will attend."_s));
    for (ApprovalArea area : requiredAreas()) notes_.value(int(area))->setText(brief_.note(area));
    sync();
    report();
}

}  // namespace orvo
