/*
 * Builds the base-information form, keeps what the user enters, checks it and hands it on. form_
 * is the one state behind the whole step: it is filled before the widgets are built, each control
 * writes its changes straight into it, and the sync methods redraw chips and visibility from it.
 * Next runs submit(), which works from form_ and not from the widgets, and calls the owner's
 * callback only when both the field check and the schedule check pass. The destructor hands over
 * the partial form. The audience is chosen in a separate dialog that works on its own list and
 * reaches form_ only through Done.
 */
#include "booking_flow/ui/base_info_step.h"

#include "ui/text_fit.h"

#include "booking_flow/booking_flow_service.h"
#include "booking_flow/ui/area_brief_section.h"
#include "booking_flow/ui/event_dates_picker.h"
#include "booking_flow/ui/flow_chip.h"
#include "booking_flow/ui/flow_panel_shell.h"
#include "booking_flow/ui/flow_style.h"
#include "booking_flow/ui/step_form.h"
#include "booking_flow/ui/tap_target.h"
#include "booking_flow/verticals.h"
#include "bookings/area_catalogue.h"
#include "bookings/organization_types.h"
#include "core/l10n/l10n.h"
#include "core/service_clock.h"
#include "ui/accessibility.h"
#include "ui/flow_layout.h"
#include "ui/material_icon.h"
#include "ui/panel_route.h"
#include "ui/toast_notification.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QRandomGenerator>
#include <QStyledItemDelegate>
#include <QToolButton>
#include <QVBoxLayout>

namespace orvo {

using namespace Qt::StringLiterals;
using namespace areas;

namespace {

constexpr int kQuickFillToastMs = 1000;
constexpr int kAudienceDialogWidth = 420;

// Gives the translated text for a stored audience label. The untranslated label stays the identity
// used in form_, in object names and in comparisons. Whatever doesn't match the first four labels
// comes out as "Technical Team", so a new label needs its own branch here or it would be shown
// under the wrong name.
QString audienceText(const QString& label)
{
    if (label == u"C-Level"_s) return orvo::tr(u"C-Level"_s);
    if (label == u"Technology Leaders"_s) return orvo::tr(u"Technology Leaders"_s);
    if (label == u"Business Leaders"_s) return orvo::tr(u"Business Leaders"_s);
    if (label == u"Innovation Team"_s) return orvo::tr(u"Innovation Team"_s);
    return orvo::tr(u"Technical Team"_s);
}

// A vertical in the list: its label in bold over its description in small grey.
class VerticalDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    // The text is cleared from a copy of the option so that the style draws only the row's
    // background and selection. The two lines are then drawn by hand in one inset rectangle, the
    // label against its top and the description against its bottom. The description is read from
    // the tool-tip role, where buildForm() puts it.
    void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QStyleOptionViewItem o = option;
        initStyleOption(&o, index);
        o.text.clear();
        o.widget->style()->drawControl(QStyle::CE_ItemViewItem, &o, p, o.widget);
        const QRect r = option.rect.adjusted(12, 6, -12, -6);
        p->setFont(FlowStyle::font(TypeSize::label, QFont::Bold));
        p->setPen(FlowStyle::strongText());
        TextFit::draw(*p, r, Qt::AlignLeft | Qt::AlignTop, index.data(Qt::DisplayRole).toString());
        p->setFont(FlowStyle::font(TypeSize::caption));
        p->setPen(FlowStyle::mutedText());
        TextFit::draw(*p, r, Qt::AlignLeft | Qt::AlignBottom,
                    TextFit::elided(QFontMetrics(p->font()), index.data(Qt::ToolTipRole).toString(), r.width()));
    }
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        // The height is fixed because the base class would allow for a single line. Of the 46
        // pixels, paint() leaves out 6 at the top and 6 at the bottom, so 34 remain for label and
        // description together. Larger fonts need a larger number here, or the two lines run into
        // each other.
        return {QStyledItemDelegate::sizeHint(option, index).width(), 46};
    }
};

// Makes a styled, empty combo box. The placeholder shows only while the current index is -1, so
// the callers add their items first and then set the index themselves, to -1 when the form has no
// value yet.
QComboBox* combo(const QString& name, const QString& placeholder, QWidget* parent)
{
    auto* box = new QComboBox(parent);
    box->setObjectName(name);
    box->setPlaceholderText(placeholder);
    box->setAccessibleName(placeholder);
    box->setFont(FlowStyle::font(FlowStyle::kFieldLabel));
    QPalette palette = box->palette();
    palette.setColor(QPalette::PlaceholderText, FlowStyle::mutedText());
    box->setPalette(palette);
    box->setStyleSheet(u"QComboBox { color: %1; background: transparent; border: 1px solid %2; border-radius: %3px;"
                       " padding: 6px 10px; } QComboBox:focus { border: 1px solid %4; }"_s.arg(
                           ShellStyle::css(FlowStyle::strongText()), ShellStyle::css(FlowStyle::neutralBorder()),
                           QString::number(FlowStyle::kFieldRadius), ShellStyle::css(FlowStyle::green())));
    return box;
}

QLabel* fieldLabel(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setFont(FlowStyle::font(TypeSize::label, QFont::DemiBold));
    label->setStyleSheet(u"color: %1;"_s.arg(ShellStyle::css(FlowStyle::strongText())));
    return label;
}

// One set of values for the quick fill. vertical and type hold keys, not display texts, because
// fillMockData() looks them up in the combo boxes' item data; a key without an item there would
// leave the box with nothing selected while the form holds the key. audience holds untranslated
// labels.
struct Sample {
    QString requester;
    QString employeeId;
    QString vertical;
    QString organization;
    QString type;
    QStringList audience;
};

// The list is built on the first call and kept until the program ends, so the returned reference
// stays valid.
const QList<Sample>& samples()
{
    static const QList<Sample> list{
        {u"Marina Alves"_s, u"123456"_s, u"BFSI"_s, u"Banco Horizonte"_s, u"EXISTING_CUSTOMER"_s, {u"C-Level"_s, u"Technology Leaders"_s}},
        {u"Paulo Nunes"_s, u"234567"_s, u"RETAIL_CPG"_s, u"Mercado Sol"_s, u"EXISTING_CUSTOMER"_s, {u"Business Leaders"_s, u"Innovation Team"_s}},
        {u"Julia Prado"_s, u"345678"_s, u"LIFE_SCIENCES_HEALTHCARE"_s, u"Vitalis Pharma"_s, u"PROSPECT"_s,
         {u"C-Level"_s, u"Technology Leaders"_s, u"Innovation Team"_s}},
        {u"Rafael Dias"_s, u"456789"_s, u"MANUFACTURING"_s, u"Metalúrgica Aurora"_s, u"EXISTING_CUSTOMER"_s,
         {u"Technology Leaders"_s, u"Technical Team"_s}},
        {u"Beatriz Lopes"_s, u"567890"_s, u"HI_TECH"_s, u"Nuvem Labs"_s, u"PARTNER"_s, {u"Technology Leaders"_s, u"Technical Team"_s}},
        {u"Tiago Ramos"_s, u"678901"_s, u"RETAIL_CPG"_s, u"Casa Verde Foods"_s, u"EXISTING_CUSTOMER"_s, {u"Business Leaders"_s, u"C-Level"_s}},
        {u"Larissa Melo"_s, u"789012"_s, u"CMT"_s, u"Onda Telecom"_s, u"EXISTING_CUSTOMER"_s, {u"Technology Leaders"_s, u"Innovation Team"_s}},
        {u"Gustavo Reis"_s, u"890123"_s, u"PUBLIC_SERVICES"_s, u"Secretaria Digital"_s, u"GOVERNMENTAL_INSTITUTION"_s,
         {u"C-Level"_s, u"Business Leaders"_s}},
    };
    return list;
}

}  // namespace

// ---- AudienceDialog ----------------------------------------------------------------------------

AudienceDialog::AudienceDialog(const QStringList& chosen, QWidget* parent) : QWidget(parent), chosen_(chosen)
{
    setObjectName(u"audienceDialog"_s);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(24, 22, 24, 16);
    column->setSpacing(10);
    column->addWidget(stepHeading(orvo::tr(u"Select Target Audience"_s), this));
    for (const QString& label : BaseInfoForm::audienceLabels()) {
        auto* box = new QCheckBox(audienceText(label), this);
        // The object name is also the lookup key: box() finds a check box by this prefix and the
        // untranslated label, so both places must change together.
        box->setObjectName(u"audience-"_s + label);
        box->setChecked(chosen_.contains(label));
        // Connected after the initial setChecked(), so ticking the boxes for the current choice
        // doesn't run this handler. The contains() test keeps a label from being listed twice. The
        // order is that of ticking: from C-Level, Business Leaders, clearing and ticking C-Level
        // again gives Business Leaders, C-Level.
        connect(box, &QCheckBox::toggled, this, [this, label](bool on) {
            if (on && !chosen_.contains(label)) chosen_ << label;
            if (!on) chosen_.removeAll(label);
        });
        column->addWidget(box);
        boxes_ << box;
    }
    auto* actions = new QHBoxLayout;
    actions->addStretch(1);
    auto* cancel = new QPushButton(orvo::tr(u"Cancel"_s), this);
    cancel->setObjectName(u"audienceCancel"_s);
    cancel->setFlat(true);
    cancel->setCursor(Qt::PointingHandCursor);
    cancel->setStyleSheet(u"QPushButton { color: %1; background: transparent; border: none; padding: 8px 14px; }"_s.arg(
        ShellStyle::css(FlowStyle::strongText())));
    auto* done = new QPushButton(orvo::tr(u"Done"_s), this);
    done->setObjectName(u"audienceDone"_s);
    done->setCursor(Qt::PointingHandCursor);
    done->setStyleSheet(u"QPushButton { color: %1; background: %2; border: none; border-radius: 8px; padding: 8px 16px;"
                        " font-weight: 600; }"_s.arg(ShellStyle::css(FlowStyle::buttonText()), ShellStyle::css(FlowStyle::buttonFill())));
    actions->addWidget(cancel);
    actions->addWidget(done);
    column->addLayout(actions);
    // Both buttons only emit a signal. Closing the dialog and taking over the choice is left to
    // whoever opened it, here openAudienceDialog().
    connect(cancel, &QPushButton::clicked, this, &AudienceDialog::cancelled);
    connect(done, &QPushButton::clicked, this, &AudienceDialog::done);
}

// Returns null for a label that has no check box.
QCheckBox* AudienceDialog::box(const QString& label) const
{
    for (QCheckBox* b : boxes_)
        if (b->objectName() == u"audience-"_s + label) return b;
    return nullptr;
}

// ---- BaseInfoStep ------------------------------------------------------------------------------

BaseInfoStep::BaseInfoStep(StepInputs inputs, QScrollArea* scrollController, QWidget* parent)
    : QWidget(parent), inputs_(std::move(inputs))
{
    setObjectName(u"baseInfoStep"_s);
    // The form has to be complete before buildForm() runs further down: the flow kind decides
    // which fields are created, and the controls take their starting values from form_ as they are
    // made. Values given in the inputs are laid over the fresh form, so returning to the step
    // shows them again.
    form_ = BaseInfoForm::forFlow(inputs_.kind == FlowKind::event, inputs_.engagementType);
    if (inputs_.baseInfo) form_.applyInitial(*inputs_.baseInfo);

    auto* footer = new FlowFooter(QString(), orvo::tr(u"Next"_s), [this] { submit(); });
    FlowFrame frame = stepFrame(inputs_, scrollController);
    frame.title = orvo::tr(u"Base Information"_s);
    frame.subtitle = orvo::tr(u"Who is requesting, and for which organization."_s);
    frame.body = buildForm();
    frame.footer = footer;
    if (stepQuickFillEnabled()) {
        QToolButton* quick = quickFillButton();
        connect(quick, &QToolButton::clicked, this, [this] { fillMockData(); });
        frame.action = quick;
    }
    frame_ = FlowPanelShell::fill(frame, this);
}

// Runs however the step ends, after a successful Next as well. form_ and inputs_ are still alive
// in the destructor's body, and the callback gets a finished JSON value, not a reference to the
// step. An empty partial is not handed over.
BaseInfoStep::~BaseInfoStep()
{
    const JsonBody partial = form_.partial();
    if (!partial.isEmpty() && inputs_.onPartialBaseInfo) inputs_.onPartialBaseInfo(partial);
}

// Creates the controls from top to bottom and connects each to form_. The names given to text
// fields and error lines are the ones submit() uses to place messages, so a renamed field must be
// renamed there and in the table in fillMockData() too.
QWidget* BaseInfoStep::buildForm()
{
    auto* body = new QWidget;
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(16);
    // Builds one text field bound to a member of the form, named by a pointer to member. The
    // helper itself captures by reference, which is fine while buildForm() runs; the handler it
    // connects outlives that call and therefore captures member by value. The field is returned so
    // that the caller can adjust it further.
    const auto text = [&](const QString& name, const QString& label, const QString& hint, int lines, QString BaseInfoForm::*member) {
        auto* f = new StepField(label, hint, lines, body);
        f->setObjectName(u"field-"_s + name);
        f->setText(form_.*member);
        connect(f, &StepField::edited, this, [this, member](const QString& t) { form_.*member = t; });
        fields_.insert(name, f);
        column->addWidget(f);
        return f;
    };
    // A label, its control and the control's message, as close together as a text field's.
    const auto group = [&] {
        auto* box = new QWidget(body);
        auto* layout = new QVBoxLayout(box);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(6);
        column->addWidget(box);
        return layout;
    };
    // Registers the message label under the field's name, where setError() and errorOf() find it.
    // It serves the controls that are not a StepField, which shows its own message.
    const auto errorLine = [&](const QString& name, QVBoxLayout* layout) {
        QLabel* e = stepError(body);
        e->setObjectName(u"error-"_s + name);
        errors_.insert(name, e);
        layout->addWidget(e);
    };
    if (form_.event) {
        text(u"eventName"_s, orvo::tr(u"Event name"_s), orvo::tr(u"All Hands, Graduation, Tech Talk…"_s), 1, &BaseInfoForm::eventName)
            ->setCapitals(StepField::Capitals::sentences);
    }
    text(u"requesterName"_s, orvo::tr(u"Your Name"_s), orvo::tr(u"Enter your full name"_s), 1, &BaseInfoForm::requesterName);
    text(u"employeeId"_s, orvo::tr(u"Employee ID"_s), orvo::tr(u"Enter your employee ID"_s), 1, &BaseInfoForm::employeeId);
    // Only an engagement has these controls. For an event vertical_ and organizationType_ stay
    // null and the organization fields are absent from fields_, so code that touches them has to
    // test first, as the sync and quick-fill methods do.
    if (!form_.event) {
        QVBoxLayout* verticalGroup = group();
        verticalGroup->addWidget(fieldLabel(orvo::tr(u"Vertical"_s), body));
        vertical_ = combo(u"vertical"_s, orvo::tr(u"Vertical"_s), body);
        vertical_->setItemDelegate(new VerticalDelegate(vertical_));
        for (const VerticalRow& row : verticalRows()) {
            vertical_->addItem(row.label(), row.key);
            // count() - 1 is the row just added. The tool-tip role carries the description to
            // VerticalDelegate, which paints it as the second line.
            vertical_->setItemData(vertical_->count() - 1, row.description(), Qt::ToolTipRole);
        }
        vertical_->setCurrentIndex(form_.vertical ? vertical_->findData(*form_.vertical) : -1);
        // activated is emitted for a choice by the user and not for setCurrentIndex(), so setting
        // the index from code, here or in the quick fill, doesn't write back into form_.
        connect(vertical_, &QComboBox::activated, this, [this](int i) { form_.vertical = vertical_->itemData(i).toString(); });
        verticalGroup->addWidget(vertical_);
        errorLine(u"vertical"_s, verticalGroup);
        text(u"organizationName"_s, orvo::tr(u"Organization Name"_s), orvo::tr(u"Enter the organization/company name"_s), 1,
             &BaseInfoForm::organizationName);
        QVBoxLayout* typeGroup = group();
        typeGroup->addWidget(fieldLabel(orvo::tr(u"Organization Type"_s), body));
        organizationType_ = combo(u"organizationType"_s, orvo::tr(u"Organization Type"_s), body);
        for (const QString& type : BaseInfoForm::organizationTypes()) organizationType_->addItem(organizationTypeLabel(type), type);
        organizationType_->setCurrentIndex(form_.organizationType ? organizationType_->findData(*form_.organizationType) : -1);
        connect(organizationType_, &QComboBox::activated, this, [this](int i) {
            form_.organizationType = organizationType_->itemData(i).toString();
            syncOrganizationType();
        });
        typeGroup->addWidget(organizationType_);
        errorLine(u"organizationType"_s, typeGroup);
        text(u"organizationTypeOther"_s, orvo::tr(u"Specify Organization Type"_s), orvo::tr(u"Please specify the type"_s), 1,
             &BaseInfoForm::organizationTypeOther);
        text(u"organizationDescription"_s, orvo::tr(u"Organization Description (optional)"_s),
             orvo::tr(u"Brief description of the organization"_s), 3, &BaseInfoForm::organizationDescription);
        text(u"objectiveInterest"_s, orvo::tr(u"Objective / Interest in Orvo (optional)"_s),
             orvo::tr(u"What do you hope to learn or achieve?"_s), 3, &BaseInfoForm::objectiveInterest);
        // Sets the first visibility of the "specify" field. It has to come after that field is in
        // fields_, otherwise the field would stay visible for every type until the user picked
        // one.
        syncOrganizationType();
    }

    // Target audience: the chosen labels as chips, or the hint; a click opens the dialog.
    QVBoxLayout* audienceGroup = group();
    audienceGroup->addWidget(fieldLabel(form_.event ? orvo::tr(u"Target Audience"_s) : orvo::tr(u"Target Audience *"_s), body));
    audienceBox_ = new QWidget(body);
    audienceBox_->setObjectName(u"audienceField"_s);
    // A plain QWidget stands in for a button here, so it needs this attribute to draw the border
    // from its style sheet, a focus policy to be reached with the keyboard, and an event filter to
    // react to clicks and keys.
    audienceBox_->setAttribute(Qt::WA_StyledBackground);
    audienceBox_->setCursor(Qt::PointingHandCursor);
    audienceBox_->setFocusPolicy(Qt::StrongFocus);
    audienceBox_->setAccessibleName(orvo::tr(u"Select target audience"_s));
    // Pressed (click, Enter, Space) it opens the choice of audiences: a button to a screen reader.
    setAccessibleRole(audienceBox_, QAccessible::Button);
    audienceBox_->setStyleSheet(u"#audienceField { border: 1px solid %1; border-radius: %2px; }"_s.arg(
        ShellStyle::css(FlowStyle::neutralBorder()), QString::number(FlowStyle::kFieldRadius)));
    audienceBox_->installEventFilter(this);
    audienceFlow_ = new FlowLayout(audienceBox_, 6, 6);
    audienceFlow_->setContentsMargins(10, 8, 10, 8);
    audienceHint_ = new QLabel(orvo::tr(u"Select target audience"_s), audienceBox_);
    audienceHint_->setFont(FlowStyle::font(FlowStyle::kFieldLabel));
    audienceHint_->setStyleSheet(u"color: %1;"_s.arg(ShellStyle::css(FlowStyle::mutedText())));
    // A click on the hint goes to the box beneath it, whose events the filter watches.
    audienceHint_->setAttribute(Qt::WA_TransparentForMouseEvents);
    audienceGroup->addWidget(audienceBox_);
    errorLine(u"targetAudience"_s, audienceGroup);
    // Needs the flow layout, the hint and the error line to exist already: it uses the first two
    // without a test and clears the third when labels are chosen.
    syncAudience();

    // Technology domains.
    column->addWidget(stepHeading(orvo::tr(u"Which fronts does the client want to attack?"_s), body));
    column->addWidget(stepNote(orvo::tr(u"Optional. Tech & Design answers with the full proposal of what will be built and shown."_s), body));
    auto* domains = new QWidget(body);
    auto* domainFlow = new FlowLayout(domains, 8, 8);
    for (const CatalogueOption& option : domainCatalogue()) {
        auto* chip = new FlowChip(orvo::tr(option.label), option.icon, FlowChip::Look::tinted, domains);
        chip->setObjectName(u"domain-"_s + option.key);
        chip->setToolTip(orvo::tr(option.description));
        chip->setProperty("key", option.key);
        // The click changes the list in form_ and then every chip is set again from that list, so
        // a chip can't drift from the stored choice. The key is captured by value because option
        // is only a loop reference. Keys picked later are appended, so the list keeps the order of
        // clicking.
        connect(chip, &QAbstractButton::clicked, this, [this, key = option.key] {
            if (form_.techDomains.contains(key)) form_.techDomains.removeAll(key);
            else form_.techDomains << key;
            syncDomains();
        });
        domainFlow->addWidget(chip);
        domainChips_ << chip;
    }
    column->addWidget(domains);
    syncDomains();

    // Days and hours.
    const QString kind = form_.event ? u"EVENT"_s : u"ENGAGEMENT"_s;
    // The picker reports days and window together, and both are stored in one go, so form_ never
    // holds new days with the window of an earlier report.
    dates_ = new EventDatesPicker(form_.days, kind, inputs_.engagementType, form_.halfDay, form_.window,
                                  [this](const QList<QDate>& days, const std::optional<TimeWindow>& window) {
                                      form_.days = days;
                                      form_.window = window;
                                  },
                                  body);
    column->addWidget(dates_);

    // The area brief.
    brief_ = new AreaBriefSection(form_.areaBrief.toObject(), [this](const JsonBody& brief) { form_.areaBrief = brief; }, body);
    column->addWidget(brief_);
    return body;
}

// A handled event returns true and ends there, so the box doesn't process it a second time.
// Everything else goes on to the base class.
bool BaseInfoStep::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == audienceBox_ && handleTapTargetEvent(event, [this] { openAudienceDialog(); })) return true;
    return QWidget::eventFilter(watched, event);
}

// The dialog starts from the current choice and nothing in form_ changes while it is open. Returns
// the dialog after the route has been opened.
AudienceDialog* BaseInfoStep::openAudienceDialog()
{
    auto* route = new PanelRoute(window(), PanelRoute::Form::Dialog);
    route->setObjectName(u"audienceRoute"_s);
    route->setMaxWidth(kAudienceDialogWidth);
    route->setSurfaceColor(ShellStyle::panelColor());
    auto* dialog = new AudienceDialog(form_.audience);
    // The route is created on the window, not on this step, so it may still be open when the step
    // is gone; the guarded pointer then skips the update and only closes the route. The route is
    // also the context of both connections, which therefore end with it. The choice is read before
    // close() is called, while the dialog is certain to exist.
    QPointer<BaseInfoStep> self(this);
    connect(dialog, &AudienceDialog::done, route, [self, route, dialog] {
        if (self) {
            self->form_.audience = dialog->chosen();
            self->syncAudience();
        }
        route->close();
    });
    connect(dialog, &AudienceDialog::cancelled, route, [route] { route->close(); });
    route->setContent(dialog);
    route->open();
    return dialog;
}

// Throws away the chips and makes new ones from form_.audience, so it can be called after any
// change, whether from the dialog, a chip's own remove button or the quick fill.
void BaseInfoStep::syncAudience()
{
    for (FlowChip* chip : audienceChips_) {
        audienceFlow_->removeWidget(chip);
        // Deleted later, not at once, because this method also runs from inside a chip's remove
        // handler, and an immediate delete would destroy the chip while its code is still on the
        // stack. It is taken out of the layout first so that it no longer holds a place until
        // then.
        chip->deleteLater();
    }
    audienceChips_.clear();
    // The hint is taken out on every pass and put back only for an empty choice, so repeated calls
    // don't add it to the layout twice.
    audienceFlow_->removeWidget(audienceHint_);
    for (const QString& label : form_.audience) {
        auto* chip = new FlowChip(audienceText(label), QString(), FlowChip::Look::removable, audienceBox_);
        chip->setObjectName(u"audienceChip"_s);
        chip->setProperty("label", label);
        chip->setOnRemove([this, label] {
            form_.audience.removeAll(label);
            syncAudience();
        });
        audienceFlow_->addWidget(chip);
        audienceChips_ << chip;
    }
    if (form_.audience.isEmpty()) audienceFlow_->addWidget(audienceHint_);
    audienceHint_->setVisible(form_.audience.isEmpty());
    // Choosing a label clears the "required" message at once. Emptying the choice doesn't raise it
    // again; that waits for the next submit().
    if (!form_.audience.isEmpty()) setError(u"targetAudience"_s, std::nullopt);
}

void BaseInfoStep::syncDomains()
{
    for (FlowChip* chip : domainChips_) chip->setPicked(form_.techDomains.contains(chip->property("key").toString()));
}

// An unset type compares unequal to OTHER and so hides the field as well. In an event the field
// doesn't exist and the call does nothing.
void BaseInfoStep::syncOrganizationType()
{
    // Leaving OTHER hides the field and keeps its text.
    if (StepField* other = fields_.value(u"organizationTypeOther"_s)) other->setVisible(form_.organizationType == u"OTHER"_s);
}

// Shows the message for a name, or clears it when key is empty. The name is looked up among the
// text fields and the error lines; one that this flow didn't build is in neither and is ignored. A
// text field gets the key as it is, while an error line gets the translated text.
void BaseInfoStep::setError(const QString& name, const std::optional<QString>& key)
{
    if (StepField* f = fields_.value(name)) f->setError(key);
    if (QLabel* e = errors_.value(name)) {
        e->setText(key ? orvo::tr(*key) : QString());
        e->setVisible(key.has_value());
    }
}

// Tests isHidden() and not isVisible(): a message that was set counts even while the step's window
// is not on screen.
QString BaseInfoStep::errorOf(const QString& name) const
{
    QLabel* e = errors_.value(name);
    return e && !e->isHidden() ? e->text() : QString();
}

// busy_ ignores a second Next that arrives while the first is still being handled, for example
// from within the callback. The callback may also destroy the step, so the flag is reset through a
// guarded pointer, and nothing after the callback may touch members without that test.
void BaseInfoStep::submit()
{
    if (busy_) return;
    busy_ = true;
    QPointer<BaseInfoStep> self(this);
    const auto done = [&] {
        if (self) busy_ = false;
    };
    const QMap<QString, QString> failed = form_.check();
    // Goes through all names, not only the failed ones, so that old messages disappear. If
    // employeeId and vertical failed and the user then fills in the ID, the next check returns
    // only vertical and employeeId gets an empty message. The decision below looks at the whole
    // result, so a failed name not listed here still blocks Next but shows only the toast.
    for (const QString& name : {u"eventName"_s, u"requesterName"_s, u"employeeId"_s, u"vertical"_s, u"organizationName"_s,
                                u"organizationType"_s, u"organizationTypeOther"_s, u"targetAudience"_s}) {
        const auto it = failed.constFind(name);
        setError(name, it == failed.constEnd() ? std::nullopt : std::optional<QString>(*it));
    }
    if (!failed.isEmpty()) {
        ToastNotification::show(this, orvo::tr(u"Please fill in all required fields"_s), ToastType::error);
        done();
        return;
    }
    // Reached only when the fields are in order, so one press shows one toast at most.
    if (const auto problem = form_.scheduleProblem()) {
        ToastNotification::show(this, orvo::tr(*problem), ToastType::error);
        done();
        return;
    }
    const JsonBody map = form_.toMap();
    try {
        if (inputs_.onBaseInfo) inputs_.onBaseInfo(map);
    } catch (...) {
        // Without this reset an exception from the callback would leave busy_ set, and Next would
        // do nothing from then on. The exception itself is passed on.
        done();
        throw;
    }
    done();
}

// Fills form_ with sample values first and then brings the widgets in line with it. Engagement
// values are written for an event too, where no control shows them. A requester name already
// entered is kept; the other sampled values are overwritten.
void BaseInfoStep::fillMockData()
{
    QRandomGenerator random(QRandomGenerator::system()->generate());
    const Sample& s = samples().at(random.bounded(int(samples().size())));
    if (form_.requesterName.trimmed().isEmpty()) form_.requesterName = s.requester;
    form_.employeeId = s.employeeId;
    form_.vertical = s.vertical;
    form_.organizationName = s.organization;
    form_.organizationType = s.type;
    const QStringList descriptions{orvo::tr(u"A market-leading organization with a strong innovation agenda."_s),
                                   orvo::tr(u"A fast-growing company modernizing its core operations."_s),
                                   orvo::tr(u"A traditional institution starting a broad digital transformation."_s)};
    const QStringList objectives{orvo::tr(u"Explore AI and cloud solutions for the next wave of growth."_s),
                                 orvo::tr(u"See working demos built on their own data and processes."_s),
                                 orvo::tr(u"Align leadership around a joint innovation roadmap."_s)};
    form_.organizationDescription = descriptions.at(random.bounded(3));
    form_.objectiveInterest = objectives.at(random.bounded(3));
    form_.audience = s.audience;
    JsonBody brief;
    // In each of the three areas one item is fixed to true and the other is drawn: bounded(2)
    // gives 0 or 1, which becomes false or true.
    brief.insert(u"TECH_DESIGN"_s, JsonBody{{u"itens"_s, QJsonObject{{u"needs_build"_s, true}, {u"client_data"_s, bool(random.bounded(2))}}},
                                            {u"notas"_s, orvo::tr(u"They asked to see something interactive with their own data."_s)}});
    brief.insert(u"MARKETING"_s, JsonBody{{u"itens"_s, QJsonObject{{u"needs_food"_s, true}, {u"needs_travel"_s, bool(random.bounded(2))}}},
                                          {u"notas"_s, orvo::tr(u"Around 40 people, lunch included."_s)}});
    brief.insert(u"BUSINESS"_s, JsonBody{{u"itens"_s, QJsonObject{{u"deal_in_play"_s, true}, {u"exec_sponsor"_s, bool(random.bounded(2))}}},
                                         {u"notas"_s, orvo::tr(u"Renewal conversation, the CIO will attend."_s)}});
    form_.areaBrief = brief;
    const bool whole = inputs_.engagementType == u"INNOVATION_EXCHANGE"_s || inputs_.engagementType == u"HACKATHON"_s;
    // bounded(20) gives 0 to 19, so the day lies 45 to 64 days ahead for the two engagement types
    // above and 10 to 29 for the rest. The loop then moves a Saturday (6) or Sunday (7) to Monday:
    // 10 days after a Wednesday is a Saturday, which becomes the Monday 12 days ahead.
    QDate day = ServiceClock::instance().now().toLocalTime().date().addDays((whole ? 45 : 10) + random.bounded(20));
    while (day.dayOfWeek() >= 6) day = day.addDays(1);
    form_.days = {day};
    form_.window = form_.defaultWindow();
    form_.techDomains.clear();
    // Gives 1 to 3. The loop draws again on a repeated key until that many different ones are in
    // the list, so it ends only if the domain catalogue has at least three distinct keys.
    const int count = 1 + random.bounded(3);
    while (form_.techDomains.size() < count) {
        const QString key = domainCatalogue().at(random.bounded(int(domainCatalogue().size()))).key;
        if (!form_.techDomains.contains(key)) form_.techDomains << key;
    }
    if (form_.event) {
        const QStringList events{u"Graduation Ceremony"_s, u"Partner Summit"_s, u"Tech Talk: Agentic AI"_s, u"All Hands Q3"_s,
                                 u"Innovation Awards"_s, u"Hack Night"_s, u"Leadership Offsite"_s, u"Customer Day"_s};
        form_.eventName = events.at(random.bounded(int(events.size())));
    }
    // Show the new values.
    for (auto it = fields_.begin(); it != fields_.end(); ++it) {
        // Maps field names to form members, as the calls in buildForm() do. A text field without
        // an entry here is passed over and would keep showing its old text after a quick fill.
        static const QHash<QString, QString BaseInfoForm::*> members{
            {u"eventName"_s, &BaseInfoForm::eventName}, {u"requesterName"_s, &BaseInfoForm::requesterName},
            {u"employeeId"_s, &BaseInfoForm::employeeId}, {u"organizationName"_s, &BaseInfoForm::organizationName},
            {u"organizationTypeOther"_s, &BaseInfoForm::organizationTypeOther},
            {u"organizationDescription"_s, &BaseInfoForm::organizationDescription},
            {u"objectiveInterest"_s, &BaseInfoForm::objectiveInterest}};
        if (members.contains(it.key())) it.value()->setText(form_.*members.value(it.key()));
    }
    // The optional is certain to hold a value here because it was assigned above; the pointer test
    // is for an event, which has no such box.
    if (vertical_) vertical_->setCurrentIndex(vertical_->findData(*form_.vertical));
    if (organizationType_) organizationType_->setCurrentIndex(organizationType_->findData(*form_.organizationType));
    syncOrganizationType();
    syncAudience();
    syncDomains();
    dates_->setFromOwner(form_.days, form_.window);
    // The brief section is rebuilt from the new brief.
    auto* old = brief_;
    // The new section takes its parent from the old one, so it is made while that still exists. It
    // needs its own callback into form_, and brief_ is moved to it at once so that areaBrief()
    // returns the section in use.
    brief_ = new AreaBriefSection(form_.areaBrief.toObject(), [this](const JsonBody& b) { form_.areaBrief = b; }, old->parentWidget());
    old->parentWidget()->layout()->replaceWidget(old, brief_);
    old->deleteLater();
    const QString shown = form_.event && !form_.eventName.trimmed().isEmpty() ? form_.eventName : form_.organizationName;
    ToastNotification::show(this, u"✅ "_s + shown, ToastType::success, kQuickFillToastMs);
}

// The step has no size of its own: both size methods pass on the frame's answer, and frame_ is set
// by the constructor before a layout can ask.
int BaseInfoStep::heightForWidth(int width) const
{
    return frame_->heightForWidth(width);
}

QSize BaseInfoStep::sizeHint() const
{
    return frame_->sizeHint();
}

}  // namespace orvo
