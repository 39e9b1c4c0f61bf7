#include "ticket_chat/ticket_conversation.h"

#include "core/api_service.h"
#include "core/error_message.h"
#include "core/fire_and_forget.h"
#include "core/json_fields.h"
#include "core/l10n/l10n.h"
#include "core/off_thread.h"
#include "core/outside_text.h"
#include "core/reload_gate.h"
#include "core/service_clock.h"
#include "core/timeline_marks.h"
#include "core/url_encoding.h"
#include "core/wire_enum.h"
#include "core/write_outcome.h"
#include "platform/audio_recording.h"
#include "platform/plugin_registry.h"
#include "platform/worker_pool.h"
#include "support/support_writes.h"
#include "ticket_chat/attachment_kinds.h"
#include "ticket_chat/chat_channel.h"
#include "ticket_chat/voice_note_folder.h"
#include "ticket_chat/voice_note_length.h"

#include <QFileInfo>
#include <QHash>
#include <QPromise>
#include <QThreadPool>
#include <QUuid>
#include <QCoro/QCoroFuture>
#include <QCoro/QCoroSignal>
#include <QJsonArray>
#include <QPointer>
#include <QScopeGuard>
#include <algorithm>

namespace orvo {

using namespace Qt::StringLiterals;

namespace {

// Whether the session of `period` (a sign-out or an expiry began another) has ended.
bool endedSince(quint64 period) { return ApiService::instance().sessionPeriod() != period; }

// The conversations of this process, and the voice notes being uploaded and posted (from any
// of them, open or closed): see voiceNoteUnderWay().
QList<const TicketConversation*>& liveConversations()
{
    static QList<const TicketConversation*> live;
    return live;
}
int& voiceNotesInFlight()
{
    static int count = 0;
    return count;
}
// The files being uploaded and posted, from any conversation, open or closed.
int& filesInFlight()
{
    static int count = 0;
    return count;
}

// Indicators and read marks: sent without waiting, failures swallowed. They hold the channel,
// never the conversation, so that they still go out while the conversation is being destroyed;
// but only within the session they belong to (`period`): after a sign-out or an expiry nothing
// of the session that ended is sent.
QCoro::Task<void> postQuietly(std::shared_ptr<ChatChannel> channel, QString path, JsonBody body, quint64 period)
{
    if (endedSince(period)) co_return;
    try {
        co_await channel->post(std::move(path), std::move(body));
    } catch (...) {
    }
}

// A ticket with its whole conversation (the catch-up after a reconnection) is decoded on a worker
// thread: thousands of messages must not hold the window. A failure is thrown again here, as it
// was thrown there.
struct DecodedTicket {
    std::optional<Ticket> ticket;
    std::exception_ptr failure;
};

QCoro::Task<Ticket> decodeTicket(QJsonObject json)
{
    auto promise = std::make_shared<QPromise<DecodedTicket>>();
    QFuture<DecodedTicket> future = promise->future();
    const std::function<void()> decode = [promise, json] {
        DecodedTicket out;
        try {
            out.ticket = Ticket::fromJson(json);
        } catch (...) {
            out.failure = std::current_exception();
        }
        promise->start();
        promise->addResult(std::move(out));
        promise->finish();
    };
    platform::workerPool().start(decode);
    DecodedTicket decoded = co_await future;
    if (decoded.failure) std::rethrow_exception(decoded.failure);
    co_return std::move(*decoded.ticket);
}

// The ticket with only its newest `page` messages decoded, and the reply's whole list as it came:
// a long conversation shows its newest page without decoding thousands of messages first, and
// older pages are decoded as they join (TicketConversation::loadMore).
struct NewestPage {
    Ticket ticket;         // its messages: the newest page
    QJsonArray all;        // every message of the reply, oldest first, undecoded
};

QList<TicketMessage> decodeMessages(const QJsonArray& all, qsizetype from, qsizetype to)
{
    QJsonArray slice;
    for (qsizetype i = from; i < to; ++i) slice.append(all.at(i));
    return json::objectList<TicketMessage>(slice, "messages"_L1, &TicketMessage::fromJson);
}

NewestPage decodeNewestPage(QJsonObject json, qsizetype page)
{
    NewestPage out;
    // Every message's texts are cut here too, so that older pages, decoded as they join on the
    // window's thread, hold no text of megabytes either.
    if (const auto list = json::optionalList(json, "messages"_L1))
        out.all = outside_text::boundedTexts(*list, outside_text::kBlockLength).toArray();
    json.remove(u"messages"_s);
    out.ticket = Ticket::fromJson(json);
    out.ticket.messages = decodeMessages(out.all, std::max<qsizetype>(0, out.all.size() - page), out.all.size());
    return out;
}

// Whether a pending entry stands for `message`: both with a file of the same name (the message's
// first attachment), or both without a file and with exactly the same text.
bool matches(const PendingEntry& entry, const TicketMessage& message)
{
    const bool messageHasFile = !message.attachments.isEmpty();
    if (messageHasFile != entry.hasFile()) return false;
    if (messageHasFile) return entry.fileName == message.attachments.first().fileName;
    // A message's text arrives cut as every outside text is (TicketMessage::fromJson).
    return outside_text::bounded(entry.content, outside_text::kBlockLength) == message.content;
}

// A message's body: its text, its file (none for a text) and the pending entry's request id.
JsonBody messageBody(const QString& content, const std::optional<QJsonObject>& attachment, const QString& requestId)
{
    JsonBody body;
    body.insert(u"content"_s, content);
    if (attachment) body.insert(u"attachments"_s, QJsonArray{*attachment});
    if (!requestId.isEmpty()) body.insert(u"clientMessageId"_s, requestId);
    return body;
}

// A note's length when it holds what the person saw being captured (`heldMs`); nothing (and why is
// logged) when it holds no sound a player reads, or much less than was heard: it is not sent then.
std::optional<qint64> sendableLength(const QString& path, qint64 heldMs)
{
    const std::optional<qint64> length = path.isEmpty() ? std::nullopt : voice_note_length::ofFile(path);
    if (length && voice_note_length::holdsWhatWasHeld(*length, heldMs)) return length;
    qWarning().noquote() << "[TicketChat] voice note not sent: it holds" << (length ? QString::number(*length) + u" ms"_s : u"no sound"_s)
                         << "of" << heldMs << "ms captured";
    return std::nullopt;
}

QString notRecordedMessage()
{
    return orvo::tr(u"The voice message was not recorded properly and was not sent. Please record it again."_s);
}

// The name a voice note is uploaded under.
QString voiceNoteFileName() { return u"audio_%1.m4a"_s.arg(ServiceClock::instance().now().toMSecsSinceEpoch()); }

// A voice note let go in a chat that closed before the recorder handed it over (the person went
// to another ticket or page at once): it was let go to be sent, and is sent all the same, as a file
// sent from a closed chat is; unless its session ended (then nothing of it is sent or kept). What
// fails is said in the window; a note that failed to go stays in its owner's folder and is offered
// again in the ticket's chat.
QCoro::Task<void> sendFromClosedChat(std::shared_ptr<ChatChannel> channel, QString messages, QString path, qint64 heldMs,
                                     quint64 period)
{
    if (endedSince(period)) {
        voice_note_folder::remove(path);
        co_return;
    }
    if (!sendableLength(path, heldMs)) {
        voice_note_folder::remove(path);
        if (TicketConversation::sendFailedAfterClose) TicketConversation::sendFailedAfterClose(notRecordedMessage());
        co_return;
    }
    ++voiceNotesInFlight();
    const auto landed = qScopeGuard([] { --voiceNotesInFlight(); });
    const QString fileName = voiceNoteFileName();
    std::optional<QString> failure;
    try {
        const QJsonObject upload = co_await channel->uploadFile(path, fileName);
        if (!endedSince(period))
            co_await channel->post(messages, messageBody(QString(), TicketAttachment::bodyFromUpload(upload),
                                                         QUuid::createUuid().toString(QUuid::WithoutBraces)));
    } catch (const std::exception& e) {
        failure = errorMessage(e);
    }
    if (!failure || endedSince(period)) {
        voice_note_folder::remove(path);
        co_return;
    }
    qWarning().noquote() << "[TicketChat] a voice note of a closed chat was not sent:" << *failure;
    if (TicketConversation::sendFailedAfterClose)
        TicketConversation::sendFailedAfterClose(trArgs(u"Upload failed: %s"_s, {fileName + u" — "_s + *failure}));
}

}  // namespace

TicketConversation::TicketConversation(QString ticketId, std::shared_ptr<ChatChannel> channel, std::optional<User> me,
                                       QObject* parent)
    : QObject(parent), ticketId_(std::move(ticketId)), channel_(std::move(channel)), me_(std::move(me)),
      sessionPeriod_(ApiService::instance().sessionPeriod())
{
    ServiceClock& clock = ServiceClock::instance();
    typingTimer_ = clock.createTimer(this);
    typingStopTimer_ = clock.createTimer(this);
    recordingTimer_ = clock.createTimer(this);
    recordingIndicatorTimer_ = clock.createTimer(this);
    draftTimer_ = clock.createTimer(this);
    connect(draftTimer_, &ClockTimer::timeout, this, &TicketConversation::saveDraft);
    liveReloads_ = new ReloadGate([this] { return load(); }, u"[TicketChat] reload"_s, this);
    connect(typingTimer_, &ClockTimer::timeout, this, [this] {
        if (hasText_) sendTyping(true);
    });
    connect(typingStopTimer_, &ClockTimer::timeout, this, [this] {
        typingTimer_->stop();
        sendTyping(false);
    });
    connect(recordingTimer_, &ClockTimer::timeout, this, [this] {
        ++recordingSeconds_;
        emit changed();
    });
    connect(recordingIndicatorTimer_, &ClockTimer::timeout, this, [this] {
        if (recording_) sendRecording(true);
    });
    if (me_) draft_ = FormDraft(u"chat"_s, me_->id, ticketId_);
    connect(this, &TicketConversation::changed, this, &TicketConversation::keepDraft);
    liveConversations().append(this);
}

TicketConversation::~TicketConversation()
{
    close();
    liveConversations().removeOne(this);
}

bool TicketConversation::voiceNoteUnderWay()
{
    if (voiceNotesInFlight() > 0) return true;
    return std::any_of(liveConversations().cbegin(), liveConversations().cend(), [](const TicketConversation* c) {
        if (c->closed_) return false;
        if (c->recording_ || c->finishingVoice_ > 0) return true;
        return std::any_of(c->pending_.cbegin(), c->pending_.cend(), [](const PendingEntry& e) { return e.isVoiceNote && e.isUploading; });
    });
}

bool TicketConversation::fileUnderWay() { return filesInFlight() > 0; }

AuthProvider::SessionServices TicketConversation::sessionServices()
{
    AuthProvider::SessionServices services;
    // A voice note or a file still on its way when its user signs out is not sent, and nobody is
    // told afterwards: the person is told before they confirm.
    services.underWay = [] {
        QStringList unsent;
        if (voiceNoteUnderWay())
            unsent << orvo::tr(u"A voice message is still being sent. If you sign out now, it will not be sent."_s);
        if (fileUnderWay()) unsent << orvo::tr(u"A file is still being sent. If you sign out now, it will not be sent."_s);
        return unsent;
    };
    return services;
}

QString TicketConversation::messagesPath() const { return u"/api/tickets/"_s + pathSegment(ticketId_) + u"/messages"_s; }

void TicketConversation::start()
{
    fireAndForget(load(), u"[TicketChat] load"_s);
    if (me_) {
        connect(channel_.get(), &ChatChannel::frameReceived, this, &TicketConversation::onFrame);
        // Whenever the socket opens (again, or for the first time after the ticket was asked for),
        // frames were missed: a message stored while it was down, or after the reply was made and
        // before it was up, reached neither. What was missed is caught up, once a load under way
        // is done. A ticket that could not be loaded is loaded again: the error goes by itself
        // when the backend answers again.
        connect(channel_.get(), &ChatChannel::opened, this, [this] {
            if (ticket_) fireAndForget(catchUp(), u"[TicketChat] catch up"_s);
            else if (error_) liveReloads_->request();
            else catchUpAfterLoad_ = true;
        });
        channel_->listen(me_->id);
    }
    restoreDraft();
    offerKeptVoiceNotes();
    fireAndForget(attachRecorder(), u"[TicketChat] recorder"_s);
}

QCoro::Task<void> TicketConversation::attachRecorder()
{
    // The recorder is made ready now, so that the first note captures from its first moment. Its
    // plug-in lives in the media module, whose libraries load off the window's thread: the chat
    // opens and takes keys meanwhile, and the microphone button says it is getting ready.
    QPointer<TicketConversation> self(this);
    platform::AudioRecording* recorder = co_await platform::pluginOffThread<platform::AudioRecording>();
    if (!self || closed_) co_return;
    recorderSought_ = true;
    recorder_ = recorder;
    if (recorder) {
        connect(recorder, &platform::AudioRecording::readinessChanged, this, [this] {
            if (!closed_) emit changed();
        });
        connect(recorder, &platform::AudioRecording::captureStarted, this, [this] {
            // The clock runs from when sound is being captured.
            if (!recording_ || capturing_ || closed_) return;
            capturing_ = true;
            captureStartedAt_ = ServiceClock::instance().now();
            recordingTimer_->start(timing_.recordingTickMs, true);
            emit changed();
        });
        recorder->prepare();
    }
    emit changed();
}

Microphone TicketConversation::microphone() const
{
    if (!recorderSought_) return Microphone::gettingReady;
    if (!recorder_) return Microphone::none;
    switch (recorder_->readiness()) {
    case platform::AudioRecording::Readiness::Preparing: return Microphone::gettingReady;
    case platform::AudioRecording::Readiness::Ready: return Microphone::ready;
    case platform::AudioRecording::Readiness::NoMicrophone: return Microphone::none;
    }
    return Microphone::none;
}

// ---- what was not sent ---------------------------------------------------------------------------

QJsonObject TicketConversation::draftData() const
{
    QJsonArray unsent;
    for (const PendingEntry& e : pending_) {
        if (e.hasFile() || e.isVoiceNote || e.content.trimmed().isEmpty() || !(e.isUploading || e.hasFailed)) continue;
        unsent.append(QJsonObject{{u"id"_s, e.id}, {u"content"_s, e.content}, {u"requestId"_s, e.requestId},
                                  {u"timestamp"_s, e.timestamp.toUTC().toString(Qt::ISODateWithMs)}});
    }
    QJsonObject data;
    if (!composerText_.trimmed().isEmpty()) data.insert(u"composer"_s, composerText_);
    if (!unsent.isEmpty()) data.insert(u"unsent"_s, unsent);
    return data;
}

void TicketConversation::keepDraft()
{
    // A closed chat's draft is what it held when it closed; sends that end later settle it (postText).
    if (closed_ || !draft_.isValid()) return;
    // Written once per interval, not per change: each key typed into a long text would otherwise
    // copy, compare and store the whole text again, and a key would cost more the longer the text.
    draftChanged_ = true;
    if (!draftTimer_->isActive()) draftTimer_->start(timing_.draftSaveMs, false);
}

void TicketConversation::saveDraft()
{
    draftTimer_->stop();
    if (!std::exchange(draftChanged_, false) || closed_ || !draft_.isValid()) return;
    const QJsonObject data = draftData();
    if (data == keptData_) return;
    keptData_ = data;
    draft_.keep(data);
}

void TicketConversation::restoreDraft()
{
    const std::optional<QJsonObject> kept = draft_.read();
    if (!kept) return;
    keptData_ = *kept;
    keptComposer_ = kept->value(u"composer"_s).toString();
    composerText_ = keptComposer_;
    bool restored = false;
    for (const QJsonValue& v : kept->value(u"unsent"_s).toArray()) {
        const QJsonObject o = v.toObject();
        const QString content = o.value(u"content"_s).toString();
        if (content.trimmed().isEmpty()) continue;
        PendingEntry e = newEntry();
        e.id = newEntryId();
        e.content = content;
        // The same id as before: a text whose request did reach the backend is not stored twice.
        if (const QString requestId = o.value(u"requestId"_s).toString(); !requestId.isEmpty()) e.requestId = requestId.left(64);
        e.isUploading = false;
        e.hasFailed = true;
        const QDateTime at = QDateTime::fromString(o.value(u"timestamp"_s).toString(), Qt::ISODateWithMs);
        if (at.isValid()) e.timestamp = at.toLocalTime();
        pending_.append(e);
        restored = true;
    }
    if (restored) emit changed();
}

void TicketConversation::settleShownEntries(const QSet<QString>& shownBefore)
{
    // A text, file or voice note whose echo never came (the socket was down, the reply lost or
    // late) reached the backend when a load shows its message: one of this user's, new here, with
    // the same text or file name, made after the entry (less a minute for the clocks' difference).
    // Each message settles one entry; left pending, the entry would show a second time, below
    // what came after it.
    QSet<QString> taken;
    bool any = false;
    for (auto e = pending_.begin(); e != pending_.end();) {
        if (!e->hasFile() && e->content.trimmed().isEmpty()) {
            ++e;
            continue;
        }
        const auto shown = std::find_if(messages_.cbegin(), messages_.cend(), [&](const TicketMessage& m) {
            return isOwn(m) && matches(*e, m) && !shownBefore.contains(m.id) && !taken.contains(m.id)
                && m.createdAt >= e->timestamp.addSecs(-60);
        });
        if (shown == messages_.cend()) {
            ++e;
            continue;
        }
        taken.insert(shown->id);
        const QString id = e->id;
        e = pending_.erase(e);
        any = true;
        emit entrySettled(id, shown->id);
        emit failureOutdated(id);
    }
    if (any) emit changed();
}

void TicketConversation::settle(QList<PendingEntry>::iterator entry, const QString& messageId)
{
    const QString id = entry->id;
    pending_.erase(entry);
    emit entrySettled(id, messageId);
    emit failureOutdated(id);
}

bool TicketConversation::showsGif(const QString& url, const QDateTime& since) const
{
    const QDateTime from = since.addSecs(-60);
    for (auto m = messages_.crbegin(); m != messages_.crend() && m->createdAt >= from; ++m)
        if (isOwn(*m) && std::any_of(m->attachments.cbegin(), m->attachments.cend(), [&](const TicketAttachment& a) { return a.fileUrl == url; }))
            return true;
    return false;
}

void TicketConversation::takeBackOutdated()
{
    if (statusInDoubt_ && ticket_ && ticket_->status == *statusInDoubt_) {
        statusInDoubt_.reset();
        emit failureOutdated(kStatusNotice);
    }
    for (auto it = gifsInDoubt_.begin(); it != gifsInDoubt_.end();) {
        if (!showsGif(it->url, it->sentAt)) {
            ++it;
            continue;
        }
        const QString about = it.key();
        it = gifsInDoubt_.erase(it);
        emit failureOutdated(about);
    }
}

void TicketConversation::close()
{
    if (closed_) return;
    saveDraft();
    closed_ = true;
    disconnect(channel_.get(), nullptr, this, nullptr);
    stopTypingTimers();
    stopRecordingTimers();
    if (recording_) {
        recording_ = false;
        // Nothing is sent: the recording is finished and deleted.
        if (recorder_) fireAndForget(recorder_->discard(), u"[TicketChat] recording"_s);
    }
    sendTyping(false);
    sendRecording(false);
}

std::optional<qint64> TicketConversation::voiceNoteLength(const QString& pathOrAddress) const
{
    if (const auto it = voiceLengths_.constFind(pathOrAddress); it != voiceLengths_.cend()) return *it;
    return std::nullopt;
}

bool TicketConversation::sessionEnded() const { return endedSince(sessionPeriod_); }

bool TicketConversation::isFinished() const
{
    return ticket_ && (ticket_->status == TicketStatus::CLOSED || ticket_->status == TicketStatus::RESOLVED);
}

bool TicketConversation::isOwn(const TicketMessage& message) const { return me_ && message.author.id == me_->id; }

// ---- loading -----------------------------------------------------------------------------------

QCoro::Task<void> TicketConversation::load()
{
    if (closed_) co_return;
    // A reload keeps what is shown (and the field a person types in): only a first load is a
    // spinner and only its failure the error page (the widget's choice, from ticket() and error()).
    loading_ = true;
    error_.reset();
    emit changed();
    QPointer<TicketConversation> self(this);
    const std::shared_ptr<ChatChannel> channel = channel_;
    std::optional<NewestPage> fetched;
    const QString path = u"/api/tickets/"_s + pathSegment(ticketId_);
    const quint64 asked = ++ticketRequests_;
    try {
        QJsonObject json = co_await channel->get(path);
        if (!self || closed_) co_return;
        // Read on a worker (the ticket's texts cut there), which also lets go of the reply's other
        // fields: a title of megabytes never reaches this thread whole.
        auto decode = [json = std::move(json)]() mutable { return decodeNewestPage(std::exchange(json, {}), kPageSize); };
        fetched = co_await offThread(std::move(decode));
        if (!self || closed_) co_return;
    } catch (const std::exception& e) {
        if (!self || closed_) co_return;
        loading_ = false;
        if (!ticket_) {
            catchUpAfterLoad_ = false;  // the next load asks after the opening
            error_ = errorMessage(e);
            emit changed();
            co_return;
        }
        // The conversation shown stays; the person learns that it may be out of date (once, until
        // a load succeeds again).
        emit changed();
        if (!std::exchange(reloadFailed_, true))
            emit failed(trArgs(u"Couldn't update the conversation: %s"_s, {errorMessage(e)}), kReloadNotice);
        co_return;
    }
    // Replies (and their reading on a worker) may end out of order: one asked before the reply
    // that is shown is older than it and changes nothing.
    if (asked < ticketShown_) {
        loading_ = false;
        emit changed();
        co_return;
    }
    ticketShown_ = asked;
    emit ticketUpdated(fetched->ticket);
    if (!self || closed_) co_return;
    QSet<QString> shownBefore;
    for (const TicketMessage& m : std::as_const(messages_)) shownBefore.insert(m.id);
    ticket_ = std::move(fetched->ticket);
    allMessages_ = std::move(fetched->all);
    const qsizetype n = allMessages_.size();
    // What frames brought while the request was on its way stays: the reply may have been made
    // before a message or a read mark that has already come live.
    QList<TicketMessage> shown = std::exchange(messages_, ticket_->messages);
    loadedCount_ = int(messages_.size());
    keepLiveChanges(shown);
    hasMore_ = n > kPageSize;
    loading_ = false;
    settleShownEntries(shownBefore);
    takeBackOutdated();
    emit changed();
    if (std::exchange(reloadFailed_, false)) emit failureOutdated(kReloadNotice);
    emit loaded();
    if (std::exchange(catchUpAfterLoad_, false)) fireAndForget(catchUp(), u"[TicketChat] catch up"_s);
    QStringList unread;
    for (const TicketMessage& m : messages_)
        if (me_ && !isOwn(m) && !m.readAt) unread.append(m.id);
    markRead(unread);
}

void TicketConversation::keepLiveChanges(const QList<TicketMessage>& shownBefore)
{
    if (shownBefore.isEmpty()) return;
    QHash<QString, qsizetype> loaded;
    for (qsizetype i = 0; i < messages_.size(); ++i) loaded.insert(messages_.at(i).id, i);
    // The reply holds every message stored until it was made: a shown message it lacks that is not
    // older than its newest came live after it (an older one belongs to a page the window let go).
    const QDateTime newestLoaded = messages_.isEmpty() ? QDateTime() : messages_.last().createdAt;
    for (const TicketMessage& m : shownBefore) {
        if (const auto at = loaded.constFind(m.id); at != loaded.cend()) {
            // A message once read stays read: a mark heard live is newer than a reply without it.
            TicketMessage& fresh = messages_[*at];
            if (m.readAt && !fresh.readAt) fresh.readAt = m.readAt;
            continue;
        }
        if (newestLoaded.isValid() && m.createdAt < newestLoaded) continue;
        qsizetype at = messages_.size();
        while (at > 0 && m.createdAt < messages_.at(at - 1).createdAt) --at;
        messages_.insert(at, m);
    }
}

void TicketConversation::loadMore()
{
    if (loadingMore_ || !hasMore_ || !ticket_) return;
    loadingMore_ = true;
    const qsizetype end = allMessages_.size() - loadedCount_;
    if (end <= 0) {
        hasMore_ = false;
        loadingMore_ = false;
        emit changed();
        return;
    }
    const qsizetype start = std::max<qsizetype>(0, end - kPageSize);
    QList<TicketMessage> older;
    try {
        older = decodeMessages(allMessages_, start, end);
    } catch (const std::exception& e) {
        // A message of the reply that does not decode ends it, as it would have ended the load.
        loadingMore_ = false;
        hasMore_ = false;
        emit changed();
        emit failed(trArgs(u"Error: %s"_s, {errorMessage(e)}));
        return;
    }
    messages_ = older + messages_;
    loadedCount_ += int(older.size());
    hasMore_ = start > 0;
    loadingMore_ = false;
    emit changed();
    // Older messages read by scrolling up are read as well.
    QStringList unread;
    for (const TicketMessage& m : older)
        if (me_ && !isOwn(m) && !m.readAt) unread.append(m.id);
    markRead(unread);
}

QCoro::Task<void> TicketConversation::catchUp()
{
    if (closed_ || !ticket_) co_return;
    QPointer<TicketConversation> self(this);
    const std::shared_ptr<ChatChannel> channel = channel_;
    Ticket fresh;
    const QString path = u"/api/tickets/"_s + pathSegment(ticketId_);
    const quint64 asked = ++ticketRequests_;
    try {
        const QJsonObject json = co_await channel->get(path);
        if (!self || closed_) co_return;
        fresh = co_await decodeTicket(json);
    } catch (...) {
        co_return;  // the next reconnection or reload tries again
    }
    // (A reply asked after this one already shows all it holds.)
    if (!self || closed_ || !ticket_ || asked < ticketShown_) co_return;
    ticketShown_ = asked;
    // What changed of the ticket itself meanwhile (its status, above all) holds as well; its
    // messages are those the window was loaded from.
    Ticket changedTicket = fresh;
    changedTicket.messages = ticket_->messages;
    const bool ticketChanged = changedTicket != *ticket_;
    if (ticketChanged) ticket_ = std::move(changedTicket);
    // What arrived while the socket was down joins the window as if it had come live; what the
    // window already holds is not added twice. Read marks that were missed are taken over.
    const QDateTime newestShown = messages_.isEmpty() ? QDateTime() : messages_.last().createdAt;
    for (const TicketMessage& m : fresh.messages) {
        const auto shown = std::find_if(messages_.begin(), messages_.end(), [&](const TicketMessage& s) { return s.id == m.id; });
        if (shown != messages_.end()) {
            shown->readAt = m.readAt;
            continue;
        }
        if (!newestShown.isValid() || m.createdAt >= newestShown) {
            addMessage(m);
            if (me_ && !isOwn(m) && !m.readAt) markRead({m.id});
        }
    }
    takeBackOutdated();
    emit changed();
    if (ticketChanged) emit ticketUpdated(*ticket_);
}

// ---- chat events -------------------------------------------------------------------------------

void TicketConversation::onFrame(const QJsonObject& frame)
{
    if (closed_) return;
    applyingFrame_ = true;
    const auto done = qScopeGuard([this] { applyingFrame_ = false; });
    const QString type = frame.value(u"type"_s).toString();
    const QJsonValue dataValue = frame.value(u"data"_s);
    const QJsonObject data = dataValue.toObject();
    if (type == u"ticket_updated"_s) {
        // The status the frame names holds at once, until the reload brings the whole ticket: a text
        // sent meanwhile (an Enter already on its way) is not posted to a ticket that was resolved.
        if (ticket_ && data.value(u"ticketId"_s).toString() == ticketId_) {
            const std::optional<TicketStatus> status = enumFromName<TicketStatus>(data.value(u"status"_s).toString());
            if (status && *status != ticket_->status) {
                ticket_->status = *status;
                emit changed();
                // The host's header and list show the same status as the chat.
                emit ticketUpdated(*ticket_);
                takeBackOutdated();
            }
        }
        liveReloads_->request();
        return;
    }
    if (!dataValue.isObject() || data.value(u"ticketId"_s).toString() != ticketId_) return;
    if (type == u"ticket_message"_s) {
        TicketMessage message;
        try {
            message = TicketMessage::fromJson(data);
        } catch (const std::exception& e) {
            // The message is not dropped unseen: the conversation is loaded again, which shows it or
            // says that the ticket cannot be read.
            qWarning().noquote() << "[TicketChat] failed to parse malformed ticket_message payload:" << errorMessage(e);
            fireAndForget(load(), u"[TicketChat] reload"_s);
            return;
        }
        addMessage(message);
        if (me_ && !isOwn(message)) markRead({message.id});
    } else if (type == u"message_read"_s) {
        const QJsonValue id = data.value(u"messageId"_s);
        const QJsonValue at = data.value(u"readAt"_s);
        if (!id.isString() || !at.isString()) return;
        const QDateTime readAt = QDateTime::fromString(at.toString(), Qt::ISODateWithMs);
        if (!readAt.isValid()) return;
        // Marks name recent messages: looked for from the newest. A mark changes no row's size and
        // no state the chat renders from, only a tick the list paints: a flood of them repaints
        // the list, it does not render the chat again for each.
        const QString messageId = id.toString();
        const auto marked = std::find_if(messages_.rbegin(), messages_.rend(), [&](const TicketMessage& m) { return m.id == messageId; });
        if (marked == messages_.rend() || marked->readAt == readAt) return;
        marked->readAt = readAt;
        emit readMarksChanged();
    } else if (type == u"user_typing"_s) {
        const bool typing = data.value(u"isTyping"_s).toBool(false);
        if (typing == otherTyping_) return;
        otherTyping_ = typing;
        emit changed();
    } else if (type == u"user_recording"_s) {
        const bool recording = data.value(u"isRecording"_s).toBool(false);
        if (recording == otherRecording_) return;
        otherRecording_ = recording;
        emit changed();
    }
}

void TicketConversation::addMessage(const TicketMessage& message)
{
    if (std::any_of(messages_.cbegin(), messages_.cend(), [&](const TicketMessage& m) { return m.id == message.id; })) return;
    // One echo settles one entry: two entries with the same text are two messages, and the second
    // waits for its own echo. An entry still in flight or sent goes before a failed one.
    auto match = std::find_if(pending_.begin(), pending_.end(),
                              [&](const PendingEntry& e) { return !e.hasFailed && matches(e, message); });
    if (match == pending_.end())
        match = std::find_if(pending_.begin(), pending_.end(), [&](const PendingEntry& e) { return matches(e, message); });
    if (match != pending_.end()) settle(match, message.id);
    // In creation order, after those made at the same moment: a live message goes last, found from
    // the end (sorting the whole window for each message of a flood of thousands held the window).
    qsizetype at = messages_.size();
    while (at > 0 && message.createdAt < messages_.at(at - 1).createdAt) --at;
    messages_.insert(at, message);
    if (!gifsInDoubt_.isEmpty() && !message.attachments.isEmpty()) takeBackOutdated();
    emit changed();
    emit messageAdded(message.id);
}

void TicketConversation::markRead(QStringList ids)
{
    if (ids.isEmpty() || !me_) return;
    for (const QString& id : std::as_const(ids))
        if (!unsentReads_.contains(id)) unsentReads_.append(id);
    if (!sendingReads_) fireAndForget(sendReads(), u"[TicketChat] read"_s);
}

// One read mark at a time: the messages that arrive while it is under way are marked together in
// the next one (a flood of live messages sent one request each).
QCoro::Task<void> TicketConversation::sendReads()
{
    QPointer<TicketConversation> self(this);
    sendingReads_ = true;
    const QString path = u"/api/tickets/"_s + pathSegment(ticketId_) + u"/read"_s;
    const QString key = u"messageIds"_s;
    while (self && !unsentReads_.isEmpty()) {
        QJsonArray list;
        for (const QString& id : std::as_const(unsentReads_)) list.append(id);
        unsentReads_.clear();
        JsonBody body{{key, list}};
        co_await postQuietly(channel_, path, std::move(body), sessionPeriod_);
    }
    if (self) sendingReads_ = false;
}

// ---- indicators --------------------------------------------------------------------------------

void TicketConversation::sendTyping(bool typing)
{
    fireAndForget(postQuietly(channel_, u"/api/tickets/"_s + pathSegment(ticketId_) + u"/typing"_s,
                              JsonBody{{u"isTyping"_s, typing}}, sessionPeriod_),
                  u"[TicketChat] typing"_s);
}

void TicketConversation::sendRecording(bool recording)
{
    fireAndForget(postQuietly(channel_, u"/api/tickets/"_s + pathSegment(ticketId_) + u"/recording"_s,
                              JsonBody{{u"isRecording"_s, recording}}, sessionPeriod_),
                  u"[TicketChat] recording"_s);
}

void TicketConversation::stopTypingTimers()
{
    typingStopTimer_->stop();
    typingTimer_->stop();
}

void TicketConversation::stopRecordingTimers()
{
    recordingTimer_->stop();
    recordingIndicatorTimer_->stop();
}

void TicketConversation::composerTextChanged(const QString& text, bool typed)
{
    if (closed_) return;
    composerText_ = text;
    // Only blank characters: found from the start, without copying the text (trimmed() copies it
    // whenever it ends in a space, which is every other key).
    const bool has = std::any_of(text.cbegin(), text.cend(), [](QChar c) { return !c.isSpace(); });
    if (has != hasText_) {
        hasText_ = has;
        emit changed();
    }
    keepDraft();
    if (!typed) return;
    typingStopTimer_->stop();
    if (has) {
        if (!typingTimer_->isActive()) {
            sendTyping(true);
            typingTimer_->start(timing_.typingRepeatMs, true);
        }
        typingStopTimer_->start(timing_.typingIdleMs, false);
    } else {
        typingTimer_->stop();
        sendTyping(false);
    }
}

// ---- sending -----------------------------------------------------------------------------------

QString TicketConversation::newEntryId()
{
    const qint64 ms = ServiceClock::instance().now().toMSecsSinceEpoch();
    if (ms == lastIdMs_) return u"temp_%1_%2"_s.arg(ms).arg(++sameMsCount_);
    lastIdMs_ = ms;
    sameMsCount_ = 0;
    return u"temp_%1"_s.arg(ms);
}

QString TicketConversation::peekNextEntryId() const
{
    const qint64 ms = ServiceClock::instance().now().toMSecsSinceEpoch();
    return ms == lastIdMs_ ? u"temp_%1_%2"_s.arg(ms).arg(sameMsCount_ + 1) : u"temp_%1"_s.arg(ms);
}

PendingEntry TicketConversation::newEntry() const
{
    PendingEntry e;
    e.requestId = QUuid::createUuid().toString(QUuid::WithoutBraces);
    e.timestamp = ServiceClock::instance().now().toLocalTime();
    if (me_) {
        e.authorId = me_->id;
        e.authorName = me_->name;
        e.authorAvatar = me_->avatarUrl.value_or(QString());
    }
    return e;
}

PendingEntry* TicketConversation::entry(const QString& id)
{
    for (PendingEntry& e : pending_)
        if (e.id == id) return &e;
    return nullptr;
}

bool TicketConversation::sendText(const QString& text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty() || sending_ || isFinished() || closed_) return false;
    stopTypingTimers();
    sendTyping(false);
    PendingEntry e = newEntry();
    e.id = newEntryId();
    e.content = trimmed;
    sending_ = true;
    pending_.append(e);
    emit changed();
    const auto send = [](QPointer<TicketConversation> self, QString id, QString content) -> QCoro::Task<void> {
        co_await self->postText(id, content);
        if (self) {
            self->sending_ = false;
            emit self->changed();
        }
    };
    fireAndForget(send(QPointer<TicketConversation>(this), e.id, trimmed), u"[TicketChat] send"_s);
    return true;
}

QCoro::Task<void> TicketConversation::postText(QString id, QString text)
{
    QPointer<TicketConversation> self(this);
    const std::shared_ptr<ChatChannel> channel = channel_;
    const QString path = messagesPath();
    std::optional<QString> failure;
    const FormDraft draft = draft_;
    const PendingEntry* sent = entry(id);
    JsonBody body = messageBody(text, std::nullopt, sent ? sent->requestId : QString());
    try {
        co_await channel->post(path, std::move(body));
    } catch (const std::exception& e) {
        failure = errorMessage(e);
    }
    if (!self || closed_) {
        // The chat closed meanwhile (its draft lists the text as not sent): a text that did go
        // leaves the draft, so that it is not offered again.
        if (!failure) {
            if (std::optional<QJsonObject> kept = draft.read()) {
                QJsonArray unsent;
                for (const QJsonValue& v : kept->value(u"unsent"_s).toArray())
                    if (v.toObject().value(u"id"_s).toString() != id) unsent.append(v);
                if (unsent.isEmpty())
                    kept->remove(u"unsent"_s);
                else
                    kept->insert(u"unsent"_s, unsent);
                draft.keep(*kept);
            }
        }
        co_return;
    }
    PendingEntry* e = entry(id);
    if (e) {
        e->isUploading = false;
        e->hasFailed = failure.has_value();
    }
    emit changed();
    // No entry: its message arrived before the reply failed (late or lost), and is shown.
    if (failure && e) emit failed(trArgs(u"Error sending message: %s"_s, {*failure}), id);
}

void TicketConversation::retryText(const QString& entryId)
{
    PendingEntry* e = entry(entryId);
    if (!e || e->content.trimmed().isEmpty() || e->hasFile() || !e->hasFailed || isFinished() || closed_) return;
    e->isUploading = true;
    e->hasFailed = false;
    emit changed();
    fireAndForget(postText(entryId, e->content), u"[TicketChat] retry"_s);
}

void TicketConversation::sendFile(const QString& filePath, const QString& fileName, qint64 size, const QString& caption)
{
    if (closed_ || isFinished()) return;
    PendingEntry e = newEntry();
    e.id = newEntryId();
    e.content = caption;
    e.fileName = fileName;
    e.filePath = filePath;
    e.fileSize = size;
    pending_.append(e);
    emit changed();
    // The send holds the channel, not the conversation: a chat closed during the upload still
    // posts the message, and a failure then is reported to the window.
    // A session that ended during the upload posts nothing, and says nothing on the screen that
    // follows it.
    const auto send = [](QPointer<TicketConversation> self, std::shared_ptr<ChatChannel> channel, QString path,
                         QString id, QString requestId, QString filePath, QString fileName, QString caption,
                         int failedFileMs, quint64 period) -> QCoro::Task<void> {
        std::optional<QString> failure;
        bool ended = false;
        // Counted until the post has ended, whether or not the conversation is still there.
        ++filesInFlight();
        const auto landed = qScopeGuard([] { --filesInFlight(); });
        try {
            const QJsonObject upload = co_await channel->uploadFile(filePath, fileName);
            ended = endedSince(period);
            if (!ended)
                co_await channel->post(path, messageBody(caption, TicketAttachment::bodyFromUpload(upload), requestId));
        } catch (const std::exception& e) {
            failure = errorMessage(e);
            // Refused or stopped because the session ended meanwhile: the same as ended.
            ended = endedSince(period);
        }
        if (ended) {
            if (!self || self->closed_) co_return;
            if (PendingEntry* e = self->entry(id)) {
                e->isUploading = false;
                e->hasFailed = true;
            }
            emit self->changed();
            co_return;
        }
        if (!self || self->closed_) {
            if (failure) {
                qWarning().noquote() << "[TicketChat] a file of a closed chat was not sent:" << *failure;
                if (sendFailedAfterClose) sendFailedAfterClose(trArgs(u"Upload failed: %s"_s, {fileName + u" — "_s + *failure}));
            }
            co_return;
        }
        PendingEntry* e = self->entry(id);
        if (e) {
            e->isUploading = false;
            e->hasFailed = failure.has_value();
        }
        emit self->changed();
        // No entry: the message arrived before the reply failed.
        if (!failure || !e) co_return;
        emit self->failed(trArgs(u"Upload failed: %s"_s, {*failure}), id);
        ClockTimer* later = ServiceClock::instance().createTimer(self);
        QObject::connect(later, &ClockTimer::timeout, self, [conversation = self.data(), later, id] {
            later->deleteLater();
            conversation->pending_.removeIf([&](const PendingEntry& e) { return e.id == id; });
            emit conversation->changed();
        });
        later->start(failedFileMs, false);
    };
    fireAndForget(send(QPointer<TicketConversation>(this), channel_, messagesPath(), e.id, e.requestId, filePath, fileName, caption,
                       timing_.failedFileMs, sessionPeriod_),
                  u"[TicketChat] file"_s);
}

QCoro::Task<bool> TicketConversation::sendGif(QString url, QString caption)
{
    if (url.isEmpty() || closed_) co_return false;
    QPointer<TicketConversation> self(this);
    const std::shared_ptr<ChatChannel> channel = channel_;
    sending_ = true;
    emit changed();
    const QJsonObject attachment{{u"fileName"_s, u"giphy.gif"_s}, {u"fileUrl"_s, url}, {u"fileSize"_s, 0},
                                 {u"mimeType"_s, u"image/gif"_s}};
    std::optional<QString> failure;
    const QString path = messagesPath();
    const QDateTime sentAt = ServiceClock::instance().now();
    JsonBody body = messageBody(caption, attachment, QString());
    try {
        co_await channel->post(path, std::move(body));
    } catch (const std::exception& e) {
        failure = errorMessage(e);
    }
    if (!self || closed_) co_return !failure;
    sending_ = false;
    emit changed();
    // Nothing to tell when the GIF is shown already (its echo came before the reply failed); told
    // otherwise, and taken back when it shows after all (a late echo, a reload).
    if (failure && !showsGif(url, sentAt)) {
        const QString about = u"gif-"_s + QString::number(++gifNotices_);
        gifsInDoubt_.insert(about, {url, sentAt});
        emit failed(trArgs(u"Error sending GIF: %s"_s, {*failure}), about);
    }
    co_return !failure;
}

// ---- status ------------------------------------------------------------------------------------

QCoro::Task<void> TicketConversation::applyStatus(TicketStatus status, std::optional<QString> note)
{
    if (closed_) co_return;
    if (note) {
        *note = note->trimmed().left(kMaxNoteLength);
        if (note->isEmpty()) note.reset();
    }
    QPointer<TicketConversation> self(this);
    const std::shared_ptr<ChatChannel> channel = channel_;
    updatingStatus_ = true;
    emit changed();
    const std::optional<TicketStatus> statusBefore = ticket_ ? std::optional(ticket_->status) : std::nullopt;
    JsonBody body{{u"status"_s, enumName(status)}};
    if (note) body.insert(u"resolutionNote"_s, *note);
    std::optional<Ticket> updated;
    QJsonArray replyMessages;
    std::optional<QString> failure;
    const QString path = u"/api/tickets/"_s + pathSegment(ticketId_);
    // Sent once; a lost answer: the ticket says whether it took the status (and the note with it).
    const std::function<QCoro::Task<QJsonObject>()> write = [channel, path, body] { return channel->patch(path, body); };
    const WriteResult settled = co_await support_writes::sendStatusWith(ApiService::instance(), ticketId_, status, write);
    if (!self || closed_) co_return;
    if (settled.answered()) {
        try {
            NewestPage page = decodeNewestPage(settled.reply, kPageSize);
            updated = std::move(page.ticket);
            replyMessages = std::move(page.all);
        } catch (const std::exception& e) {
            failure = errorMessage(e);
        }
    } else {
        if (settled.done()) {
            updatingStatus_ = false;
            if (std::exchange(statusInDoubt_, std::nullopt)) emit failureOutdated(kStatusNotice);
            co_await load();
            co_return;
        }
        failure = settled.message;
        if (settled.unsure()) {
            updatingStatus_ = false;
            emit changed();
            statusInDoubt_ = status;
            emit failed(*failure, kStatusNotice, true);
            co_await load();
            co_return;
        }
    }
    if (!self || closed_) co_return;
    updatingStatus_ = false;
    if (failure) {
        emit changed();
        // Told unless the ticket took that status meanwhile (its frame came before the reply
        // failed); taken back when it shows it after all.
        if (!ticket_ || !statusBefore || *statusBefore == status || ticket_->status != status) {
            statusInDoubt_ = status;
            emit failed(trArgs(u"Error updating status: %s"_s, {*failure}), kStatusNotice);
        }
        co_return;
    }
    // A change made: what an earlier failure said no longer holds.
    if (std::exchange(statusInDoubt_, std::nullopt)) emit failureOutdated(kStatusNotice);
    // The messages stay as loaded: older pages keep coming from the loaded ticket's list, which
    // the status reply holds as well.
    ticket_ = std::move(updated);
    allMessages_ = std::move(replyMessages);
    emit changed();
    emit ticketUpdated(*ticket_);
    if (self && note) co_await load();
}

// ---- voice notes -------------------------------------------------------------------------------

void TicketConversation::setRecordingFlags(bool on)
{
    recording_ = on;
    capturing_ = false;
    recordingSeconds_ = 0;
    emit changed();
}

QCoro::Task<void> TicketConversation::startRecording(std::optional<std::chrono::steady_clock::time_point> from)
{
    // Until the recorder is ready (or without a microphone) a press records nothing; the button
    // says why.
    QPointer<platform::AudioRecording> recorder = recorder_;
    // Notes let go before may still be finished: a new one records all the same.
    if (!recorder || microphone() != Microphone::ready || recording_ || closed_ || isFinished()) co_return;
    QPointer<TicketConversation> self(this);
    bool permitted = false;
    try {
        permitted = co_await recorder->hasPermission();
    } catch (...) {
        permitted = false;
    }
    if (!self || closed_ || !recorder || !permitted || recording_) co_return;
    setRecordingFlags(true);
    sendRecording(true);
    const QString path = voice_note_folder::newRecordingPath(voice_note_folder::ownerFor(me_ ? me_->id : QString()), ticketId_);
    if (path.isEmpty() || !recorder->start(path, from)) {
        setRecordingFlags(false);
        sendRecording(false);
        co_return;
    }
    recordingPath_ = path;
    timeline::mark("Voice", u"recording"_s);
    // The elapsed time starts once sound is captured (captureStarted); until then the microphone
    // is getting ready.
    recordingIndicatorTimer_->start(timing_.recordingIndicatorMs, true);
}

QCoro::Task<bool> TicketConversation::waitForVoiceTurn(const quint64* done, quint64 turn)
{
    QPointer<TicketConversation> self(this);
    while (self && *done + 1 < turn) co_await qCoro(this, &TicketConversation::voiceTurnPassed);
    co_return bool(self);
}

void TicketConversation::passVoiceTurn(quint64 turn)
{
    voiceNotesShown_ = std::max(voiceNotesShown_, turn);
    voiceNotesSent_ = std::max(voiceNotesSent_, turn);
    emit voiceTurnPassed();
}

QCoro::Task<void> TicketConversation::stopRecordingAndSend(std::optional<std::chrono::steady_clock::time_point> until)
{
    platform::AudioRecording* recorder = recorder_;
    if (!recorder || !recording_) co_return;
    stopRecordingTimers();
    QPointer<TicketConversation> self(this);
    // What the person saw being captured, which the note must hold.
    const qint64 heldMs = capturing_ ? captureStartedAt_.msecsTo(ServiceClock::instance().now()) : 0;
    const QString recordedPath = recordingPath_;
    // Later notes wait for this one to be shown and sent, however it ends.
    const quint64 turn = ++voiceNotesLetGo_;
    const auto passTurn = qScopeGuard([self, turn] {
        if (self) self->passVoiceTurn(turn);
    });
    // The clock stops at the release; the pill says that the note is being finished until the
    // recorder hands it over. A new note may be recorded meanwhile.
    recording_ = false;
    ++finishingVoice_;
    emit changed();
    timeline::mark("Voice", u"let go"_s);
    // What sends the note if the chat closes before it goes (the conversation may be gone then).
    const std::shared_ptr<ChatChannel> channel = channel_;
    const QString messages = messagesPath();
    const quint64 period = sessionPeriod_;
    const QString path = co_await recorder->stop(until);
    timeline::mark("Voice", path.isEmpty() ? u"nothing recorded"_s : u"note finished"_s);
    if (self) --finishingVoice_;
    if (!self || closed_) {
        // Closed meanwhile: the note still goes (or, its session over, goes away).
        if (path.isEmpty()) voice_note_folder::remove(recordedPath);
        co_await sendFromClosedChat(channel, messages, path, heldMs, period);
        co_return;
    }
    if (sessionEnded()) {
        // The session ended: nothing is sent, and the recording goes.
        voice_note_folder::remove(path);
        if (!recording_) setRecordingFlags(false);
        co_return;
    }
    // The pill of a note recorded meanwhile stays as it is.
    if (!recording_) {
        setRecordingFlags(false);
        sendRecording(false);
    } else {
        emit changed();
    }
    // Shown in the order the notes were let go.
    if (!co_await waitForVoiceTurn(&voiceNotesShown_, turn) || closed_) {
        co_await sendFromClosedChat(channel, messages, path, heldMs, period);
        co_return;
    }
    if (sessionEnded()) {
        voice_note_folder::remove(path);
        co_return;
    }
    // A note that holds no sound a player reads, or much less than was heard, is not sent: the
    // person is told and records it again.
    const std::optional<qint64> length = sendableLength(path, heldMs);
    if (!length) {
        voice_note_folder::remove(path.isEmpty() ? recordedPath : path);
        emit failed(notRecordedMessage());
        co_return;
    }
    voiceLengths_.insert(path, *length);
    const QString fileName = voiceNoteFileName();
    PendingEntry e = newEntry();
    e.id = newEntryId();
    e.fileName = fileName;
    e.filePath = path;
    e.fileSize = QFileInfo(path).size();
    e.isVoiceNote = true;
    if (isFinished()) {
        // The ticket closed while the note was recorded: it is kept, not sent, and says why.
        e.isUploading = false;
        e.hasFailed = true;
        pending_.append(e);
        emit changed();
        co_return;
    }
    uploadingVoice_ = true;
    pending_.append(e);
    emit changed();
    voiceNotesShown_ = turn;
    emit voiceTurnPassed();
    // Sent in the order the notes were let go: this one's message follows the one before.
    if (!co_await waitForVoiceTurn(&voiceNotesSent_, turn) || closed_) co_return;
    uploadingVoice_ = true;
    co_await uploadVoice(e.id, path, fileName);
}

QCoro::Task<void> TicketConversation::uploadVoice(QString id, QString path, QString fileName)
{
    QPointer<TicketConversation> self(this);
    const std::shared_ptr<ChatChannel> channel = channel_;
    const QString messages = messagesPath();
    const PendingEntry* pendingNote = entry(id);
    const QString requestId = pendingNote ? pendingNote->requestId : QString();
    const quint64 period = sessionPeriod_;
    bool sent = false;
    // Counted until the post has ended, whether or not the conversation is still there.
    ++voiceNotesInFlight();
    const auto landed = qScopeGuard([] { --voiceNotesInFlight(); });
    try {
        const QJsonObject upload = co_await channel->uploadFile(path, fileName);
        // A session that ended during the upload posts nothing.
        if (!endedSince(period)) {
            co_await channel->post(messages, messageBody(QString(), TicketAttachment::bodyFromUpload(upload), requestId));
            sent = true;
            // Its message shows the length read from the file, under the address it now has.
            if (self)
                if (const auto length = self->voiceLengths_.constFind(path); length != self->voiceLengths_.cend())
                    self->voiceLengths_.insert(attachment_kinds::absoluteAddress(upload.value(u"url"_s).toString()), *length);
        }
    } catch (const std::exception& e) {
        qWarning().noquote() << "[TicketChat] voice note not sent:" << errorMessage(e);
    }
    // Sent, or its session ended (also when the upload's failure ended it): the recording goes.
    // Not sent: it stays in the private folder and is offered again.
    if (sent || endedSince(period)) voice_note_folder::remove(path);
    if (!self || closed_) co_return;
    uploadingVoice_ = false;
    if (PendingEntry* e = entry(id)) {
        e->isUploading = false;
        e->hasFailed = !sent;
    }
    if (!sent) sendRecording(false);
    emit changed();
}

void TicketConversation::retryVoiceNote(const QString& entryId)
{
    PendingEntry* e = entry(entryId);
    if (!e || !e->isVoiceNote || !e->hasFailed || uploadingVoice_ || closed_ || isFinished()) return;
    e->isUploading = true;
    e->hasFailed = false;
    uploadingVoice_ = true;
    emit changed();
    fireAndForget(uploadVoice(entryId, e->filePath, e->fileName), u"[TicketChat] voice retry"_s);
}

void TicketConversation::discardEntry(const QString& entryId)
{
    PendingEntry* e = entry(entryId);
    if (!e || !e->hasFailed) return;
    if (e->isVoiceNote) voice_note_folder::remove(e->filePath);
    pending_.removeIf([&](const PendingEntry& p) { return p.id == entryId; });
    emit changed();
}

void TicketConversation::offerKeptVoiceNotes()
{
    // Only the notes this user left for this ticket on this backend.
    const voice_note_folder::Owner owner = voice_note_folder::ownerFor(me_ ? me_->id : QString());
    for (const QString& path : voice_note_folder::keptRecordings(owner, ticketId_)) {
        PendingEntry e = newEntry();
        e.id = newEntryId();
        e.fileName = QFileInfo(path).fileName();
        e.filePath = path;
        e.fileSize = QFileInfo(path).size();
        e.isVoiceNote = true;
        e.isUploading = false;
        e.hasFailed = true;
        e.timestamp = QFileInfo(path).lastModified();
        if (const std::optional<qint64> length = voice_note_length::ofFile(path)) voiceLengths_.insert(path, *length);
        pending_.append(e);
    }
    if (!pending_.isEmpty()) emit changed();
}

void TicketConversation::cancelRecording()
{
    if (!recording_) return;
    stopRecordingTimers();
    setRecordingFlags(false);
    sendRecording(false);
    if (recorder_) fireAndForget(recorder_->discard(), u"[TicketChat] recording"_s);
}

}  // namespace orvo
