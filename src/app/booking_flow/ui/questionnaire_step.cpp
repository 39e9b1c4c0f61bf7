/*
 * Fetches the questions for an engagement type, shows them as a form and hands the answers to the
 * flow. The step is in one of three phases, loading, failed or loaded, and showPhase() builds the
 * content anew for each. Every input writes into answers_, which is the one source for what the
 * chips show, what is checked and what is sent; the widgets can therefore be rebuilt without
 * losing answers. A submit passes the checked answers to onAnswers, and the destructor passes
 * whatever was filled in to onPartialAnswers.
 */
#include "booking_flow/ui/questionnaire_step.h"

#include "booking_flow/booking_flow_api.h"
#include "booking_flow/ui/flow_chip.h"
#include "booking_flow/ui/flow_panel_shell.h"
#include "booking_flow/ui/flow_style.h"
#include "booking_flow/ui/step_form.h"
#include "core/api_service.h"
#include "core/error_message.h"
#include "core/fire_and_forget.h"
#include "core/l10n/l10n.h"
#include "core/l10n/local_format.h"
#include "ui/flow_layout.h"
#include "ui/material_icon.h"
#include "ui/spinner.h"
#include "ui/toast_notification.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRandomGenerator>
#include <QToolButton>
#include <QVBoxLayout>

namespace orvo {

using namespace Qt::StringLiterals;

namespace {

// These are the values chips are compared by, not the words on screen; questionRow() translates
// only the shown text, so the comparisons hold in every language.
const QString kYes = u"Yes"_s;
const QString kNo = u"No"_s;
constexpr int kQuickFillToastMs = 1000;

// A sample answer: a text, one option, several options, or yes/no.
struct SampleAnswer {
    // Matched against the ids of the loaded questions; a sample whose id is not among them is
    // ignored.
    QString id;
    // Text, single choice and yes/no use only the first entry; multiple choice uses all of them.
    QStringList values;
};

// A chip lights up only when its option equals the stored text exactly, so a choice given here
// must be spelled like the option in the questionnaire.
QList<QList<SampleAnswer>> generalSamples()
{
    return {
        {{u"budget_availability"_s, {kYes}},
         {u"key_expectations"_s, {u"Inspiration"_s, u"Strategic alignment"_s}},
         {u"technical_focus"_s, {u"Generative AI"_s, u"Cloud"_s}},
         {u"digital_maturity"_s, {u"Developing - Some digital initiatives in progress"_s}},
         {u"specific_challenges"_s, {u"Scaling AI pilots into production across business units."_s}}},
        {{u"budget_availability"_s, {kNo}},
         {u"key_expectations"_s, {u"Hands-on prototyping"_s}},
         {u"technical_focus"_s, {u"Data & Analytics"_s}},
         {u"digital_maturity"_s, {u"Beginning - Few digital initiatives"_s}},
         {u"specific_challenges"_s, {u"Their data sits in silos; they want one view of the customer."_s}}},
        {{u"budget_availability"_s, {kYes}},
         {u"key_expectations"_s, {u"Technology deep dive"_s, u"Networking"_s}},
         {u"technical_focus"_s, {u"Cybersecurity"_s, u"Automation"_s}},
         {u"digital_maturity"_s, {u"Advanced - Digital is part of the strategy"_s}},
         {u"specific_challenges"_s, {u"Automating back-office work without losing control."_s}}},
    };
}

// Used in place of the general samples when the engagement type is HACKATHON.
QList<QList<SampleAnswer>> hackathonSamples()
{
    return {
        {{u"hackathon_theme"_s, {u"Agents that speed up customer service"_s}},
         {u"hackathon_format"_s, {u"Mixed (client and Orvo teams)"_s}},
         {u"hackathon_technologies"_s, {u"Generative AI"_s, u"Cloud"_s}},
         {u"hackathon_team_size"_s, {u"Medium (6-10 teams, 30-50 participants)"_s}},
         {u"hackathon_deliverables"_s, {u"Working prototype"_s, u"Pitch deck"_s}}},
        {{u"hackathon_theme"_s, {u"Sustainable supply chain"_s}},
         {u"hackathon_format"_s, {u"Internal (client teams only)"_s}},
         {u"hackathon_technologies"_s, {u"IoT"_s, u"Data & Analytics"_s}},
         {u"hackathon_team_size"_s, {u"Small (up to 5 teams, 25 participants)"_s}},
         {u"hackathon_deliverables"_s, {u"Working prototype"_s, u"Demo video"_s}}},
        {{u"hackathon_theme"_s, {u"Immersive retail experiences"_s}},
         {u"hackathon_format"_s, {u"Open (external participants)"_s}},
         {u"hackathon_technologies"_s, {u"Immersive (AR/VR)"_s}},
         {u"hackathon_team_size"_s, {u"Large (more than 10 teams, 50+ participants)"_s}},
         {u"hackathon_deliverables"_s, {u"Pitch deck"_s, u"Technical documentation"_s}}},
    };
}

}  // namespace

// The order matters: the frame must exist before showPhase(), which reaches the footer through it,
// and the loading phase must be shown before load() starts, because the coroutine runs at once up
// to its first suspension and ends by showing a phase of its own.
QuestionnaireStep::QuestionnaireStep(StepInputs inputs, QScrollArea* scrollController, QWidget* parent)
    : QWidget(parent), inputs_(std::move(inputs))
{
    setObjectName(u"questionnaireStep"_s);
    body_ = new QWidget;
    bodyLayout_ = new QVBoxLayout(body_);
    bodyLayout_->setContentsMargins(0, 0, 0, 0);

    auto* footer = new FlowFooter(QString(), orvo::tr(u"Create Booking"_s), [this] { submit(); });
    footer->hide();
    FlowFrame frame = stepFrame(inputs_, scrollController);
    frame.title = orvo::tr(u"Questionnaire"_s);
    frame.subtitle = orvo::tr(u"A few questions so we can tailor the experience."_s);
    frame.body = body_;
    frame.footer = footer;
    // When quick fill is off, quickFill_ stays null, which is why showPhase() tests it before use.
    if (stepQuickFillEnabled()) {
        quickFill_ = quickFillButton();
        quickFill_->hide();
        connect(quickFill_, &QToolButton::clicked, this, [this] { fillMockData(); });
        frame.action = quickFill_;
    }
    frame_ = FlowPanelShell::fill(frame, this);
    showPhase(Phase::loading);
    fireAndForget(load(), u"questionnaire"_s);
}

// Hands over unfinished answers however the step goes away. It starts from the resumed answers
// and, once a form was shown, replaces the part belonging to its questions. With a and b resumed
// and only a on the form, b is kept, while a counts only if the form still has an answer for it.
QuestionnaireStep::~QuestionnaireStep()
{
    if (!inputs_.onPartialAnswers) return;
    // What was answered; answers resumed for questions not shown (a failed load) stay as they came.
    QJsonObject partial = inputs_.answers.value_or(QJsonObject());
    for (auto it = partial.begin(); it != partial.end();)
        it = it->isString() && !it->toString().isEmpty() ? std::next(it) : partial.erase(it);
    if (phase_ == Phase::loaded) {
        // Removed first, so that an answer the user has cleared does not come back from the
        // resumed set.
        for (const Question& q : questions_) partial.remove(q.id);
        const QJsonObject given = answers_.partial(questions_);
        for (auto it = given.begin(); it != given.end(); ++it) partial.insert(it.key(), it.value());
    }
    if (!partial.isEmpty()) inputs_.onPartialAnswers(partial);
}

// Loads the questions and ends in the loaded or the failed phase. The outcome of the request is
// kept in locals until the step is known to be still there.
QCoro::Task<void> QuestionnaireStep::load()
{
    // The panel may be closed while the request runs. The coroutine then resumes with the step
    // gone, and the guard below leaves before any member is touched.
    QPointer<QuestionnaireStep> self(this);
    std::optional<QList<Question>> loaded;
    QString failure;
    try {
        const QJsonObject reply = co_await booking_flow_api::getQuestionnaire(ApiService::instance(), inputs_.engagementType);
        loaded = questionsFromReply(reply);
        if (!loaded) failure = orvo::tr(u"The questionnaire came back in a form this app cannot read."_s);
    } catch (...) {
        failure = errorMessage(std::current_exception());
    }
    if (!self) co_return;
    // Covers both failures, a request that threw and a reply that could not be read; in each case
    // loaded is still empty and failure holds the message.
    if (!loaded) {
        failure_ = failure;
        showPhase(Phase::failed);
        co_return;
    }
    // Filled from scratch, so a repeated load does not list questions twice.
    questions_.clear();
    skipped_.clear();
    for (const Question& q : *loaded) {
        // Questions of an unknown type get no input; their wording is kept so that buildForm() can
        // tell the user what was left out.
        if (q.type == Question::Type::unknown) skipped_ << q.question;
        else questions_ << q;
    }
    // Answers typed before a reload stay; the first load starts from what the flow held.
    if (!seeded_) {
        answers_.seed(questions_, inputs_.answers.value_or(QJsonObject()));
        seeded_ = true;
    }
    showPhase(Phase::loaded);
}

// Swaps the whole content for that of the given phase. The footer and the quick fill button appear
// only with the form, since there is nothing to submit or fill before that.
void QuestionnaireStep::showPhase(Phase phase)
{
    phase_ = phase;
    if (content_) {
        // Hidden at once because deleteLater() leaves the widget alive until the event loop runs.
        // A direct delete would destroy the Retry button inside its own click handler.
        content_->hide();
        content_->deleteLater();
    }
    // Both maps point at widgets inside the old content and must not outlive it.
    texts_.clear();
    chips_.clear();
    content_ = new QWidget(body_);
    auto* column = new QVBoxLayout(content_);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(16);
    frame_->footer()->setVisible(phase == Phase::loaded);
    if (quickFill_) quickFill_->setVisible(phase == Phase::loaded);
    if (phase == Phase::loading) {
        column->addSpacing(40);
        auto* spinner = new Spinner(content_, 32, 3.0, FlowStyle::green());
        spinner->setObjectName(u"questionnaireSpinner"_s);
        column->addWidget(spinner, 0, Qt::AlignCenter);
        column->addSpacing(40);
    } else if (phase == Phase::failed) {
        column->addSpacing(24);
        auto* icon = new QLabel(content_);
        icon->setPixmap(MaterialIcon::pixmap(u"error_outline"_s, FlowStyle::tokens().error, 40, devicePixelRatioF()));
        column->addWidget(icon, 0, Qt::AlignCenter);
        auto* title = stepHeading(orvo::tr(u"Failed to load questionnaire"_s), content_);
        title->setAlignment(Qt::AlignCenter);
        column->addWidget(title);
        auto* why = stepNote(failure_, content_);
        why->setObjectName(u"questionnaireFailure"_s);
        why->setAlignment(Qt::AlignCenter);
        column->addWidget(why);
        auto* retry = new QPushButton(MaterialIcon::icon(u"refresh"_s, FlowStyle::buttonText(), 18), orvo::tr(u"Retry"_s), content_);
        retry->setObjectName(u"questionnaireRetry"_s);
        retry->setCursor(Qt::PointingHandCursor);
        retry->setStyleSheet(u"QPushButton { color: %1; background: %2; border-radius: 10px; padding: 8px 18px; }"_s.arg(
            ShellStyle::css(FlowStyle::buttonText()), ShellStyle::css(FlowStyle::buttonFill())));
        // Showing the loading phase hides this button straight away, so a second click cannot
        // start another load beside the running one.
        connect(retry, &QPushButton::clicked, this, [this] {
            failure_.clear();
            showPhase(Phase::loading);
            fireAndForget(load(), u"questionnaire"_s);
        });
        column->addWidget(retry, 0, Qt::AlignCenter);
        column->addSpacing(24);
    } else {
        buildForm();
    }
    // Packed at the top when the frame is taller than the questions.
    bodyLayout_->addWidget(content_, 0, Qt::AlignTop);
    updateGeometry();
    emit phaseChanged();
}

// Fills the content of the loaded phase: the info box, a notice on skipped questions if there are
// any, then a row per question.
void QuestionnaireStep::buildForm()
{
    // Relies on showPhase() having just given content_ a QVBoxLayout.
    auto* column = static_cast<QVBoxLayout*>(content_->layout());
    auto* info = new QWidget(content_);
    info->setObjectName(u"questionnaireInfo"_s);
    info->setAttribute(Qt::WA_StyledBackground);
    info->setStyleSheet(u"#questionnaireInfo { background: %1; border: 1px solid %2; border-radius: 10px; }"_s.arg(
        ShellStyle::css(ShellStyle::withAlpha(FlowStyle::tokens().info, 0.10)),
        ShellStyle::css(ShellStyle::withAlpha(FlowStyle::tokens().info, 0.35))));
    auto* infoRow = new QHBoxLayout(info);
    infoRow->setContentsMargins(12, 10, 12, 10);
    auto* infoIcon = new QLabel(info);
    infoIcon->setPixmap(MaterialIcon::pixmap(u"info_outline"_s, FlowStyle::tokens().info, 20, devicePixelRatioF()));
    infoRow->addWidget(infoIcon, 0, Qt::AlignTop);
    infoRow->addWidget(stepNote(orvo::tr(u"Please answer these questions to help us prepare a tailored experience for you."_s), info), 1);
    column->addWidget(info);
    if (!skipped_.isEmpty()) {
        auto* skipped = stepError(content_);
        skipped->setObjectName(u"questionnaireSkipped"_s);
        skipped->setText(trArgs(u"Some questions could not be shown by this version of the app and were left out: %s"_s,
                                {skipped_.join(u"; "_s)}));
        // Recoloured from error to warning, as the rest of the form can still be filled in.
        skipped->setStyleSheet(u"color: %1;"_s.arg(ShellStyle::css(FlowStyle::tokens().warning)));
        skipped->show();
        column->addWidget(skipped);
    }
    // Numbers count only the questions shown, so skipped ones leave no gap: five in the reply with
    // one unknown are numbered 1 to 4.
    for (int i = 0; i < questions_.size(); ++i) column->addWidget(questionRow(i + 1, questions_.at(i)));
}

// Builds the heading, the optional help text and the input for one question. Text questions get a
// field and return early; the other types share one path with a chip per option.
QWidget* QuestionnaireStep::questionRow(int number, const Question& q)
{
    auto* row = new QWidget(content_);
    row->setObjectName(u"question-"_s + q.id);
    auto* column = new QVBoxLayout(row);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    // The question and the star go in with a single arg() call, so a "%3" within the question's
    // own wording is not taken for a placeholder. A required second question reads "2. Is there a
    // budget? *".
    auto* title = stepHeading(u"%1. %2%3"_s.arg(LocalFormat::number(number)).arg(q.question, q.required ? u" *"_s : QString()), row);
    // The wording comes from the server's reply; as plain text, any markup in it is shown
    // literally and not rendered.
    title->setTextFormat(Qt::PlainText);
    column->addWidget(title);
    if (q.helpText && !q.helpText->isEmpty()) {
        auto* help = stepNote(*q.helpText, row);
        help->setTextFormat(Qt::PlainText);
        column->addWidget(help);
    }
    if (q.type == Question::Type::text) {
        auto* field = new StepField(QString(), q.placeholder.value_or(orvo::tr(u"Your answer..."_s)), 3, row);
        // The heading above already names the question. This needs StepField to have a QLabel
        // child named fieldLabel, since the result is used without a check.
        field->findChild<QLabel*>(u"fieldLabel"_s)->hide();
        // Set before the connection is made, so the initial text is not written back into
        // answers_.
        field->setText(answers_.text(q.id));
        // Takes a copy of the id, because the reference to the question need not last as long as
        // the field.
        connect(field, &StepField::edited, this, [this, id = q.id](const QString& t) { answers_.setText(id, t); });
        texts_.insert(q.id, field);
        column->addWidget(field);
        return row;
    }
    auto* chipsBox = new QWidget(row);
    auto* flow = new FlowLayout(chipsBox, 8, 8);
    const QStringList options = q.type == Question::Type::yesNo ? QStringList{kYes, kNo} : q.options;
    QList<FlowChip*> chips;
    for (const QString& option : options) {
        const QString shown = q.type != Question::Type::yesNo ? option : option == kYes ? orvo::tr(u"Yes"_s) : orvo::tr(u"No"_s);
        auto* chip = new FlowChip(shown, QString(), FlowChip::Look::filled, chipsBox);
        chip->setObjectName(u"option"_s);
        // The untranslated option travels with the chip; syncChips() reads it back to decide
        // whether the chip is picked.
        chip->setProperty("option", option);
        flow->addWidget(chip);
        chips << chip;
        // A click changes only answers_; syncChips() then sets every chip of the question from it.
        // That is how choosing one option of a single choice clears the one picked before.
        connect(chip, &QAbstractButton::clicked, this, [this, q, option] {
            switch (q.type) {
            case Question::Type::yesNo:
                answers_.setYesNo(q.id, option == kYes ? QuestionnaireAnswers::YesNo::yes : QuestionnaireAnswers::YesNo::no);
                break;
            case Question::Type::singleChoice: answers_.choose(q.id, option); break;
            case Question::Type::multipleChoice: answers_.toggle(q.id, option); break;
            default: break;
            }
            syncChips(q);
        });
    }
    // Has to come before syncChips(), which finds the chips through this map.
    chips_.insert(q.id, chips);
    column->addWidget(chipsBox);
    syncChips(q);
    return row;
}

// Sets each chip of a question from answers_. For a question without chips, such as a text one,
// the lookup gives an empty list and nothing happens.
void QuestionnaireStep::syncChips(const Question& q)
{
    for (FlowChip* chip : chips_.value(q.id)) {
        const QString option = chip->property("option").toString();
        bool on = false;
        switch (q.type) {
        case Question::Type::yesNo: {
            const auto a = answers_.yesNo(q.id);
            // Picked when answer and chip are on the same side. With the answer no, the "No" chip
            // compares false with false and is on, the "Yes" chip false with true and is off.
            // Without an answer both are off.
            on = a && (*a == QuestionnaireAnswers::YesNo::yes) == (option == kYes);
            break;
        }
        case Question::Type::singleChoice: on = answers_.single(q.id) == option; break;
        case Question::Type::multipleChoice: on = answers_.multiple(q.id).contains(option); break;
        default: break;
        }
        chip->setPicked(on);
    }
}

// Checks the answers and passes them to the flow. Text questions are checked first, since they can
// show an error at the field itself; what else is missing is told in a toast, one question at a
// time.
void QuestionnaireStep::submit()
{
    // Ignores a second call made while onAnswers is still running.
    if (submitting_ || phase_ != Phase::loaded) return;
    submitting_ = true;
    frame_->footer()->setBusy(true);
    QPointer<QuestionnaireStep> self(this);
    // Each way out below goes through this. The callback may close the panel and destroy the step,
    // so the members are reset only if it still exists.
    const auto end = [&] {
        if (!self) return;
        submitting_ = false;
        frame_->footer()->setBusy(false);
    };
    // Free-text questions show their own message.
    bool textsOk = true;
    for (const Question& q : questions_) {
        if (q.type != Question::Type::text) continue;
        // Only spaces count as no answer.
        const bool missing = q.required && answers_.text(q.id).trimmed().isEmpty();
        // Every text field is visited without stopping at the first gap, so all missing ones are
        // marked together and fields filled since the last try lose their error.
        if (StepField* f = texts_.value(q.id)) f->setError(missing ? std::optional<QString>(u"This question is required"_s) : std::nullopt);
        textsOk = textsOk && !missing;
    }
    if (!textsOk) {
        ToastNotification::show(this, orvo::tr(u"Please answer all required questions"_s), ToastType::error);
        end();
        return;
    }
    // The pair holds a message pattern and the text to put into it.
    if (const auto missing = answers_.firstMissing(questions_)) {
        ToastNotification::show(this, trArgs(missing->first, {missing->second}), ToastType::error);
        end();
        return;
    }
    const QJsonObject answers = answers_.answers(questions_);
    try {
        if (inputs_.onAnswers) inputs_.onAnswers(answers);
    } catch (...) {
        // The busy state is lifted before the exception goes on to the caller; otherwise the
        // footer would stay blocked and no new try would be possible.
        end();
        throw;
    }
    end();
}

// Picks one sample set at random and writes it over the answers of the questions it names; other
// questions keep theirs.
void QuestionnaireStep::fillMockData()
{
    const bool hackathon = inputs_.engagementType == u"HACKATHON"_s;
    const QList<QList<SampleAnswer>> sets = hackathon ? hackathonSamples() : generalSamples();
    // bounded(3) gives 0, 1 or 2, so with three sets the index stays in range.
    const QList<SampleAnswer> sample = sets.at(QRandomGenerator::global()->bounded(int(sets.size())));
    for (const SampleAnswer& a : sample) {
        for (const Question& q : questions_) {
            if (q.id != a.id) continue;
            switch (q.type) {
            case Question::Type::text:
                answers_.setText(q.id, a.values.value(0));
                // answers_ and the field are both set, as syncChips() updates chips only.
                if (StepField* f = texts_.value(q.id)) f->setText(a.values.value(0));
                break;
            case Question::Type::singleChoice: answers_.choose(q.id, a.values.value(0)); break;
            case Question::Type::multipleChoice:
                // Clears the present choice first, because toggling an option that is already
                // chosen would switch it off: with Cloud chosen, a sample of Generative AI and
                // Cloud would otherwise lose Cloud.
                for (const QString& chosen : answers_.multiple(q.id)) answers_.toggle(q.id, chosen);
                for (const QString& v : a.values) answers_.toggle(q.id, v);
                break;
            case Question::Type::yesNo:
                answers_.setYesNo(q.id, a.values.value(0) == kYes ? QuestionnaireAnswers::YesNo::yes
                                                                  : QuestionnaireAnswers::YesNo::no);
                break;
            case Question::Type::unknown: break;
            }
            syncChips(q);
        }
    }
    ToastNotification::show(this, orvo::tr(u"Questionnaire filled"_s), ToastType::success, kQuickFillToastMs);
}

// The frame fills the whole step, so its measurements are the step's own.
int QuestionnaireStep::heightForWidth(int width) const
{
    return frame_->heightForWidth(width);
}

QSize QuestionnaireStep::sizeHint() const
{
    return frame_->sizeHint();
}

}  // namespace orvo
