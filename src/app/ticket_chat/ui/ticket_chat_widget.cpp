#include "ticket_chat/ui/ticket_chat_widget.h"

#include "core/api_service.h"
#include "core/deferred_call.h"
#include "core/error_message.h"
#include "core/fire_and_forget.h"
#include "core/http_client_factory.h"
#include "core/l10n/l10n.h"
#include "core/motion.h"
#include "session/app_context.h"
#include "session/auth_provider.h"
#include "session/user_draft.h"
#include "shell/navigation_service.h"
#include "ticket_chat/attachment_kinds.h"
#include "ticket_chat/chat_channel.h"
#include "ticket_chat/chat_status.h"
#include "ticket_chat/gif_search.h"
#include "ticket_chat/ticket_conversation.h"
#include "ui/attachment_picker.h"
#include "ticket_chat/ui/audio_recording_button.h"
#include "ticket_chat/ui/closing_note_dialog.h"
#include "ticket_chat/ui/conversation_view.h"
#include "ticket_chat/ui/emoji_panel.h"
#include "ticket_chat/ui/gif_picker_dialog.h"
#include "ticket_chat/ui/media_viewer.h"
#include "ui/elided_label.h"
#include "ui/material_icon.h"
#include "ui/spinner.h"
#include "ui/style.h"
#include "ui/toast_card.h"
#include "ui/toast_notification.h"
#include "core/write_outcome.h"
#include "ui/wrapping_text_edit.h"

#include <QApplication>
#include <QEvent>
#include <QFocusEvent>
#include <QScopeGuard>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <memory>
#include <QVariantAnimation>
#include <QWidgetAction>
#include <QCoro/QCoroNetworkReply>

namespace orvo {

using namespace Qt::StringLiterals;

namespace {

// Grey shapes of five messages while the conversation is first laid out; they fade in.
class ChatSkeleton : public QWidget {
public:
    explicit ChatSkeleton(QWidget* parent) : QWidget(parent)
    {
        setObjectName(u"chatSkeleton"_s);
        fade_ = new QVariantAnimation(this);
        fade_->setStartValue(0.0);
        fade_->setEndValue(1.0);
        fade_->setDuration(Motion::duration(1500));
        connect(fade_, &QVariantAnimation::valueChanged, this, qOverload<>(&QWidget::update));
    }
    void start()
    {
        if (Motion::enabled()) fade_->start();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setOpacity(Motion::enabled() ? std::max(0.15, fade_->currentValue().toDouble()) : 1.0);
        const QColor shape = ShellStyle::withAlpha(ShellStyle::tokens().textFaint, 0.25);
        const int maxW = width() * 3 / 4;
        int y = 16;
        for (int i = 0; i < 5; ++i) {
            const bool right = i % 2 == 1;
            const int w1 = std::min(maxW, 120 + 20 * i);
            const int w2 = std::min(maxW, 80 + 15 * i);
            const int h = (i % 3 == 0) ? 56 : 36;
            const int w = std::max(w1, i % 3 == 0 ? w2 : 0) + 24;
            const QRect bubble(right ? width() - 12 - w : 12, y, w, h);
            p.setPen(Qt::NoPen);
            p.setBrush(ShellStyle::withAlpha(shape, 0.5));
            p.drawRoundedRect(bubble, 12, 12);
            p.setBrush(shape);
            p.drawRoundedRect(QRect(bubble.left() + 12, bubble.top() + 12, w1, 12), 6, 6);
            if (i % 3 == 0) p.drawRoundedRect(QRect(bubble.left() + 12, bubble.top() + 30, w2, 12), 6, 6);
            y += h + 14;
        }
    }

private:
    QVariantAnimation* fade_;
};

QToolButton* iconButton(const QString& name, QWidget* parent)
{
    auto* b = new QToolButton(parent);
    b->setObjectName(name);
    b->setAutoRaise(true);
    b->setIconSize({22, 22});
    b->setCursor(Qt::PointingHandCursor);
    b->setFixedSize(40, 40);
    return b;
}

}  // namespace

TicketChatWidget::TicketChatWidget(QString ticketId, Options options, QWidget* parent)
    : QWidget(parent), ticketId_(std::move(ticketId)), options_(std::move(options))
{
    // A write whose answer was lost: what the page shows is loaded again, so that it shows
    // whether the write landed.
    connect(&ApiService::instance(), &ApiService::writeUnconfirmed, this, [this] { fireAndForget(conversation_->load(), u"[TicketChat] reload"_s); });
    setObjectName(u"ticketChatWidget"_s);
    std::optional<User> me;
    if (AuthProvider* auth = AppContext::auth(); auth && auth->user()) me = *auth->user();
    if (!options_.channel) options_.channel = ChatChannel::backend();
    conversation_ = new TicketConversation(ticketId_, options_.channel, me, this);
    build();
    // What a person does shows at once; a burst of socket frames shows once, after the burst. Rows
    // point into the conversation's lists by place: messages added after the shown ones leave every
    // shown row where it was, and join with the burst's one render; a frame that moves rows (a
    // message placed before shown ones, an entry settled by its echo) has the rows follow at once,
    // so that nothing lays out or paints rows the conversation no longer holds.
    connect(conversation_, &TicketConversation::changed, this, [this] {
        if (!conversation_->isApplyingFrame()) {
            render();
            return;
        }
        if (!shownRowsHold()) {
            view_->refresh();
            noteShownRows();
        }
        renderSoon_.request();
    });
    // A read mark only changes a tick the rows paint: one repaint of the list for a flood of them.
    connect(conversation_, &TicketConversation::readMarksChanged, this, [this] { view_->viewport()->update(); });
    connect(conversation_, &TicketConversation::ticketUpdated, this, &TicketChatWidget::ticketUpdated);
    connect(conversation_, &TicketConversation::failed, this, [this](const QString& message, const QString& about, bool mayHaveBeenDone) {
        // A reload that failed leaves the conversation as it was: it may be out of date. A write
        // that may have been done is said as every page says it: a warning, left up longer.
        const bool warning = mayHaveBeenDone || about == TicketConversation::kReloadNotice;
        ToastCard* card = ToastNotification::show(this, message, warning ? ToastType::warning : ToastType::error,
                                                  mayHaveBeenDone ? kUnsureWriteNoticeMs : ToastNotification::kDefaultDurationMs);
        if (about.isEmpty()) return;
        if (const QPointer<ToastCard> older = notices_.take(about); older && !older->isClosing()) older->dismiss();
        notices_.insert(about, card);
    });
    // A notice that turned out wrong (the message did arrive) or out of date is taken back.
    connect(conversation_, &TicketConversation::failureOutdated, this, [this](const QString& about) {
        if (const QPointer<ToastCard> card = notices_.take(about); card && !card->isClosing()) card->dismiss();
    });
    connect(conversation_, &TicketConversation::loaded, this, [this] {
        // After the next frame the conversation replaces its grey shapes.
        QTimer::singleShot(0, this, [this] {
            listReady_ = true;
            render();
            view_->scrollToNewest();
        });
    });
    conversation_->start();
    // What this user had typed here and not sent comes back to the composer, unsent.
    if (const QString kept = conversation_->keptComposerText(); !kept.isEmpty()) {
        fillingComposer_ = true;
        composer_->setPlainText(kept);
        fillingComposer_ = false;
    }
    render();
}

TicketChatWidget::~TicketChatWidget() { conversation_->close(); }

void TicketChatWidget::build()
{
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(0);
    stack_ = new QStackedWidget(this);
    root->addWidget(stack_);

    loadingPage_ = new QWidget(stack_);
    auto* lv = new QVBoxLayout(loadingPage_);
    lv->addWidget(new Spinner(loadingPage_), 0, Qt::AlignCenter);
    stack_->addWidget(loadingPage_);

    errorPage_ = new QWidget(stack_);
    auto* ev = new QVBoxLayout(errorPage_);
    ev->addStretch(1);
    auto* errorIcon = new QLabel(errorPage_);
    errorIcon->setPixmap(MaterialIcon::pixmap(u"error_outline"_s, ShellStyle::tokens().danger, 48, devicePixelRatioF()));
    ev->addWidget(errorIcon, 0, Qt::AlignHCenter);
    errorText_ = new QLabel(errorPage_);
    errorText_->setObjectName(u"chatError"_s);
    errorText_->setTextFormat(Qt::PlainText);
    errorText_->setWordWrap(true);
    errorText_->setAlignment(Qt::AlignCenter);
    ev->addWidget(errorText_);
    auto* retry = new QPushButton(errorPage_);
    retry->setObjectName(u"chatRetry"_s);
    retry->setProperty("role", u"outlined"_s);
    retry->setIcon(MaterialIcon::icon(u"refresh"_s, ShellStyle::strongColor(), 18));
    connect(retry, &QPushButton::clicked, this, [this] { fireAndForget(conversation_->load(), u"[TicketChat] retry"_s); });
    ev->addWidget(retry, 0, Qt::AlignHCenter);
    ev->addStretch(1);
    stack_->addWidget(errorPage_);

    notFoundPage_ = new QLabel(stack_);
    notFoundPage_->setObjectName(u"chatNotFound"_s);
    static_cast<QLabel*>(notFoundPage_)->setAlignment(Qt::AlignCenter);
    stack_->addWidget(notFoundPage_);

    chatPage_ = new QWidget(stack_);
    auto* cv = new QVBoxLayout(chatPage_);
    cv->setContentsMargins(0, 0, 0, 0);
    cv->setSpacing(0);
    // Header.
    auto* header = new QWidget(chatPage_);
    header->setObjectName(u"chatHeader"_s);
    header_ = header;
    header->setVisible(!options_.hostHeader);
    auto* hl = new QHBoxLayout(header);
    hl->setContentsMargins(8, 8, 12, 8);
    back_ = iconButton(u"chatBack"_s, header);
    connect(back_, &QToolButton::clicked, this, [this] {
        if (options_.onBack) options_.onBack();
        else NavigationService::instance().navigateTo(u"/app/support"_s);
    });
    hl->addWidget(back_);
    auto* titles = new QVBoxLayout;
    titles->setSpacing(2);
    title_ = new ElidedLabel(header);
    title_->setObjectName(u"chatTitle"_s);
    titles->addWidget(title_);
    status_ = new QLabel(header);
    status_->setObjectName(u"chatStatus"_s);
    titles->addWidget(status_);
    hl->addLayout(titles, 1);
    statusButton_ = new QToolButton(header);
    statusButton_->setObjectName(u"chatStatusMenu"_s);
    statusButton_->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    statusButton_->setCursor(Qt::PointingHandCursor);
    connect(statusButton_, &QToolButton::clicked, this, &TicketChatWidget::openStatusMenu);
    hl->addWidget(statusButton_);
    cv->addWidget(header);

    body_ = new QStackedWidget(chatPage_);
    skeleton_ = new ChatSkeleton(body_);
    body_->addWidget(skeleton_);
    view_ = new ConversationView(conversation_, body_);
    body_->addWidget(view_);
    cv->addWidget(body_, 1);
    connect(view_, &ConversationView::mediaActivated, this, &TicketChatWidget::openMedia);
    connect(view_, &ConversationView::downloadRequested, this, &TicketChatWidget::download);
    connect(view_, &ConversationView::audioFailed, this,
            [this] { ToastNotification::show(this, orvo::tr(u"Erro ao reproduzir áudio"_s), ToastType::error); });
    connect(view_, &ConversationView::retryRequested, this, [this](const QString& id) {
        for (const PendingEntry& e : conversation_->pending()) {
            if (e.id != id) continue;
            if (e.isVoiceNote) conversation_->retryVoiceNote(id);
            else conversation_->retryText(id);
        }
    });

    // The other side's typing or recording.
    indicator_ = new QWidget(chatPage_);
    indicator_->setObjectName(u"chatIndicator"_s);
    auto* il = new QHBoxLayout(indicator_);
    il->setContentsMargins(16, 4, 16, 4);
    indicatorSpinner_ = new Spinner(indicator_, 14, 2.0, ShellStyle::tokens().textMuted);
    il->addWidget(indicatorSpinner_);
    indicatorText_ = new QLabel(indicator_);
    indicatorText_->setObjectName(u"chatIndicatorText"_s);
    QFont italic = ShellStyle::font(this, TypeSize::label);
    italic.setItalic(true);
    indicatorText_->setFont(italic);
    il->addWidget(indicatorText_, 1);
    cv->addWidget(indicator_);

    // Over the composer, once the ticket is finished with a message typed and not sent.
    closedNote_ = new QLabel(chatPage_);
    closedNote_->setObjectName(u"chatClosedNote"_s);
    closedNote_->setWordWrap(true);
    closedNote_->setTextFormat(Qt::PlainText);
    closedNote_->setContentsMargins(16, 4, 16, 0);
    closedNote_->hide();
    cv->addWidget(closedNote_);

    // Composer.
    auto* composerRow = new QWidget(chatPage_);
    composerRow->setObjectName(u"chatComposerRow"_s);
    auto* row = new QHBoxLayout(composerRow);
    row->setContentsMargins(8, 6, 8, 8);
    row->setSpacing(4);
    emojiButton_ = iconButton(u"chatEmoji"_s, composerRow);
    connect(emojiButton_, &QToolButton::clicked, this, &TicketChatWidget::toggleEmojiPanel);
    row->addWidget(emojiButton_, 0, Qt::AlignBottom);
    gifButton_ = iconButton(u"chatGif"_s, composerRow);
    gifButton_->setVisible(GifSearch::isAvailable());
    connect(gifButton_, &QToolButton::clicked, this, &TicketChatWidget::showGifPicker);
    row->addWidget(gifButton_, 0, Qt::AlignBottom);
    // The message field: Enter sends, Shift+Enter breaks the line; it grows to five lines, then
    // scrolls. A key costs the same in a long message as in a short one.
    composer_ = new WrappingTextEdit(composerRow);
    composer_->setObjectName(u"chatComposer"_s);
    composer_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    composer_->setReturnSubmits(true);
    composer_->setGrowLines(5);
    connect(composer_, &WrappingTextEdit::returnPressed, this, &TicketChatWidget::sendComposerText);
    connect(composer_, &WrappingTextEdit::textChanged, this,
            [this] { conversation_->composerTextChanged(composer_->toPlainText(), !fillingComposer_); });
    row->addWidget(composer_, 1);
    attachButton_ = iconButton(u"chatAttach"_s, composerRow);
    connect(attachButton_, &QToolButton::clicked, this, &TicketChatWidget::showAttachmentPicker);
    row->addWidget(attachButton_, 0, Qt::AlignBottom);
    sendSpinner_ = new Spinner(composerRow, 24);
    sendSpinner_->setObjectName(u"chatSending"_s);
    sendSpinner_->setFixedSize(48, 48);
    row->addWidget(sendSpinner_, 0, Qt::AlignBottom);
    sendButton_ = iconButton(u"chatSend"_s, composerRow);
    sendButton_->setFixedSize(48, 48);
    connect(sendButton_, &QToolButton::clicked, this, &TicketChatWidget::sendComposerText);
    row->addWidget(sendButton_, 0, Qt::AlignBottom);
    recordButton_ = new AudioRecordingButton(composerRow);
    // The note holds what was said from the press (and the button's start delay) to the release,
    // read off the input events.
    recordButton_->onStart = [this] { fireAndForget(conversation_->startRecording(recordButton_->startMoment()), u"[TicketChat] record"_s); };
    recordButton_->onStop = [this] { fireAndForget(conversation_->stopRecordingAndSend(recordButton_->releaseMoment()), u"[TicketChat] voice"_s); };
    recordButton_->onCancel = [this] { conversation_->cancelRecording(); };
    row->addWidget(recordButton_, 0, Qt::AlignBottom);
    cv->addWidget(composerRow);

    // The emoji panel (a grid of hundreds of emoji) is made when it is first opened.
    stack_->addWidget(chatPage_);
    retranslate();
}

void TicketChatWidget::retranslate()
{
    // The style sheets set here send style changes of their own.
    if (applying_) return;
    applying_ = true;
    const ThemeTokens& t = ShellStyle::tokens();
    const QColor fg = t.onSurface;
    back_->setIcon(MaterialIcon::icon(u"arrow_back"_s, fg, 22));
    back_->setToolTip(orvo::tr(u"Back"_s));
    emojiButton_->setToolTip(orvo::tr(u"Emoji"_s));
    gifButton_->setIcon(MaterialIcon::icon(u"gif_box"_s, t.textMuted, 22));
    gifButton_->setToolTip(orvo::tr(u"GIF"_s));
    attachButton_->setIcon(MaterialIcon::icon(u"attach_file"_s, t.textMuted, 22));
    attachButton_->setToolTip(orvo::tr(u"Attach File"_s));
    sendButton_->setToolTip(orvo::tr(u"Send message"_s));
    sendButton_->setAccessibleName(orvo::tr(u"Send message"_s));
    statusButton_->setToolTip(orvo::tr(u"Change status"_s));
    if (auto* retry = findChild<QPushButton*>(u"chatRetry"_s)) retry->setText(orvo::tr(u"Retry"_s));
    static_cast<QLabel*>(notFoundPage_)->setText(orvo::tr(u"Ticket not found"_s));
    composer_->setStyleSheet(u"#chatComposer { background: %1; border: 1px solid %2; border-radius: 18px; padding: 6px 10px; color: %3; }"_s
                                 .arg(ShellStyle::css(t.inputFill), ShellStyle::css(t.inputBorder), ShellStyle::css(fg)));
    title_->setFont(ShellStyle::displayFont(this, TypeSize::bodyLarge, QFont::DemiBold));
    title_->setStyleSheet(u"color: %1;"_s.arg(fg.name()));
    errorText_->setStyleSheet(u"color: %1;"_s.arg(ShellStyle::css(t.dangerText)));
    indicatorText_->setStyleSheet(u"color: %1;"_s.arg(ShellStyle::css(t.textMuted)));
    render();
    applying_ = false;
}

void TicketChatWidget::render()
{
    renderSoon_.done();
    const bool wasApplying = applying_;
    applying_ = true;
    const auto done = qScopeGuard([this, wasApplying] { applying_ = wasApplying; });
    const TicketConversation& c = *conversation_;
    // The rows first: showing a page lays the list out, which must not meet rows of messages the
    // conversation no longer holds.
    view_->refresh();
    noteShownRows();
    // A ticket once shown stays while it is loaded again, whatever the reload brings: the
    // conversation and the message field stay on screen, focused and taking keys. Only the first
    // load is a spinner, and only its failure the error page.
    QWidget* page = chatPage_;
    if (!c.ticket()) page = c.isLoading() ? loadingPage_ : c.error() ? errorPage_ : notFoundPage_;
    stack_->setCurrentWidget(page);
    if (c.error()) errorText_->setText(trArgs(u"Error: %s"_s, {c.error()->left(500)}));
    const ThemeTokens& t = ShellStyle::tokens();
    const bool finished = c.isFinished();
    if (const std::optional<Ticket>& ticket = c.ticket()) {
        title_->setFullText(ticket->title.left(300));
        const QColor color = chat_status::color(ticket->status);
        status_->setText(chat_status::label(ticket->status));
        ShellStyle::setStyleSheet(status_, u"color: %1; font-size: %2px;"_s.arg(color.name()).arg(typePixels(TypeSize::label)));
        statusButton_->setVisible(options_.statusMenu);
        statusButton_->setText(chat_status::label(ticket->status));
        statusButton_->setIcon(c.isUpdatingStatus() ? MaterialIcon::icon(u"sync"_s, color, 14)
                                                     : MaterialIcon::icon(u"circle"_s, color, 10));
        ShellStyle::setStyleSheet(statusButton_, u"QToolButton { background: %1; border: 1px solid %2; border-radius: 14px; padding: 4px 10px;"
                                     " color: %3; font-weight: 700; }"_s
                                         .arg(ShellStyle::css(ShellStyle::withAlpha(color, 0.12)),
                                              ShellStyle::css(ShellStyle::withAlpha(color, 0.5)), ShellStyle::css(color)));
    } else {
        statusButton_->setVisible(false);
    }
    back_->setVisible(!options_.embedded && width() < kNarrow);
    // Before the first frame after the load, grey shapes stand in for the conversation.
    if (!listReady_) {
        body_->setCurrentWidget(skeleton_);
        if (!skeletonShown_ && page == chatPage_) {
            skeletonShown_ = true;
            static_cast<ChatSkeleton*>(skeleton_)->start();
        }
    } else {
        body_->setCurrentWidget(view_);
    }
    // Indicator row.
    const bool other = c.otherTyping() || c.otherRecording();
    indicator_->setVisible(other);
    if (other) {
        indicatorText_->setText(c.otherRecording() ? u"Recording audio..."_s : orvo::tr(u"Typing..."_s));
        ShellStyle::setStyleSheet(indicatorText_, u"color: %1;"_s.arg(ShellStyle::css(c.otherRecording() ? t.danger : t.textMuted)));
    }
    // Composer.
    // While a voice note is sent the microphone stays (its entry shows the upload): a press then
    // records the next note, and one held is not ended by the button going. A text typed meanwhile
    // waits for the spinner, as while any send runs.
    const bool busy = c.isSending() || (c.isUploadingVoice() && c.hasText());
    const bool holding = c.isRecording() || recordButton_->isHeld();
    sendSpinner_->setVisible(busy && !holding);
    sendButton_->setVisible(!busy && !holding && c.hasText());
    recordButton_->setVisible(holding || (!busy && !c.hasText()));
    // A control about to be disabled hands the keyboard on to the next one of the window (the
    // header's bell): the conversation keeps it instead.
    if (finished && composer_->isEnabled()) {
        const QWidget* focused = QApplication::focusWidget();
        if (focused && focused != this && isAncestorOf(focused)) {
            keepingFocus_ = true;
            setFocus(Qt::OtherFocusReason);
            keepingFocus_ = false;
        }
    }
    recordButton_->setDisabled(finished);
    recordButton_->setMicrophone(c.microphone());
    recordButton_->setFinishing(c.isFinishingVoice());
    recordButton_->setRecording(c.isRecording(), c.recordingSeconds(), c.isCapturing());
    sendButton_->setIcon(MaterialIcon::icon(u"send"_s, finished ? t.textFaint : t.accent, 24));
    sendButton_->setEnabled(!finished);
    emojiButton_->setEnabled(!finished);
    gifButton_->setEnabled(!finished);
    attachButton_->setEnabled(!finished);
    composer_->setEnabled(!finished);
    composer_->setPlaceholderText(finished ? u"Ticket closed"_s : orvo::tr(u"Message"_s));
    // A message typed before the ticket was closed (by staff, elsewhere) stays in the greyed field,
    // where the hint that says so does not show: the reason is said above it.
    closedNote_->setText(orvo::tr(u"This ticket was closed before your message was sent: it can no longer be sent here."_s));
    ShellStyle::setStyleSheet(closedNote_, u"color: %1;"_s.arg(ShellStyle::css(t.textMuted)));
    closedNote_->setVisible(finished && !composer_->toPlainText().trimmed().isEmpty());
    // The field has no label beside it: a screen reader says what it is for.
    composer_->setAccessibleName(orvo::tr(u"Message"_s));
    const bool emojiOpen = emojiPanel_ && emojiPanel_->isVisible();
    emojiButton_->setIcon(MaterialIcon::icon(emojiOpen ? u"emoji_emotions"_s : u"sentiment_satisfied"_s,
                                             emojiOpen ? t.accent : t.textMuted, 22));
}

void TicketChatWidget::noteShownRows()
{
    const QList<TicketMessage>& messages = conversation_->messages();
    shownMessages_ = messages.size();
    shownPending_ = conversation_->pending().size();
    shownLastMessage_ = messages.isEmpty() ? QString() : messages.last().id;
}

bool TicketChatWidget::shownRowsHold() const
{
    const QList<TicketMessage>& messages = conversation_->messages();
    if (shownMessages_ < 0 || conversation_->pending().size() != shownPending_ || messages.size() < shownMessages_) return false;
    // Whatever was placed before the last shown message moved it.
    return shownMessages_ == 0 || messages.at(shownMessages_ - 1).id == shownLastMessage_;
}

void TicketChatWidget::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange || event->type() == QEvent::PaletteChange
        || event->type() == QEvent::StyleChange)
        retranslate();
}

// Whoever gives the conversation the focus gives it to the message field. (Not a focus proxy: a
// proxy would take Tab past the controls before the field.)
void TicketChatWidget::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    if (composer_ && !keepingFocus_ && event->reason() != Qt::TabFocusReason && event->reason() != Qt::BacktabFocusReason)
        composer_->setFocus(event->reason());
}

void TicketChatWidget::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    back_->setVisible(!options_.embedded && width() < kNarrow && conversation_->ticket());
}

void TicketChatWidget::keyPressEvent(QKeyEvent* event)
{
    // The desktop's pull to refresh.
    if (event->key() == Qt::Key_F5 || (event->key() == Qt::Key_R && event->modifiers() & Qt::ControlModifier)) {
        fireAndForget(conversation_->load(), u"[TicketChat] reload"_s);
        return;
    }
    QWidget::keyPressEvent(event);
}

bool TicketChatWidget::eventFilter(QObject* watched, QEvent* event) { return QWidget::eventFilter(watched, event); }

void TicketChatWidget::sendComposerText()
{
    if (conversation_->isFinished() || conversation_->isSending()) return;
    if (conversation_->sendText(composerText())) composer_->clear();
}

void TicketChatWidget::openStatusMenu()
{
    const std::optional<Ticket>& ticket = conversation_->ticket();
    if (!ticket) return;
    auto* menu = new QMenu(this);
    menu->setObjectName(u"chatStatusList"_s);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->setStyleSheet(u"QMenu::item { min-height: 32px; padding: 6px 20px 6px 12px; }"_s);
    for (TicketStatus s : chat_status::menuOrder()) {
        const bool current = s == ticket->status;
        QAction* action = menu->addAction(MaterialIcon::icon(current ? u"check_circle"_s : u"radio_button_unchecked"_s,
                                                             current ? chat_status::color(s) : ShellStyle::tokens().textFaint, 20),
                                          chat_status::label(s));
        action->setData(enumName(s));
        if (current) {
            QFont f = action->font();
            f.setBold(true);
            action->setFont(f);
        }
        connect(action, &QAction::triggered, this, [this, s] { chooseStatus(s); });
    }
    menu->popup(statusButton_->mapToGlobal(QPoint(0, statusButton_->height())));
}

void TicketChatWidget::chooseStatus(TicketStatus status)
{
    const std::optional<Ticket>& ticket = conversation_->ticket();
    if (!ticket || status == ticket->status) return;
    if (!chat_status::asksForNote(status)) {
        fireAndForget(conversation_->applyStatus(status), u"[TicketChat] status"_s);
        return;
    }
    const auto ask = [](QPointer<TicketChatWidget> self, TicketStatus chosen) -> QCoro::Task<void> {
        const FormDraft draft = userDraft(u"closingNote"_s, self->conversation_->ticketId());
        const std::optional<QString> note = co_await ClosingNoteDialog::ask(self, chosen, draft);
        if (!self || !note) co_return;
        co_await self->conversation_->applyStatus(chosen, *note);
        if (!self) co_return;
        // The note stays kept until the ticket took it. A late answer leaves that open: the ticket
        // taking the status afterwards (a live update, a reload) says that the note went with it.
        if (self->conversation_->ticket() && self->conversation_->ticket()->status == chosen) {
            draft.clear();
            co_return;
        }
        auto taken = std::make_shared<QMetaObject::Connection>();
        *taken = connect(self->conversation_, &TicketConversation::ticketUpdated, self, [draft, chosen, taken](const Ticket& ticket) {
            if (ticket.status != chosen) return;
            draft.clear();
            QObject::disconnect(*taken);
        });
    };
    fireAndForget(ask(QPointer<TicketChatWidget>(this), status), u"[TicketChat] close"_s);
}

void TicketChatWidget::openMedia(const ChatMedia& media)
{
    const QList<ChatMedia> all = view_->allMedia();
    int index = 0;
    for (int i = 0; i < all.size(); ++i)
        if (all.at(i).url == media.url && all.at(i).fileName == media.fileName) index = i;
    MediaViewer::open(this, all.isEmpty() ? QList<ChatMedia>{media} : all, index);
}

void TicketChatWidget::showAttachmentPicker()
{
    if (conversation_->isFinished()) return;
    QPointer<TicketChatWidget> self(this);
    AttachmentPickerDialog::open(this, [self](const AttachmentPickerDialog::Picked& file) {
        if (!self) return;
        const QString caption = self->composerText();
        self->composer_->clear();
        self->conversation_->sendFile(file.path, file.fileName, file.size, caption);
    });
}

void TicketChatWidget::showGifPicker()
{
    if (conversation_->isFinished() || !GifSearch::isAvailable()) return;
    if (emojiPanel_ && emojiPanel_->isVisible()) toggleEmojiPanel();
    const auto pick = [](QPointer<TicketChatWidget> self) -> QCoro::Task<void> {
        const std::optional<GifResult> gif = co_await GifPickerDialog::pick(self);
        if (!self || !gif || gif->postedUrl().isEmpty()) co_return;
        const bool sent = co_await self->conversation_->sendGif(gif->postedUrl(), self->composerText());
        if (self && sent) self->composer_->clear();
    };
    fireAndForget(pick(QPointer<TicketChatWidget>(this)), u"[TicketChat] gif"_s);
}

void TicketChatWidget::toggleEmojiPanel()
{
    if (!emojiPanel_) {
        emojiPanel_ = new EmojiPanel(chatPage_);
        emojiPanel_->setFixedHeight(kEmojiPanelHeight);
        emojiPanel_->hide();
        connect(emojiPanel_, &EmojiPanel::picked, this, &TicketChatWidget::insertEmoji);
        static_cast<QVBoxLayout*>(chatPage_->layout())->addWidget(emojiPanel_);
    }
    emojiPanel_->setVisible(!emojiPanel_->isVisible());
    render();
}

QString TicketChatWidget::composerText() const { return composer_->toPlainText(); }

void TicketChatWidget::insertEmoji(const QString& emoji)
{
    composer_->insertPlainText(emoji);  // replaces the selection, or goes in at the caret
}

void TicketChatWidget::download(const ChatMedia& media)
{
    const auto fetch = [](QPointer<TicketChatWidget> self, ChatMedia m) -> QCoro::Task<void> {
        try {
            const QString path = co_await MediaViewer::downloadToFolder(m);
            if (self && !path.isEmpty()) ToastNotification::show(self, trArgs(u"Downloading %s"_s, {m.fileName}));
        } catch (...) {
            if (self) ToastNotification::show(self, orvo::tr(u"Failed to download audio"_s), ToastType::error);
        }
    };
    fireAndForget(fetch(QPointer<TicketChatWidget>(this), media), u"[TicketChat] download"_s);
}

}  // namespace orvo
