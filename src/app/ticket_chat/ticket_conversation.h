#pragma once

#include "core/form_draft.h"
#include "session/auth_provider.h"
#include "session/user.h"
#include "support/ticket.h"
#include "ticket_chat/microphone.h"
#include "ticket_chat/pending_entry.h"

#include <QDateTime>
#include <QHash>
#include <QJsonArray>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QCoro/QCoroTask>

#include <chrono>
#include <memory>
#include <optional>

namespace orvo::platform {
class AudioRecording;
}

namespace orvo {

class ChatChannel;
class ClockTimer;
class ReloadGate;

// The conversation of one support ticket, without widgets: loads the ticket, keeps the window of
// shown messages (the newest page of 50, widened towards older ones), follows the chat socket's
// frames, sends texts, files, GIFs and voice notes with their pending entries, marks the other
// side's messages read, tells the other side when this user types or records, and changes the
// ticket's status. Every change ends with changed(); the widgets paint from the getters.
// What this user typed and has not sent (the composer's text, texts that failed or were still on
// their way) is kept as their draft of this ticket's chat, so that it survives the chat and the
// session: the next chat of the ticket for the same user shows those texts as not sent (a tap
// sends one again) and gives the composer's text back. Nothing of it is sent on its own.
class TicketConversation : public QObject {
    Q_OBJECT
public:
    static constexpr int kPageSize = 50;
    static constexpr int kMaxNoteLength = 4000;
    // What the notice of a failed reload is about (see failed()).
    static inline const QString kReloadNotice = QStringLiteral("reload");
    // What the notice of a failed status change is about.
    static inline const QString kStatusNotice = QStringLiteral("status");

    struct Timing {
        int typingRepeatMs = 3000;        // typing true again while the composer holds text
        int typingIdleMs = 4000;          // typing false after the last change
        int recordingTickMs = 1000;       // the recording's elapsed seconds
        int recordingIndicatorMs = 3000;  // recording true again while recording
        int failedFileMs = 5000;          // a failed file entry leaves
        int draftSaveMs = 1000;           // the draft is written at most this often (and on closing)
    };

    // `me`: the signed-in user (none: no live events, no read marks, nothing is one's own).
    TicketConversation(QString ticketId, std::shared_ptr<ChatChannel> channel, std::optional<User> me,
                       QObject* parent = nullptr);
    ~TicketConversation() override;

    // Loads the ticket and starts following the chat socket.
    void start();
    // Ends the conversation: timers stop, frames are no longer heard, and the backend is told that
    // this user stopped typing and recording. Sends under way still finish (see sendFile). Called
    // by the destructor when not called before.
    void close();
    bool isClosed() const { return closed_; }
    // Whether the change being announced comes from a frame of the chat socket (a view may
    // gather such changes and show them together).
    bool isApplyingFrame() const { return applyingFrame_; }

    QString ticketId() const { return ticketId_; }
    const std::optional<User>& me() const { return me_; }
    // The ticket as last loaded; of its messages only the newest page is decoded (older pages are
    // decoded as they join the window).
    const std::optional<Ticket>& ticket() const { return ticket_; }
    // The shown messages, oldest first.
    const QList<TicketMessage>& messages() const { return messages_; }
    // The pending entries, oldest first.
    const QList<PendingEntry>& pending() const { return pending_; }
    int loadedCount() const { return loadedCount_; }
    // A load runs (the first, or a reload of what is shown: see error()).
    bool isLoading() const { return loading_; }
    // Why the ticket could not be loaded, while nothing of it is shown. A reload that fails keeps
    // what is shown and says so with failed(…, kReloadNotice) instead.
    std::optional<QString> error() const { return error_; }
    bool isLoadingMore() const { return loadingMore_; }
    bool hasMoreMessages() const { return hasMore_; }
    bool otherTyping() const { return otherTyping_; }
    bool otherRecording() const { return otherRecording_; }
    bool isSending() const { return sending_; }
    bool isUploadingVoice() const { return uploadingVoice_; }
    bool hasText() const { return hasText_; }
    bool isRecording() const { return recording_; }
    // Sound of the running recording is being captured (until then the microphone gets ready).
    bool isCapturing() const { return capturing_; }
    // Whole seconds since sound was first captured.
    int recordingSeconds() const { return recordingSeconds_; }
    // A recording was let go and the recorder finishes its file; the clock stands still meanwhile
    // unless a new recording runs (one may start while earlier ones are finished).
    bool isFinishingVoice() const { return finishingVoice_ > 0; }
    // What the microphone button offers. The recorder is looked for, and made ready, off the
    // window's thread once the conversation starts: until it answers, the microphone gets ready.
    Microphone microphone() const;
    bool isUpdatingStatus() const { return updatingStatus_; }
    // RESOLVED or CLOSED; not finished before the ticket is loaded.
    bool isFinished() const;
    bool isOwn(const TicketMessage& message) const;
    // How long a voice note recorded on this machine lasts, in milliseconds, read from its file
    // before it was sent (or when it was offered again): by the file's path while it is pending, by
    // its attachment's absolute address once it was sent. None for any other note (what others
    // sent is not fetched to learn its length).
    std::optional<qint64> voiceNoteLength(const QString& pathOrAddress) const;

    void setTiming(const Timing& timing) { timing_ = timing; }

    // Loading (again): the newest page; pending entries stay.
    QCoro::Task<void> load();
    // The reloads "ticket_updated" frames ask for, merged (tests read how many started).
    const ReloadGate& liveReloads() const { return *liveReloads_; }
    // Widens the window by one page of older messages (no request but the read marks of the other
    // side's messages among them).
    void loadMore();
    // The composer's listener: the send/record choice and the typing indicator. `typed`: false when
    // the composer was filled from the draft (the other side is told nothing).
    void composerTextChanged(const QString& text, bool typed = true);
    // The composer's text kept when this user last left the ticket's chat (empty: none).
    QString keptComposerText() const { return keptComposer_; }
    // Sends a text (trimmed; nothing when blank, while a text or GIF is posted, or when finished).
    // False when nothing was started.
    bool sendText(const QString& text);
    // Sends a failed text entry again. A finished (resolved or closed) ticket sends nothing: not a
    // retry, a file or a voice note either.
    void retryText(const QString& entryId);
    // Sends a file read from disk as it is uploaded, with `caption`. The upload and the post go on
    // when the conversation closes; a failure then is reported by sendFailedAfterClose().
    void sendFile(const QString& filePath, const QString& fileName, qint64 size, const QString& caption);

    // Posts a GIF by address with `caption` (unchanged); false when it was not posted.
    QCoro::Task<bool> sendGif(QString url, QString caption);
    // Changes the status (with a note that the backend posts as a message).
    QCoro::Task<void> applyStatus(TicketStatus status, std::optional<QString> note = std::nullopt);

    // Voice notes.
    // `from` / `until`: when the person pressed (plus the button's start delay) and let go, read
    // off the input events, when known: the note holds that span however late this thread got to
    // the events.
    QCoro::Task<void> startRecording(std::optional<std::chrono::steady_clock::time_point> from = std::nullopt);
    QCoro::Task<void> stopRecordingAndSend(std::optional<std::chrono::steady_clock::time_point> until = std::nullopt);
    void cancelRecording();
    // Sends a failed voice note (its recording was kept) again.
    void retryVoiceNote(const QString& entryId);
    // Removes a failed entry (and deletes its recording when it is a voice note).
    void discardEntry(const QString& entryId);

    // Test seam: the id the next pending entry gets.
    QString peekNextEntryId() const;

    // Whether a voice note of this process is being recorded, finished or sent (its message not
    // posted yet), in an open conversation or in one closed while it was sent: a sign-out now
    // would end it unsent.
    static bool voiceNoteUnderWay();
    // Whether a file of this process is being uploaded or posted, likewise.
    static bool fileUnderWay();
    // The conversations' part of a session: what a sign-out now would end unsent (a voice note, a
    // file).
    static AuthProvider::SessionServices sessionServices();

signals:
    void changed();
    // A load finished: the view may show the conversation (the skeleton leaves).
    void loaded();
    // The ticket as loaded or changed, for the host (of its messages, the newest page).
    void ticketUpdated(const Ticket& ticket);
    // A failure to show to the person (already translated). `about` names what it is about (a
    // pending entry's id, or kReloadNotice) when it may turn out wrong or out of date later.
    // `mayHaveBeenDone`: a write whose answer did not come, which may have been done after all.
    void failed(const QString& message, const QString& about = QString(), bool mayHaveBeenDone = false);
    // What a failure said no longer holds (the message arrived after all, a later load succeeded):
    // its notice goes.
    void failureOutdated(const QString& about);
    void messageAdded(const QString& messageId);
    // A pending entry became the message `messageId` (its echo arrived, or a load shows it).
    void entrySettled(const QString& entryId, const QString& messageId);
    // A shown message's read mark changed (nothing else did): its row is painted again.
    void readMarksChanged();
    // A voice note let go before others was shown or sent: the next one goes on.
    void voiceTurnPassed();

public:
    // Called with the translated text when a send that outlived its conversation failed. The
    // composition root shows it in the window; tests record it.
    static inline std::function<void(const QString&)> sendFailedAfterClose;

private:
    // Whether the session this conversation was opened in has ended (a sign-out or an expiry).
    bool sessionEnded() const;
    void onFrame(const QJsonObject& frame);
    // After the socket opened: the messages sent while it was not listening, each once.
    QCoro::Task<void> catchUp();
    // Failed voice notes of this ticket kept from an earlier chat, offered again.
    void offerKeptVoiceNotes();
    void addMessage(const TicketMessage& message);
    // After a load replaced the window: what `shownBefore` held from frames heard while the request
    // was on its way (messages after the reply's newest, read marks) is kept.
    void keepLiveChanges(const QList<TicketMessage>& shownBefore);
    void markRead(QStringList ids);
    QCoro::Task<void> sendReads();
    void sendTyping(bool typing);
    void sendRecording(bool recording);
    QString newEntryId();
    PendingEntry newEntry() const;
    PendingEntry* entry(const QString& id);
    QCoro::Task<void> postText(QString id, QString text);
    QCoro::Task<void> uploadVoice(QString id, QString path, QString fileName);
    // Notes that the draft changed: it is written within a draft interval (see saveDraft).
    void keepDraft();
    // Writes the draft now when it changed since it was last written.
    void saveDraft();
    void restoreDraft();
    // Texts not echoed that reached the backend after all: a load shows their messages.
    void settleShownEntries(const QSet<QString>& shownBefore);
    // An entry whose message arrived leaves, and a failure told of it no longer holds.
    void settle(QList<PendingEntry>::iterator entry, const QString& messageId);
    // Failures told of a GIF or a status change that the conversation now shows after all (the
    // reply was late or lost, the change was made) are taken back.
    void takeBackOutdated();
    // Whether one of this user's messages from `since` on (less a minute for the clocks' difference)
    // holds the GIF `url`.
    bool showsGif(const QString& url, const QDateTime& since) const;
    QJsonObject draftData() const;
    void stopTypingTimers();
    void stopRecordingTimers();
    void setRecordingFlags(bool on);
    // Waits until `done` counts every voice note let go before `turn`; false when the
    // conversation went meanwhile.
    QCoro::Task<bool> waitForVoiceTurn(const quint64* done, quint64 turn);
    // The voice note `turn` was shown and sent (or went without): later ones go on.
    void passVoiceTurn(quint64 turn);
    // Finds the recorder (its module loaded off the window's thread) and makes it ready.
    QCoro::Task<void> attachRecorder();
    QString messagesPath() const;

    QString ticketId_;
    std::shared_ptr<ChatChannel> channel_;
    std::optional<User> me_;
    Timing timing_;

    std::optional<Ticket> ticket_;  // its messages: the newest page as loaded
    QJsonArray allMessages_;        // the loaded ticket's messages as they came, decoded by page
    QList<TicketMessage> messages_;
    QList<PendingEntry> pending_;
    int loadedCount_ = 0;
    bool loading_ = true;
    std::optional<QString> error_;
    bool loadingMore_ = false;
    bool hasMore_ = true;
    bool otherTyping_ = false;
    bool otherRecording_ = false;
    bool sending_ = false;
    bool uploadingVoice_ = false;
    bool hasText_ = false;
    bool recording_ = false;
    bool capturing_ = false;
    QDateTime captureStartedAt_;
    int recordingSeconds_ = 0;
    // Recordings let go whose files the recorder has not handed over yet.
    int finishingVoice_ = 0;
    // Voice notes are shown and sent in the order they were let go: how many were let go, and how
    // many of the first of them have been shown (or refused) and sent (or failed).
    quint64 voiceNotesLetGo_ = 0;
    quint64 voiceNotesShown_ = 0;
    quint64 voiceNotesSent_ = 0;
    // The recorder, once found; recorderSought_ once the search has ended, found or not.
    QPointer<platform::AudioRecording> recorder_;
    bool recorderSought_ = false;
    bool updatingStatus_ = false;
    bool closed_ = false;
    bool applyingFrame_ = false;
    // Read marks: the ids waiting for the next request, and whether one is under way.
    QStringList unsentReads_;
    bool sendingReads_ = false;
    QString recordingPath_;
    ReloadGate* liveReloads_ = nullptr;
    qint64 lastIdMs_ = 0;
    int sameMsCount_ = 0;

    // The session this conversation was opened in (ApiService's period).
    quint64 sessionPeriod_ = 0;
    FormDraft draft_;
    QJsonObject keptData_;
    QString composerText_;
    QString keptComposer_;
    // The ticket's requests (loads and catch-ups) in the order they were asked, and the one whose
    // reply is shown: a reply asked before that one is older and is not shown.
    quint64 ticketRequests_ = 0;
    quint64 ticketShown_ = 0;
    // The chat socket opened while the first load was under way: it catches up when it is done.
    bool catchUpAfterLoad_ = false;
    // A reload failed since the last load that succeeded (its notice was given).
    bool reloadFailed_ = false;
    // GIFs whose post failed, by what their notice is about: their address and when they were sent.
    struct GifInDoubt {
        QString url;
        QDateTime sentAt;
    };
    QHash<QString, GifInDoubt> gifsInDoubt_;
    QHash<QString, qint64> voiceLengths_;  // see voiceNoteLength()
    int gifNotices_ = 0;
    // The status a failed change asked for (its notice was given).
    std::optional<TicketStatus> statusInDoubt_;

    ClockTimer* typingTimer_ = nullptr;
    ClockTimer* typingStopTimer_ = nullptr;
    ClockTimer* recordingTimer_ = nullptr;
    ClockTimer* recordingIndicatorTimer_ = nullptr;
    ClockTimer* draftTimer_ = nullptr;
    bool draftChanged_ = false;
};

}  // namespace orvo
