/*
 * Asks for consent to use the visitor's image before the badge is shown, on a card that switches
 * between a request and an explanation. Three members hold the state: declined_ picks the view,
 * saving_ locks the buttons and error_ fills the error box; refresh turns them into what is seen,
 * so each change is followed by a call to it. Accepting runs the host's action and waits for it.
 * Declining changes the view and calls nothing outside, and the user can go back from there.
 */
#include "account/ui/image_rights_gate.h"

#include "core/l10n/l10n.h"
#include "core/fire_and_forget.h"
#include "ui/material_icon.h"
#include "ui/style.h"
#include "ui/spinner.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace orvo {

namespace {

// These are translation keys, looked up in retranslate. They pair by position with kItemIcons, and
// the constructor's loop creates four rows, so both arrays and that count change together.
const char* const kItemTexts[] = {
    "Photos are taken during the visit, in the rooms and experiences.",
    "Some moments are filmed, and you may be invited to record a short testimonial.",
    "This material may be used to show what happens at Orvo, internally and publicly.",
    "It is never sold, and you can ask us to remove it at any time.",
};
const char* const kItemIcons[] = {"photo", "videocam", "volume_up", "block"};

// Renders the icon at the parent's pixel ratio, because the new label has not been placed on a
// screen yet. The parent also owns the label.
QLabel* iconLabel(const QString& name, const QColor& color, int size, QWidget* parent)
{
    auto* l = new QLabel(parent);
    l->setPixmap(MaterialIcon::pixmap(name, color, size, parent->devicePixelRatioF()));
    l->setAlignment(Qt::AlignTop);
    return l;
}

}  // namespace

ImageRightsGate::ImageRightsGate(QString nome, AcceptAction onAccept, QWidget* parent)
    : QWidget(parent), nome_(std::move(nome)), onAccept_(std::move(onAccept))
{
    setObjectName(QStringLiteral("imageRightsGate"));
    // The gate is dark in either theme.
    const ThemeTokens& t = ThemeProvider::darkTheme();
    using ShellStyle::css;
    // The two halves number their placeholders separately, %1 to %8 and %1 to %6, and each is
    // filled before they are joined. Moving a rule from one half to the other means renumbering
    // it.
    setStyleSheet(QStringLiteral(
                      "QWidget#imageRightsCard { background: %1; border: 1px solid %2; border-radius: 20px; }"
                      "QWidget#imageRightsGate QLabel { color: %3; background: transparent; }"
                      "QWidget#imageRightsGate QLabel[muted=\"true\"] { color: %4; }"
                      "QPushButton#imageRightsAccept { background: %5; color: %6; border: none; border-radius: 10px;"
                      "  padding: 12px; font-weight: 600; }"
                      "QPushButton#imageRightsAccept:disabled { background: %7; color: %8; }")
                      .arg(css(t.card), css(t.separator), css(t.onSurface), css(t.textMuted), css(t.accent),
                           css(t.onStatus), css(ShellStyle::withAlpha(t.accent, 0.35)), css(t.textSoft)) +
                  QStringLiteral(
                      "QPushButton#imageRightsDecline { background: transparent; color: %1; border: none; padding: 10px; }"
                      "QPushButton#imageRightsDecline:disabled { color: %2; }"
                      "QPushButton#imageRightsBack { background: transparent; color: %3; border: 1px solid %4;"
                      "  border-radius: 10px; padding: 12px; }"
                      "QWidget#imageRightsError { background: %5; border: 1px solid %6; border-radius: 10px; }")
                      .arg(css(t.textSoft), css(t.textFaint), css(t.onSurface), css(t.outline),
                           css(ShellStyle::withAlpha(t.danger, 0.15)), css(ShellStyle::withAlpha(t.danger, 0.5))));

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* scroll = new QScrollArea(this);
    // The scroll area stretches the holder to its own width, and scrolls when the card needs more
    // height than the window offers.
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setStyleSheet(QStringLiteral("QScrollArea, QScrollArea > QWidget > QWidget { background: transparent; }"));
    ShellStyle::noTabStop(scroll);  // its controls are the stops of Tab
    outer->addWidget(scroll);
    auto* holder = new QWidget;
    auto* centre = new QHBoxLayout(holder);
    centre->setContentsMargins(16, 16, 16, 16);
    auto* card = new QWidget(holder);
    card->setObjectName(QStringLiteral("imageRightsCard"));
    card->setAttribute(Qt::WA_StyledBackground);
    // Once the holder is wider than this limit plus its margins, the layout centres the card in
    // the space left over; on narrower windows the card fills the width.
    card->setMaximumWidth(kMaxWidth);
    centre->addWidget(card);
    scroll->setWidget(holder);

    auto* cardLayout = new QVBoxLayout(card);
    cardLayout->setContentsMargins(24, 24, 24, 24);
    // The order in which the views are added matters: refresh selects the request as index 0 and
    // the explanation as index 1.
    views_ = new QStackedWidget(card);
    cardLayout->addWidget(views_);
    const QColor orange = t.accent;

    // The request view.
    auto* requestBox = new QWidget;
    auto* pl = new QVBoxLayout(requestBox);
    pl->setContentsMargins(0, 0, 0, 0);
    pl->setSpacing(14);
    auto* head = new QHBoxLayout;
    auto* cameraBox = new QLabel(requestBox);
    cameraBox->setFixedSize(40, 40);
    cameraBox->setAlignment(Qt::AlignCenter);
    cameraBox->setStyleSheet(QStringLiteral("background: %1; border-radius: 10px;").arg(css(ShellStyle::withAlpha(orange, 0.15))));
    cameraBox->setPixmap(MaterialIcon::pixmap(QStringLiteral("photo_camera"), orange, 22, devicePixelRatioF()));
    head->addWidget(cameraBox);
    title_ = new QLabel(requestBox);
    title_->setFont(ShellStyle::displayFont(this, TypeSize::titleLarge, QFont::Bold));
    head->addWidget(title_, 1);
    pl->addLayout(head);
    greeting_ = new QLabel(requestBox);
    greeting_->setObjectName(QStringLiteral("imageRightsGreeting"));
    greeting_->setWordWrap(true);
    greeting_->setFont(ShellStyle::font(this, TypeSize::body));
    pl->addWidget(greeting_);
    for (int i = 0; i < 4; ++i) {
        // Icon and sentence side by side, the sentence's first line level with the icon, however
        // much height the row is given.
        auto* row = new QHBoxLayout;
        row->setSpacing(12);
        QLabel* icon = iconLabel(QString::fromLatin1(kItemIcons[i]), t.textMuted, 20, requestBox);
        icon->setObjectName(QStringLiteral("imageRightsPointIcon"));
        row->addWidget(icon, 0, Qt::AlignTop);
        auto* text = new QLabel(requestBox);
        text->setObjectName(QStringLiteral("imageRightsPoint"));
        text->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        text->setWordWrap(true);
        text->setProperty("muted", true);
        // Kept so that retranslate can fill in the sentence by index; the label has no text until
        // then.
        items_.append(text);
        row->addWidget(text, 1);
        pl->addLayout(row);
    }
    // Placed between the points and the accept button. Its place in the layout collapses while it
    // is hidden, so the card is shorter when there is no error.
    errorBox_ = new QWidget(requestBox);
    errorBox_->setObjectName(QStringLiteral("imageRightsError"));
    errorBox_->setAttribute(Qt::WA_StyledBackground);
    auto* el = new QHBoxLayout(errorBox_);
    el->setContentsMargins(12, 10, 12, 10);
    el->addWidget(iconLabel(QStringLiteral("error_outline"), t.dangerText, 20, errorBox_));
    errorLabel_ = new QLabel(errorBox_);
    errorLabel_->setObjectName(QStringLiteral("imageRightsErrorText"));
    errorLabel_->setWordWrap(true);
    el->addWidget(errorLabel_, 1);
    pl->addWidget(errorBox_);
    accept_ = new QPushButton(requestBox);
    accept_->setObjectName(QStringLiteral("imageRightsAccept"));
    accept_->setCursor(Qt::PointingHandCursor);
    // A layout on the button keeps the spinner at its left edge, with the stretch taking up the
    // rest. Unlike a centred spinner it can be shown together with the button's own text.
    auto* acceptRow = new QHBoxLayout(accept_);
    acceptRow->setContentsMargins(14, 0, 0, 0);
    acceptSpinner_ = new Spinner(accept_, 16, 2, t.onStatus);
    acceptRow->addWidget(acceptSpinner_);
    acceptRow->addStretch(1);
    pl->addWidget(accept_);
    decline_ = new QPushButton(requestBox);
    decline_->setObjectName(QStringLiteral("imageRightsDecline"));
    decline_->setCursor(Qt::PointingHandCursor);
    pl->addWidget(decline_);
    views_->addWidget(requestBox);

    // The explanation view.
    auto* explanationBox = new QWidget;
    auto* xl = new QVBoxLayout(explanationBox);
    xl->setContentsMargins(0, 0, 0, 0);
    xl->setSpacing(14);
    xl->addWidget(iconLabel(QStringLiteral("info_outline"), orange, 32, explanationBox));
    explanationTitle_ = new QLabel(explanationBox);
    explanationTitle_->setWordWrap(true);
    explanationTitle_->setFont(ShellStyle::displayFont(this, TypeSize::titleLarge, QFont::Bold));
    xl->addWidget(explanationTitle_);
    explanationText_ = new QLabel(explanationBox);
    explanationText_->setWordWrap(true);
    explanationText_->setProperty("muted", true);
    xl->addWidget(explanationText_);
    back_ = new QPushButton(explanationBox);
    back_->setObjectName(QStringLiteral("imageRightsBack"));
    back_->setCursor(Qt::PointingHandCursor);
    xl->addWidget(back_);
    xl->addStretch(1);
    views_->addWidget(explanationBox);

    QPointer<ImageRightsGate> self(this);
    connect(accept_, &QPushButton::clicked, this, [this] {
        fireAndForget(submitAcceptance(), QStringLiteral("[ImageRights] accept"));
    });
    // Declining is a local change of view: no action runs and nothing is stored, so going back
    // restores the request as it was.
    connect(decline_, &QPushButton::clicked, this, [this] {
        declined_ = true;
        refresh();
    });
    connect(back_, &QPushButton::clicked, this, [this] {
        declined_ = false;
        refresh();
    });
    // Runs last because it writes to the labels and buttons created above, and through refresh
    // hides the spinner and the error box for the first showing.
    retranslate();
}

// Uses the first word of the name. "  Ana Maria " is trimmed and split at the space to give "Ana";
// an empty or blank name gets the sentence without a name. Trimming first matters, since a leading
// space would otherwise make the first piece empty.
QString ImageRightsGate::greeting(const QString& nome)
{
    const QString trimmed = nome.trimmed();
    if (trimmed.isEmpty()) return orvo::tr(QStringLiteral("We need your permission to use your image."));
    const QString first = trimmed.split(QLatin1Char(' ')).first();
    // The name is passed as an argument, so the translation key stays the same for every visitor
    // and each language can place the name where it fits.
    return trArgs(QStringLiteral("%s, we need your permission to use your image."), {first});
}

void ImageRightsGate::retranslate()
{
    title_->setText(orvo::tr(QStringLiteral("Before your badge")));
    greeting_->setText(greeting(nome_));
    for (int i = 0; i < items_.size(); ++i) items_[i]->setText(orvo::tr(QString::fromUtf8(kItemTexts[i])));
    decline_->setText(orvo::tr(QStringLiteral("I would rather not")));
    explanationTitle_->setText(orvo::tr(QStringLiteral("Then we cannot issue your badge here")));
    explanationText_->setText(orvo::tr(QStringLiteral(
        "Your visit is still on. Talk to the Orvo team when you arrive and they will sort out your access and what "
        "can be recorded.")));
    back_->setText(orvo::tr(QStringLiteral("Go back")));
    // The accept button's label depends on saving_ as well as on the language, so refresh sets it.
    // A language change in the middle of saving therefore keeps the saving text.
    refresh();
}

// Derives the whole view from declined_, error_ and saving_, and changes none of them, so it can
// be called at any time after construction.
void ImageRightsGate::refresh()
{
    views_->setCurrentIndex(declined_ ? 1 : 0);
    errorBox_->setVisible(error_.has_value());
    // With no error the old text stays in the label, which does no harm because the box around it
    // is hidden.
    if (error_) errorLabel_->setText(*error_);
    // The check mark is joined on outside the translated text, so it is not part of the key.
    accept_->setText(saving_ ? orvo::tr(QStringLiteral("Saving…"))
                             : QStringLiteral("✓  ") + orvo::tr(QStringLiteral("I agree, show my badge")));
    accept_->setEnabled(!saving_);
    acceptSpinner_->setVisible(saving_);
    decline_->setEnabled(!saving_);
}

// Runs the host's action once at a time and shows its outcome. An exception from the action is the
// sole sign of failure here; returning normally counts as stored. The error text is general,
// because the exception's own message is not used.
QCoro::Task<void> ImageRightsGate::submitAcceptance()
{
    // Covers a second call arriving before the first has finished, which would otherwise run the
    // action twice.
    if (saving_) co_return;
    QPointer<ImageRightsGate> self(this);
    saving_ = true;
    // The message of an earlier attempt goes away as soon as a new one starts, not when it ends.
    error_.reset();
    refresh();
    // The host may replace (delete) the gate as soon as the consent is stored, while the action
    // is still running: the action runs from a copy that lives in this frame, not in the gate.
    const AcceptAction action = onAccept_;
    bool failed = false;
    try {
        co_await action();
    } catch (...) {
        failed = true;
    }
    // The action may have led the host to delete the gate, so no member is touched before this
    // test. The flag failed is a local variable and stays valid either way.
    if (!self) co_return;
    if (failed) {
        // Unlocks the buttons so that the user can try again, with the message above them. The
        // flag and the error are set together before the single refresh, so no state in between is
        // drawn.
        saving_ = false;
        error_ = orvo::tr(QStringLiteral("Could not save it. Check your connection and try again."));
        refresh();
    }
    // On success the gate stays in its saving state until the host replaces it.
}

void ImageRightsGate::changeEvent(QEvent* event)
{
    // The greeting is built again from the stored name, so it changes language along with the
    // fixed texts.
    if (event->type() == QEvent::LanguageChange) retranslate();
    QWidget::changeEvent(event);
}

}  // namespace orvo
