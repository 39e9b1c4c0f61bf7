/*
 * Lets a person change an existing booking in two steps, the base information and, where the form
 * requires it, a questionnaire, and then sends the result. Input goes into form_ as it is typed,
 * so checking and saving read the form and not the widgets. Attendee cards write straight into the
 * form's attendee list through a pointer, which is why the cards are rebuilt after the list
 * changes. The main button checks the step on screen and either moves on or runs save(). Saving
 * and closing both end in leave(), which emits finished() with whether the booking was saved.
 */
#include "booking_outputs/ui/booking_edit_page.h"

#include "bookings/booking.h"
#include "bookings/booking_writes.h"
#include "bookings/bookings_api.h"
#include "bookings/organization_types.h"
#include "core/api_service.h"
#include "core/error_message.h"
#include "core/fire_and_forget.h"
#include "core/l10n/l10n.h"
#include "core/l10n/local_format.h"
#include "orvo/build_settings.h"
#include "ui/confirm_dialog.h"
#include "ui/material_icon.h"
#include "ui/spinner.h"
#include "ui/style.h"
#include "ui/toast_notification.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace orvo {

using namespace Qt::StringLiterals;

namespace {

// Starts hidden, so a field that has not been checked yet takes no room for its message.
// showEditError() fills it and shows it later.
QLabel* editErrorLabel(QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setObjectName(u"fieldError"_s);
    label->setStyleSheet(u"color: %1; %2"_s.arg(ShellStyle::css(ShellStyle::tokens().dangerText),
                                                ShellStyle::cssFontSize(TypeSize::label)));
    label->hide();
    return label;
}

QLabel* editFieldLabel(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setFont(ShellStyle::font(parent, TypeSize::label, QFont::DemiBold));
    return label;
}

// The height is fixed from the font's line spacing plus 16 pixels for the frame and margins: a
// spacing of 17 gives 17 * 3 + 16 = 67 pixels. Longer text scrolls inside.
QPlainTextEdit* editThreeLines(const QString& hint, QWidget* parent)
{
    auto* edit = new QPlainTextEdit(parent);
    edit->setPlaceholderText(hint);
    // Tab moves to the next field, as it does in the single-line inputs, and does not type a tab
    // character.
    edit->setTabChangesFocus(true);
    const int line = edit->fontMetrics().lineSpacing();
    edit->setFixedHeight(line * 3 + 16);
    return edit;
}

// Takes the translation key that the EditFormRules checks return, where an empty key means the
// value is fine. The empty case also clears and hides the label, so one call both raises a message
// and takes an old one away.
void showEditError(QLabel* label, const QString& key)
{
    label->setText(key.isEmpty() ? QString() : orvo::tr(key));
    label->setVisible(!key.isEmpty());
}

// The time as the person's locale writes it.
QString editShownTime(const QTime& time) { return QLocale(L10n::intlLocale()).toString(time, QLocale::ShortFormat); }

}  // namespace

// ---- EditAttendeeCard ------------------------------------------------------------------------------

EditAttendeeCard::EditAttendeeCard(AttendeeFields* fields, int position, bool open, QWidget* parent)
    : QWidget(parent), fields_(fields), position_(position), open_(open), title_(new QLabel(this)),
      body_(new QWidget(this)), name_(new QLineEdit(body_)), email_(new QLineEdit(body_)), role_(new QLineEdit(body_)),
      jobPosition_(new QLineEdit(body_)), nameError_(editErrorLabel(body_)), emailError_(editErrorLabel(body_))
{
    // The card does not own fields_: it points at an element of the page's attendee list and has
    // to be replaced before that element moves or goes away.
    setObjectName(u"attendeeCard"_s);
    // A plain QWidget subclass does not paint a style sheet's border or background without this
    // attribute. The selector below names the object, so the border stays off the inputs inside
    // the card.
    setAttribute(Qt::WA_StyledBackground);
    const ThemeTokens& t = ShellStyle::tokens();
    setStyleSheet(u"QWidget#attendeeCard { border: 1px solid %1; border-radius: 12px; }"_s.arg(ShellStyle::css(t.outline)));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(12, 8, 12, 12);
    auto* head = new QHBoxLayout;
    auto* toggle = new QToolButton(this);
    toggle->setObjectName(u"attendeeToggle"_s);
    toggle->setAutoRaise(true);
    toggle->setIcon(MaterialIcon::icon(u"expand_more"_s, t.textMuted, 20));
    toggle->setToolTip(orvo::tr(u"Details"_s));
    title_->setObjectName(u"attendeeTitle"_s);
    title_->setFont(ShellStyle::font(this, TypeSize::body, QFont::DemiBold));
    title_->setCursor(Qt::PointingHandCursor);
    auto* remove = new QToolButton(this);
    remove->setObjectName(u"attendeeRemove"_s);
    remove->setAutoRaise(true);
    remove->setIcon(MaterialIcon::icon(u"delete_outline"_s, t.danger, 20));
    remove->setToolTip(orvo::tr(u"Remove"_s));
    head->addWidget(title_, 1);
    head->addWidget(remove);
    head->addWidget(toggle);
    column->addLayout(head);
    connect(toggle, &QToolButton::clicked, this, [this] { setOpen(!open_); });
    connect(remove, &QToolButton::clicked, this, &EditAttendeeCard::removeRequested);

    auto* body = new QVBoxLayout(body_);
    body->setContentsMargins(0, 4, 0, 0);
    name_->setObjectName(u"attendeeName"_s);
    email_->setObjectName(u"attendeeEmail"_s);
    role_->setObjectName(u"attendeeRole"_s);
    jobPosition_->setObjectName(u"attendeePosition"_s);
    name_->setPlaceholderText(orvo::tr(u"Attendee full name"_s));
    email_->setPlaceholderText(QString::fromUtf8(build::kSampleUserName) + u"@company.com"_s);
    email_->setInputMethodHints(Qt::ImhEmailCharactersOnly);
    role_->setPlaceholderText(orvo::tr(u"e.g., Decision Maker, Influencer"_s));
    jobPosition_->setPlaceholderText(orvo::tr(u"Job title or position"_s));
    body->addWidget(editFieldLabel(orvo::tr(u"Name"_s), body_));
    body->addWidget(name_);
    body->addWidget(nameError_);
    body->addWidget(editFieldLabel(orvo::tr(u"Email"_s), body_));
    body->addWidget(email_);
    body->addWidget(emailError_);
    body->addWidget(editFieldLabel(orvo::tr(u"Role (optional)"_s), body_));
    body->addWidget(role_);
    body->addWidget(editFieldLabel(orvo::tr(u"Position (optional)"_s), body_));
    body->addWidget(jobPosition_);
    column->addWidget(body_);
    // The inputs are filled before their signals are connected, so showing the stored values
    // neither writes them back nor emits changed().
    name_->setText(fields_->name);
    email_->setText(fields_->email);
    role_->setText(fields_->role);
    jobPosition_->setText(fields_->position);
    // Only the name has more to do than store its text, because the card's title shows it as it is
    // typed.
    connect(name_, &QLineEdit::textChanged, this, [this](const QString& text) {
        fields_->name = text;
        refreshTitle();
        emit changed();
    });
    connect(email_, &QLineEdit::textChanged, this, [this](const QString& text) { fields_->email = text; });
    connect(role_, &QLineEdit::textChanged, this, [this](const QString& text) { fields_->role = text; });
    connect(jobPosition_, &QLineEdit::textChanged, this, [this](const QString& text) { fields_->position = text; });
    // Folding hides the whole body, error labels included, while the text stays in the inputs and
    // in fields_.
    body_->setVisible(open_);
    refreshTitle();
}

// QWidget ignores a press by default and it would pass to the parent, which would then get the
// release too. Accepting it here brings the matching release to mouseReleaseEvent().
void EditAttendeeCard::mousePressEvent(QMouseEvent* event) { event->accept(); }

void EditAttendeeCard::mouseReleaseEvent(QMouseEvent* event)
{
    // The title row folds the card open and shut.
    if (event->button() == Qt::LeftButton && event->position().y() < body_->geometry().top()) setOpen(!open_);
    QWidget::mouseReleaseEvent(event);
}

// Folding is more than looks: validate() passes a folded card without checking it.
void EditAttendeeCard::setOpen(bool open)
{
    open_ = open;
    body_->setVisible(open);
}

void EditAttendeeCard::setPosition(int position)
{
    position_ = position;
    refreshTitle();
}

QString EditAttendeeCard::title() const { return title_->text(); }

// position_ counts from 0 and the title from 1, so a nameless attendee at position 0 is shown as
// "Attendee 1". Clearing a name brings the numbered title back.
void EditAttendeeCard::refreshTitle()
{
    title_->setText(fields_->name.isEmpty() ? u"Attendee "_s + QString::number(position_ + 1) : fields_->name);
}

// Both messages are worked out and shown before the result is formed, so a card with a bad name
// and a bad email marks both at once. A folded card counts as valid and keeps whatever messages it
// had.
bool EditAttendeeCard::validate()
{
    if (!open_) return true;
    const QString nameError = EditFormRules::attendeeNameError(fields_->name);
    const QString emailError = EditFormRules::attendeeEmailError(fields_->email);
    showEditError(nameError_, nameError);
    showEditError(emailError_, emailError);
    return nameError.isEmpty() && emailError.isEmpty();
}

// ---- BookingEditPage ---------------------------------------------------------------------------

BookingEditPage::BookingEditPage(QDate date, QTime startTime, const Booking& booking, QWidget* parent)
    : QWidget(parent), form_(BookingEditForm::fromBooking(booking)), date_(date), startTime_(startTime)
{
    // form_ is the page's working copy, made from the booking, and it is what save() sends. The
    // date and start time are held beside it and are only displayed.
    setObjectName(u"bookingEditPage"_s);
    setAttribute(Qt::WA_StyledBackground);
    const ThemeTokens& t = ShellStyle::tokens();
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(0);

    // Title bar.
    auto* bar = new QHBoxLayout;
    bar->setContentsMargins(12, 8, 12, 8);
    auto* close = new QToolButton(this);
    close->setObjectName(u"editClose"_s);
    close->setAutoRaise(true);
    close->setIcon(MaterialIcon::icon(u"close"_s, t.onSurface, 22));
    close->setToolTip(orvo::tr(u"Close"_s));
    // requestClose() is a coroutine that may wait for an answer, so the click starts it and
    // returns at once.
    connect(close, &QToolButton::clicked, this, [this] { fireAndForget(requestClose(), u"BookingEditPage"_s); });
    bar->addWidget(close);
    auto* barTitle = new QLabel(u"Edit Booking"_s, this);  // shown as it stands
    barTitle->setFont(ShellStyle::font(this, TypeSize::title, QFont::Bold));
    bar->addWidget(barTitle, 1);
    root->addLayout(bar);

    // Header: the step, and the fixed date and time.
    auto* header = new QVBoxLayout;
    header->setContentsMargins(24, 8, 24, 12);
    stepTitle_ = new QLabel(this);
    stepTitle_->setObjectName(u"editStepTitle"_s);
    stepTitle_->setFont(ShellStyle::font(this, TypeSize::titleLarge, QFont::Bold));
    stepSubtitle_ = new QLabel(this);
    stepSubtitle_->setStyleSheet(u"color: %1;"_s.arg(ShellStyle::css(t.textMuted)));
    header->addWidget(stepTitle_);
    header->addWidget(stepSubtitle_);
    auto* when = new QWidget(this);
    when->setObjectName(u"editWhen"_s);
    when->setAttribute(Qt::WA_StyledBackground);
    when->setStyleSheet(u"QWidget#editWhen { background: %1; border-radius: 10px; }"_s.arg(ShellStyle::css(t.raised)));
    auto* whenRow = new QHBoxLayout(when);
    const auto icon = [&](const QString& name) {
        auto* label = new QLabel(when);
        // The pixmap is drawn for the screen's pixel ratio, which keeps the icon sharp on
        // high-density displays.
        label->setPixmap(MaterialIcon::pixmap(name, t.textMuted, 18, devicePixelRatioF()));
        return label;
    };
    auto* dateText = new QLabel(LocalFormat::date(date_, u"ddd, MMM d, yyyy"_s), when);
    dateText->setObjectName(u"editDate"_s);
    auto* timeText = new QLabel(editShownTime(startTime_), when);
    timeText->setObjectName(u"editTime"_s);
    whenRow->addWidget(icon(u"calendar_today"_s));
    whenRow->addWidget(dateText);
    whenRow->addSpacing(12);
    whenRow->addWidget(icon(u"schedule"_s));
    whenRow->addWidget(timeText);
    whenRow->addStretch();
    whenRow->addWidget(icon(u"lock_outline"_s));
    header->addWidget(when);
    root->addLayout(header);

    steps_ = new QStackedWidget(this);
    auto* baseScroll = new QScrollArea(steps_);
    ShellStyle::noTabStop(baseScroll);
    baseScroll->setFrameShape(QFrame::NoFrame);
    // The page inside follows the width of the scroll area, so inputs fill it and wrapped labels
    // break to fit; only the height scrolls when there is room across.
    baseScroll->setWidgetResizable(true);
    auto* basePage = new QWidget(baseScroll);
    buildBaseStep(basePage);
    baseScroll->setWidget(basePage);
    auto* questionScroll = new QScrollArea(steps_);
    ShellStyle::noTabStop(questionScroll);
    questionScroll->setFrameShape(QFrame::NoFrame);
    questionScroll->setWidgetResizable(true);
    auto* questionPage = new QWidget(questionScroll);
    buildQuestionStep(questionPage);
    questionScroll->setWidget(questionPage);
    // The order matters: showStep() picks index 0 for the base information and index 1 for the
    // questionnaire. Having steps_ as parent does not make a widget one of its pages; addWidget()
    // does.
    steps_->addWidget(baseScroll);
    steps_->addWidget(questionScroll);
    root->addWidget(steps_, 1);

    auto* buttons = new QHBoxLayout;
    buttons->setContentsMargins(24, 12, 24, 16);
    back_ = new QPushButton(orvo::tr(u"Back"_s), this);
    back_->setObjectName(u"editBack"_s);
    primary_ = new QPushButton(this);
    primary_->setObjectName(u"editPrimary"_s);
    primary_->setMinimumHeight(44);
    back_->setMinimumHeight(44);
    primary_->setStyleSheet(u"QPushButton { background: %1; color: %2; border: none; border-radius: 12px; padding: 0 20px;"
                            u" font-weight: 600; } QPushButton:disabled { background: %3; }"_s.arg(
                                ShellStyle::css(t.onSurface), ShellStyle::css(t.surface), ShellStyle::css(t.raisedStrong)));
    buttons->addWidget(back_, 1);
    buttons->addWidget(primary_, 2);
    root->addLayout(buttons);
    // Back only changes the page on show. The answers typed so far are already in form_ and are
    // there again when the questionnaire is reopened.
    connect(back_, &QPushButton::clicked, this, [this] { showStep(BookingEditForm::Step::baseInformation); });
    connect(primary_, &QPushButton::clicked, this, &BookingEditPage::onPrimary);
    // Comes last because showStep() touches the stack, the step titles and both buttons, which all
    // have to exist by now.
    showStep(BookingEditForm::Step::baseInformation);
}

BookingEditPage::~BookingEditPage() = default;

// Builds the inputs from form_, then connects them, and finally runs the three refresh methods so
// that the parts that come and go match the form from the start.
void BookingEditPage::buildBaseStep(QWidget* page)
{
    auto* column = new QVBoxLayout(page);
    column->setContentsMargins(24, 4, 24, 24);
    column->setSpacing(6);
    // Adds a label, the input and its hidden error label, and records the pair in errors_.
    // validateOnScreen() looks the label up by the input and uses it without a null check, so an
    // input that is checked there needs an entry here.
    const auto field = [&](QWidget* input, const QString& label) {
        column->addWidget(editFieldLabel(label, page));
        column->addWidget(input);
        QLabel* error = editErrorLabel(page);
        column->addWidget(error);
        errors_.insert(input, error);
        column->addSpacing(6);
    };
    requesterName_ = new QLineEdit(form_.requesterName, page);
    requesterName_->setObjectName(u"editRequesterName"_s);
    requesterName_->setPlaceholderText(orvo::tr(u"Enter your full name"_s));
    field(requesterName_, orvo::tr(u"Your Name"_s));
    employeeId_ = new QLineEdit(form_.employeeId, page);
    employeeId_->setObjectName(u"editEmployeeId"_s);
    employeeId_->setPlaceholderText(orvo::tr(u"Enter your employee ID"_s));
    field(employeeId_, orvo::tr(u"Employee ID"_s));
    vertical_ = new QComboBox(page);
    vertical_->setObjectName(u"editVertical"_s);
    // The first row is blank and carries an empty code, which stands for no choice; the change
    // handler below turns it into nullopt.
    vertical_->addItem(QString(), QString());
    for (const auto& [code, label] : EditFormRules::verticals()) vertical_->addItem(orvo::tr(label), code);
    // findData() returns -1 for a code that is not in the list, and max(0, -1) = 0 then selects
    // the blank row instead of leaving the box with no current row.
    vertical_->setCurrentIndex(std::max(0, vertical_->findData(form_.vertical.value_or(QString()))));
    vertical_->setMinimumContentsLength(20);
    // Sizes the box by the 20 characters set above and not by its longest entry, so a long label
    // cannot force the page wider.
    vertical_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    field(vertical_, orvo::tr(u"Vertical"_s));
    organizationName_ = new QLineEdit(form_.organizationName, page);
    organizationName_->setObjectName(u"editOrganizationName"_s);
    organizationName_->setPlaceholderText(orvo::tr(u"Enter the organization/company name"_s));
    field(organizationName_, orvo::tr(u"Organization Name"_s));
    organizationType_ = new QComboBox(page);
    organizationType_->setObjectName(u"editOrganizationType"_s);
    organizationType_->addItem(QString(), QString());
    for (const OrganizationTypeOption& option : organizationTypeOptions()) organizationType_->addItem(organizationTypeLabel(option.key), option.key);
    organizationType_->setCurrentIndex(std::max(0, organizationType_->findData(form_.organizationType.value_or(QString()))));
    field(organizationType_, orvo::tr(u"Organization Type"_s));
    // The label, input and message for a free-text type share one box, so refreshOtherType() can
    // show or hide them together. They are laid out by hand for that reason, and the error label
    // is entered in errors_ separately.
    otherTypeBox_ = new QWidget(page);
    auto* otherColumn = new QVBoxLayout(otherTypeBox_);
    otherColumn->setContentsMargins(0, 0, 0, 0);
    organizationTypeOther_ = new QLineEdit(form_.organizationTypeOther, otherTypeBox_);
    organizationTypeOther_->setObjectName(u"editOrganizationTypeOther"_s);
    organizationTypeOther_->setPlaceholderText(orvo::tr(u"Please specify the type"_s));
    otherColumn->addWidget(editFieldLabel(orvo::tr(u"Specify Organization Type"_s), otherTypeBox_));
    otherColumn->addWidget(organizationTypeOther_);
    QLabel* otherError = editErrorLabel(otherTypeBox_);
    otherColumn->addWidget(otherError);
    errors_.insert(organizationTypeOther_, otherError);
    column->addWidget(otherTypeBox_);
    description_ = editThreeLines(orvo::tr(u"Brief description of the organization"_s), page);
    description_->setObjectName(u"editDescription"_s);
    description_->setPlainText(form_.organizationDescription);
    column->addWidget(editFieldLabel(orvo::tr(u"Organization Description (optional)"_s), page));
    column->addWidget(description_);
    objective_ = editThreeLines(orvo::tr(u"What do you hope to learn or achieve?"_s), page);
    objective_->setObjectName(u"editObjective"_s);
    objective_->setPlainText(form_.objectiveInterest);
    column->addWidget(editFieldLabel(orvo::tr(u"Objective / Interest in Orvo (optional)"_s), page));
    column->addWidget(objective_);

    // Target audience: chips, and a dialog of checkboxes.
    column->addSpacing(6);
    column->addWidget(editFieldLabel(orvo::tr(u"Target Audience"_s), page));
    audienceChips_ = new QWidget(page);
    audienceChips_->setObjectName(u"editAudience"_s);
    // The layout installs itself on audienceChips_ and belongs to it; refreshAudience() gets it
    // back through layout() and refills it.
    new QVBoxLayout(audienceChips_);
    column->addWidget(audienceChips_);

    // Attendees.
    column->addSpacing(10);
    auto* attendeesHead = new QHBoxLayout;
    attendeesHead->addWidget(editFieldLabel(orvo::tr(u"Attendees (Optional)"_s), page), 1);
    addAttendee_ = new QPushButton(MaterialIcon::icon(u"add"_s, ShellStyle::strongColor(), 18), orvo::tr(u"Add Attendee"_s), page);
    addAttendee_->setObjectName(u"editAddAttendee"_s);
    attendeesHead->addWidget(addAttendee_);
    column->addLayout(attendeesHead);
    auto* attendeesNote = new QLabel(orvo::tr(u"Add information about attendees for this visit (optional)"_s), page);
    attendeesNote->setWordWrap(true);
    attendeesNote->setStyleSheet(u"color: %1;"_s.arg(ShellStyle::css(ShellStyle::tokens().textMuted)));
    column->addWidget(attendeesNote);
    noAttendees_ = new QLabel(orvo::tr(u"No attendees added yet. Click \"Add Attendee\" to add visitor information."_s), page);
    noAttendees_->setObjectName(u"editNoAttendees"_s);
    noAttendees_->setWordWrap(true);
    column->addWidget(noAttendees_);
    // Kept as a member because refreshAttendees() adds the cards here, above the stretch that
    // holds everything at the top.
    attendeeList_ = new QVBoxLayout;
    attendeeList_->setSpacing(8);
    column->addLayout(attendeeList_);
    column->addStretch();

    // The connections come after all inputs are filled. Connected earlier, adding the first blank
    // row to a combo box would make it current, and the handler would clear the stored code before
    // the line that selects it had read it.
    connect(requesterName_, &QLineEdit::textChanged, this, [this](const QString& text) { form_.requesterName = text; });
    connect(employeeId_, &QLineEdit::textChanged, this, [this](const QString& text) { form_.employeeId = text; });
    connect(organizationName_, &QLineEdit::textChanged, this, [this](const QString& text) { form_.organizationName = text; });
    connect(organizationTypeOther_, &QLineEdit::textChanged, this,
            [this](const QString& text) { form_.organizationTypeOther = text; });
    // QPlainTextEdit's signal carries no text, unlike QLineEdit's, so the handler reads the whole
    // content back.
    connect(description_, &QPlainTextEdit::textChanged, this,
            [this] { form_.organizationDescription = description_->toPlainText(); });
    connect(objective_, &QPlainTextEdit::textChanged, this, [this] { form_.objectiveInterest = objective_->toPlainText(); });
    connect(vertical_, &QComboBox::currentIndexChanged, this, [this] {
        const QString code = vertical_->currentData().toString();
        form_.vertical = code.isEmpty() ? std::nullopt : std::optional<QString>(code);
    });
    connect(organizationType_, &QComboBox::currentIndexChanged, this, [this] {
        const QString code = organizationType_->currentData().toString();
        // The blank row becomes nullopt, so the form has one way of saying that nothing is chosen.
        // The free-text box depends on the type and is refreshed after the form holds the new
        // value.
        form_.organizationType = code.isEmpty() ? std::nullopt : std::optional<QString>(code);
        refreshOtherType();
    });
    connect(addAttendee_, &QPushButton::clicked, this, [this] {
        // The button is hidden once canAddAttendee() says no; the check here keeps the limit in
        // the handler too.
        if (!form_.canAddAttendee()) return;
        // Appending can move the list's storage and leave the existing cards with stale pointers,
        // so the rebuild has to follow at once. The new, empty attendee is last and therefore gets
        // the open card.
        form_.attendees.append(AttendeeFields());
        refreshAttendees();
    });
    refreshOtherType();
    refreshAudience();
    refreshAttendees();
}

void BookingEditPage::buildQuestionStep(QWidget* page)
{
    auto* column = new QVBoxLayout(page);
    column->setContentsMargins(24, 4, 24, 24);
    column->setSpacing(8);
    auto* info = new QLabel(orvo::tr(u"Please answer these questions to help us prepare a tailored experience for you."_s), page);
    info->setWordWrap(true);
    info->setObjectName(u"editQuestionsInfo"_s);
    info->setStyleSheet(u"QLabel { background: %1; border-radius: 10px; padding: 10px; }"_s.arg(
        ShellStyle::css(ShellStyle::tokens().raised)));
    column->addWidget(info);
    for (const auto& [key, question] : EditFormRules::questions()) {
        auto* label = editFieldLabel(orvo::tr(question), page);
        label->setWordWrap(true);
        column->addWidget(label);
        auto* answer = editThreeLines(orvo::tr(u"Your answer..."_s), page);
        answer->setObjectName(u"editAnswer_"_s + key);
        // value() gives an empty text for a question without an answer and adds no entry to the
        // map. The handler is connected after this, so only a later edit stores something.
        answer->setPlainText(form_.answers.value(key));
        // The handler outlives this loop, so it holds its own copy of the key.
        const QString answerKey = key;
        connect(answer, &QPlainTextEdit::textChanged, this,
                [this, answer, answerKey] { form_.answers[answerKey] = answer->toPlainText(); });
        column->addWidget(answer);
        answers_.append(answer);
    }
    column->addStretch();
}

// The step is stored first because refreshButtons() and validateOnScreen() both go by form_.step.
void BookingEditPage::showStep(BookingEditForm::Step step)
{
    form_.step = step;
    const bool base = step == BookingEditForm::Step::baseInformation;
    steps_->setCurrentIndex(base ? 0 : 1);
    stepTitle_->setText(base ? orvo::tr(u"Base Information"_s) : orvo::tr(u"Questionnaire"_s));
    stepSubtitle_->setText(base ? orvo::tr(u"Provide organization and requester details"_s)
                                : orvo::tr(u"Answer questions to help us prepare"_s));
    refreshButtons();
}

// Derives both buttons from the step, questionnaireRequired() and saving_. The main button reads
// "Next" only on the first step with a questionnaire to follow; otherwise pressing it saves. It
// has to be called again whenever the step or saving_ changes.
void BookingEditPage::refreshButtons()
{
    const bool base = form_.step == BookingEditForm::Step::baseInformation;
    back_->setVisible(!base);
    const bool next = base && form_.questionnaireRequired();
    primary_->setText(saving_ ? QString() : next ? orvo::tr(u"Next"_s) : u"Update Booking"_s);
    primary_->setEnabled(!saving_);
    back_->setEnabled(!saving_);
    // A small spinner in place of the label while saving.
    auto* spinner = primary_->findChild<Spinner*>();
    // Looking for an existing spinner keeps repeated calls from stacking several on the button.
    if (saving_ && !spinner) {
        spinner = new Spinner(primary_, 18, 2.0, ShellStyle::tokens().surface);
        // The button has no layout, so the 18-pixel spinner is centred by hand: on a button of 200
        // by 44 it goes to x = (200 - 18) / 2 = 91 and y = (44 - 18) / 2 = 13.
        spinner->move((primary_->width() - 18) / 2, (primary_->height() - 18) / 2);
        spinner->show();
    } else if (!saving_ && spinner) {
        spinner->deleteLater();
    }
}

// Hiding the box leaves its text in the form, so it is there again if the type that needs it is
// picked once more.
void BookingEditPage::refreshOtherType() { otherTypeBox_->setVisible(form_.otherTypeShown()); }

// Rebuilds the row from form_.targetAudience: the button that opens the dialog, then one chip for
// each chosen code. Whatever changes the list has to call this afterwards.
void BookingEditPage::refreshAudience()
{
    QLayout* layout = audienceChips_->layout();
    // takeAt() hands the layout item over, so it is deleted here. The widgets go through
    // deleteLater() because the chip whose click led here is still in its own signal.
    while (QLayoutItem* item = layout->takeAt(0)) {
        if (item->widget()) item->widget()->deleteLater();
        delete item;
    }
    auto* open = new QPushButton(audienceChips_);
    open->setObjectName(u"editAudienceOpen"_s);
    // With something chosen, the button shrinks to its icon and the tooltip alone says what it
    // does.
    open->setText(form_.targetAudience.isEmpty() ? orvo::tr(u"Select target audience"_s) : QString());
    open->setIcon(MaterialIcon::icon(u"group_add"_s, ShellStyle::strongColor(), 18));
    open->setToolTip(orvo::tr(u"Select target audience"_s));
    layout->addWidget(open);
    for (const QString& code : form_.targetAudience) {
        auto* chip = new QPushButton(MaterialIcon::icon(u"close"_s, ShellStyle::strongColor(), 14),
                                     EditFormRules::audienceLabel(code), audienceChips_);
        chip->setObjectName(u"editAudienceChip_"_s + code);
        // Mirrors the button so that the cross stands to the right of the label.
        chip->setLayoutDirection(Qt::RightToLeft);
        // The code is captured by value, since the loop's reference points into the very list that
        // the handler changes.
        connect(chip, &QPushButton::clicked, this, [this, code] {
            form_.targetAudience.removeAll(code);
            refreshAudience();
        });
        layout->addWidget(chip);
    }
    connect(open, &QPushButton::clicked, this, [this] {
        // The dialog runs its own event loop, in which this page can be replaced (navigation, a
        // sign-out): the dialog hangs from the window, and the choice is kept only while the page is.
        QPointer<BookingEditPage> self(this);
        QPointer<QDialog> guard = new QDialog(window());
        QDialog& dialog = *guard;
        dialog.setObjectName(u"audienceDialog"_s);
        dialog.setWindowTitle(orvo::tr(u"Select Target Audience"_s));
        auto* column = new QVBoxLayout(&dialog);
        auto* title = new QLabel(orvo::tr(u"Select Target Audience"_s), &dialog);
        title->setFont(ShellStyle::font(&dialog, TypeSize::title, QFont::Bold));
        column->addWidget(title);
        // The boxes change this copy and only Confirm puts it into the form, so Cancel leaves the
        // choice as it was. The handlers refer to it directly, which works because this function
        // waits in exec() while they can run.
        QStringList copy = form_.targetAudience;
        for (const QString& code : EditFormRules::audienceCodes()) {
            auto* box = new QCheckBox(EditFormRules::audienceLabel(code), &dialog);
            box->setObjectName(u"audience_"_s + code);
            box->setChecked(copy.contains(code));
            connect(box, &QCheckBox::toggled, &dialog, [&copy, code](bool on) {
                // Removing before appending rules out duplicates and makes the order that of
                // ticking: from A, B, unticking A and ticking it again gives B, A. The chips
                // follow this order.
                copy.removeAll(code);
                if (on) copy.append(code);
            });
            column->addWidget(box);
        }
        auto* buttons = new QDialogButtonBox(&dialog);
        auto* cancel = buttons->addButton(orvo::tr(u"Cancel"_s), QDialogButtonBox::RejectRole);
        cancel->setObjectName(u"audienceCancel"_s);
        auto* confirm = buttons->addButton(orvo::tr(u"Confirm"_s), QDialogButtonBox::AcceptRole);
        confirm->setObjectName(u"audienceConfirm"_s);
        connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
        connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
        column->addWidget(buttons);
        // guard is read after exec() has returned. If the window was destroyed meanwhile it took
        // the dialog with it, guard is null, and the delete below does nothing.
        const bool accepted = dialog.exec() == QDialog::Accepted && guard;
        delete guard.data();
        // self is tested before any member is touched, because the page may have gone while the
        // dialog was open.
        if (!accepted || !self) return;
        form_.targetAudience = copy;
        // Waits for the next turn of the event loop, as the rebuild replaces the button whose
        // click is still being handled.
        QTimer::singleShot(0, this, [this] { refreshAudience(); });
    });
}

// Replaces all cards, because each one holds a pointer into form_.attendees and its index, and
// both go stale when an element is added or removed. Only the last card starts open: with three
// attendees, cards 0 and 1 are folded and card 2 is open.
void BookingEditPage::refreshAttendees()
{
    // Deletion is put off so that a card that is still handling an event is not destroyed under
    // it.
    for (EditAttendeeCard* card : std::as_const(cards_)) card->deleteLater();
    cards_.clear();
    for (int i = 0; i < form_.attendees.size(); ++i) {
        auto* card = new EditAttendeeCard(&form_.attendees[i], i, i == form_.attendees.size() - 1, this);
        connect(card, &EditAttendeeCard::removeRequested, this, [this, i] {
            form_.attendees.removeAt(i);
            // The rebuild is queued, so the click on the card's own button finishes first. It is
            // tied to the page and is dropped if the page goes away before then.
            QTimer::singleShot(0, this, [this] { refreshAttendees(); });
        });
        attendeeList_->addWidget(card);
        cards_.append(card);
    }
    noAttendees_->setVisible(form_.attendees.isEmpty());
    addAttendee_->setVisible(form_.canAddAttendee());
}

// Shows or clears the message of each checked field on the current step and returns whether all
// passed. It does not stop at the first error: a card's validate() runs before the result so far
// is looked at, so later fields are marked too. On the questionnaire step it checks nothing and
// returns true; onPrimary() tests the answers there.
bool BookingEditPage::validateOnScreen()
{
    validated_ = true;
    bool valid = true;
    const auto check = [&](QWidget* input, const QString& error) {
        // The label is updated before the result is combined, so a field that has been corrected
        // loses its old message even when another one still fails.
        showEditError(errors_.value(input), error);
        valid = valid && error.isEmpty();
    };
    if (form_.step == BookingEditForm::Step::baseInformation) {
        check(requesterName_, EditFormRules::requesterNameError(form_.requesterName));
        check(employeeId_, EditFormRules::employeeIdError(form_.employeeId));
        check(vertical_, EditFormRules::verticalError(form_.vertical));
        check(organizationName_, EditFormRules::organizationNameError(form_.organizationName));
        check(organizationType_, EditFormRules::organizationTypeError(form_.organizationType));
        check(organizationTypeOther_, EditFormRules::organizationTypeOtherError(form_));
        // Only open cards are on screen: a folded card is not checked.
        for (EditAttendeeCard* card : std::as_const(cards_)) valid = card->validate() && valid;
    }
    return valid;
}

// Goes forward from either step. The questionnaire is shown only from here, after the base
// information has passed, so saving from the second step does not need to check those fields
// again.
void BookingEditPage::onPrimary()
{
    // Saving runs on while the event loop keeps going; this turns away a second press that would
    // send the booking twice.
    if (saving_) return;
    if (form_.step == BookingEditForm::Step::baseInformation) {
        if (!validateOnScreen()) {
            ToastNotification::show(this, orvo::tr(u"Please fill in all required fields"_s), ToastType::error);
            return;
        }
        if (form_.questionnaireRequired()) {
            showStep(BookingEditForm::Step::questionnaire);
            return;
        }
    } else if (!form_.answersComplete()) {
        ToastNotification::show(this, orvo::tr(u"Please answer all questions"_s), ToastType::error);
        return;
    }
    fireAndForget(save(), u"BookingEditPage"_s);
}

// Sends the form and deals with three outcomes: an unclear result and a failure both keep the page
// open with the text intact, and only a clear success leaves it.
QCoro::Task<void> BookingEditPage::save()
{
    if (!validateOnScreen()) {
        ToastNotification::show(this, orvo::tr(u"Please fill in all required fields"_s), ToastType::error);
        co_return;
    }
    // Has to be taken before the wait: the page can be destroyed while the request is under way,
    // and this is how the coroutine finds out.
    QPointer<BookingEditPage> self(this);
    // Set before the first suspension, so no click can get in between. The refresh disables both
    // buttons and shows the spinner.
    saving_ = true;
    refreshButtons();
    // After a lost or late answer the booking is read again; the page and what was typed stay
    // while it cannot tell.
    const WriteResult result = co_await booking_writes::update(ApiService::instance(), form_.bookingId, form_.body());
    // Nothing of the page may be used past this point if it is gone, not even to reset saving_.
    if (!self) co_return;
    saving_ = false;
    refreshButtons();
    // An unclear result is handled before a failure and gets a warning, since the change may have
    // reached the server; calling it an error would claim too much.
    if (result.unsure()) {
        ToastNotification::show(this, result.message, ToastType::warning, kUnsureWriteNoticeMs);
        co_return;
    }
    if (result.failed()) {
        ToastNotification::show(this, trArgs(u"Error: %s"_s, {result.message}), ToastType::error, 5000);
        co_return;
    }
    // Shown on the window and not on the page, because the page is about to be left and would take
    // the message with it.
    ToastNotification::show(window(), orvo::tr(u"Booking updated successfully! Status changed to Under Review."_s),
                            ToastType::success);
    leave(true);
}

// The close button, Escape and the Back key all come through here. Once leaving has been allowed
// there is no second question.
QCoro::Task<void> BookingEditPage::requestClose()
{
    if (leaveAllowed_) {
        leave(false);
        co_return;
    }
    QPointer<BookingEditPage> self(this);
    ConfirmDialog dialog;
    dialog.title = orvo::tr(u"Discard booking?"_s);
    dialog.text = orvo::tr(u"You have unsaved changes in this booking form. If you leave now, your progress will be lost."_s);
    dialog.cancelLabel = orvo::tr(u"Keep Editing"_s);
    dialog.confirmLabel = orvo::tr(u"Discard"_s);
    dialog.destructive = true;
    const bool discard = co_await dialog.ask(this);
    // self is tested first, since the page may have gone while the question was open. Keeping the
    // booking open changes nothing, so the person can carry on where they were.
    if (!self || !discard) co_return;
    leave(false);
}

void BookingEditPage::leave(bool saved)
{
    // Leaving is allowed from now on; the page goes after the next frame unless it has gone already.
    const bool immediately = leaveAllowed_;
    leaveAllowed_ = true;
    if (immediately) {
        emit finished(saved);
        return;
    }
    // Queued, so the click or coroutine that led here can finish before a receiver of finished()
    // removes the page. The timer is tied to the page and does not fire once the page is
    // destroyed.
    QTimer::singleShot(0, this, [this, saved] { emit finished(saved); });
}

void BookingEditPage::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape || event->key() == Qt::Key_Back) {
        fireAndForget(requestClose(), u"BookingEditPage"_s);
        // Returning without the base class leaves the event accepted, so the key does not travel
        // on to a parent that might act on it as well.
        return;
    }
    QWidget::keyPressEvent(event);
}

}  // namespace orvo
