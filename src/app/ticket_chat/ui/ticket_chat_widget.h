#pragma once

#include "core/deferred_call.h"
#include "support/ticket.h"

#include <QHash>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <memory>

class QLabel;
class QStackedWidget;
class QToolButton;

namespace orvo {

class AudioRecordingButton;
class ChatChannel;
class ConversationView;
class ElidedLabel;
class EmojiPanel;
class Spinner;
class TicketConversation;
class ToastCard;
class WrappingTextEdit;
struct ChatMedia;

// The conversation of one support ticket: the header with its title and status (and the status
// menu for staff), the conversation, the row that tells the other side types or records, the
// composer (emoji, GIF, text, attach, send or hold to record) and the emoji panel. It paints from
// its TicketConversation and asks it to act.
class TicketChatWidget : public QWidget {
    Q_OBJECT
public:
    struct Options {
        bool statusMenu = false;  // staff who may change the status
        bool embedded = false;    // inside a list's or the drawer's split view
        bool hostHeader = false;  // the host shows the title, status and status menu: no header here
        std::function<void()> onBack;
        std::shared_ptr<ChatChannel> channel;  // the application's when empty
    };

    TicketChatWidget(QString ticketId, Options options, QWidget* parent = nullptr);
    ~TicketChatWidget() override;

    TicketConversation* conversation() const { return conversation_; }
    ConversationView* conversationView() const { return view_; }
    WrappingTextEdit* composer() const { return composer_; }
    QString composerText() const;

    // Breakpoint below which the header shows a back arrow (when not embedded).
    static constexpr int kNarrow = 600;
    static constexpr int kEmojiPanelHeight = 250;

signals:
    void ticketUpdated(const Ticket& ticket);

protected:
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void build();
    void render();
    void noteShownRows();
    // Whether the list's rows still point at the messages and entries they were built for: only
    // messages after the shown ones came since.
    bool shownRowsHold() const;
    void retranslate();
    void sendComposerText();
    void openStatusMenu();
    void chooseStatus(TicketStatus status);
    void openMedia(const ChatMedia& media);
    void showAttachmentPicker();
    void showGifPicker();
    void toggleEmojiPanel();
    void insertEmoji(const QString& emoji);
    void download(const ChatMedia& media);

    QString ticketId_;
    bool fillingComposer_ = false;  // the composer is being filled from the draft
    bool keepingFocus_ = false;     // the chat takes the keyboard from a control being disabled
    Options options_;
    TicketConversation* conversation_ = nullptr;
    QStackedWidget* stack_ = nullptr;
    QWidget* loadingPage_ = nullptr;
    QWidget* errorPage_ = nullptr;
    QLabel* errorText_ = nullptr;
    QWidget* notFoundPage_ = nullptr;
    QWidget* chatPage_ = nullptr;
    QWidget* header_ = nullptr;
    QToolButton* back_ = nullptr;
    ElidedLabel* title_ = nullptr;
    QLabel* status_ = nullptr;
    QToolButton* statusButton_ = nullptr;
    QStackedWidget* body_ = nullptr;
    QWidget* skeleton_ = nullptr;
    ConversationView* view_ = nullptr;
    QWidget* indicator_ = nullptr;
    Spinner* indicatorSpinner_ = nullptr;
    QLabel* indicatorText_ = nullptr;
    QToolButton* emojiButton_ = nullptr;
    QToolButton* gifButton_ = nullptr;
    WrappingTextEdit* composer_ = nullptr;
    QLabel* closedNote_ = nullptr;  // why a message typed before the ticket was closed stays unsent
    QToolButton* attachButton_ = nullptr;
    QToolButton* sendButton_ = nullptr;
    Spinner* sendSpinner_ = nullptr;
    AudioRecordingButton* recordButton_ = nullptr;
    EmojiPanel* emojiPanel_ = nullptr;
    // The notices of failures that may turn out wrong, by what they are about.
    QHash<QString, QPointer<ToastCard>> notices_;
    bool listReady_ = false;
    bool skeletonShown_ = false;
    bool applying_ = false;
    // What the list's rows were last built from.
    // What the list's rows were last built from (see shownRowsHold()).
    qsizetype shownMessages_ = -1;
    qsizetype shownPending_ = -1;
    QString shownLastMessage_;
    // The conversation's changes render once per burst of live events.
    DeferredCall renderSoon_{this, [this] { render(); }};
};

}  // namespace orvo
