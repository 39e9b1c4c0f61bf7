#pragma once

#include "core/deferred_call.h"
#include "core/local_times.h"
#include "support/ticket_attachment.h"
#include "ui/in_place_list_model.h"
#include "ui/text_fit.h"

#include <QAbstractListModel>
#include <QDate>
#include <QHash>
#include <QListView>
#include <QPointer>
#include <QSet>
#include <QCoro/QCoroTask>
#include <QStyledItemDelegate>
#include <optional>


namespace orvo {

class MediaCache;
struct Ticket;
class MediaPlayer;
class TicketConversation;

// One attachment as the viewers open it.
struct ChatMedia {
    QString url;       // absolute address
    QString fileName;
    QString mimeType;
    // A file on this machine (a file URL) that the person chose, shown before it is sent; never
    // an attachment's address.
    bool onThisMachine = false;
};

// The rows of the conversation, top to bottom: the ticket's opening card (once no older messages
// remain) or a spinner row (while older ones are added), the messages oldest first with a day
// line before each new day, then the pending entries; without any message, the opening card and
// "No replies yet.".
struct ConversationRow {
    enum class Kind { openingCard, loadingMore, emptyNote, day, message, pending } kind = Kind::emptyNote;
    int index = -1;  // into messages() or pending()
    QDate date;
    QString key;     // stable across rebuilds (message id, entry id, ...)
    bool operator==(const ConversationRow&) const = default;
};

class ConversationModel : public InPlaceListModel<ConversationRow> {
    Q_OBJECT
public:
    using Row = ConversationRow;

    ConversationModel(TicketConversation* conversation, QObject* parent = nullptr);

    QVariant data(const QModelIndex& index, int role) const override;

    const Row& row(int i) const { return rowAt(i); }
    TicketConversation* conversation() const { return conversation_; }
    // Brings the rows up to the conversation's state in place (a live message below, an older page
    // above, a settled entry: only those rows come and go); false when nothing about them changed.
    bool rebuild();
    int rowOfMessage(const QString& id) const;
    // Local times of the rows, with the zone read at the last rebuild.
    const LocalTimes& localTimes() const { return localTimes_; }
    // What a screen reader says first of the row `key`: the part of it the keyboard is on (none
    // with an empty key).
    void setSpokenPart(const QString& key, const QString& text);

protected:
    QString idOf(const Row& row) const override { return row.key; }

private:
    QString spokenText(const Row& row) const;

    TicketConversation* conversation_;
    LocalTimes localTimes_;
    QString spokenKey_, spokenText_;
};

// What a click on a part of a row does.
struct ChatHit {
    enum class Action { none, openAttachment, toggleAudio, downloadAudio, retry, openCardAttachment } action = Action::none;
    int attachment = -1;
    bool operator==(const ChatHit&) const = default;
};

// A part of a row that acts when clicked (an attachment, a voice note's play or download button,
// a failed entry's retry): what it does, where it is within its row and its corners' radius.
struct ChatPart {
    ChatHit hit;
    QRect rect;
    double radius = 8;
};

// Paints the rows (bubbles, attachments, pending entries, the opening card, day lines) and
// measures them; the measures are kept per row and width, so a long conversation scrolls without
// measuring its texts again.
class ConversationDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    ConversationDelegate(ConversationModel* model, MediaCache* media, QObject* parent = nullptr);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    ChatHit hitAt(int row, const QRect& rowRect, const QPoint& pos) const;
    // The parts of the row that act, in reading order (the keyboard's stops within the row).
    QList<ChatPart> partsOf(int row, int width) const;
    // What a screen reader says of a part: what it is and does, and of a voice note's play button
    // its state and the times the player shows.
    QString partText(int row, const ChatHit& hit) const;
    // A text longer than this is wrapped off the window's thread; until it is, its row shows
    // its start and is as tall as the whole text is estimated to be.
    static constexpr qsizetype kWrapHereUpTo = 2000;

    // Forgets every measure (a change of width, font, theme or language).
    void clearMeasures();
    void forget(const QString& key);
    // Whether a long text is still being wrapped off the window's thread.
    bool isWrapping() const { return !wrapping_.isEmpty(); }

signals:
    // A long text's lines are back: rows are measured again.
    void remeasured();

public:

    // The inline audio player's state, drawn by the rows.
    QString playingUrl;
    bool playing = false;
    // Asked to play, and not playing yet (the player gets ready: the media module loads, the
    // framework starts, the sound server is reached).
    bool gettingReady = false;
    qint64 playingPositionMs = 0;
    qint64 playingDurationMs = 0;
    // The lengths the player told of the notes it played, by address.
    QHash<QString, qint64> heardLengthsMs;

    struct Box {
        QRect rect;
        int attachment = -1;
        int kind = 0;  // attachment_kinds::BubbleKind, or -1 for a card attachment row
        QRect play;
        QRect download;
        QString url;
    };
    struct Layout {
        int height = 0;
        QRect bubble;
        bool own = false;
        QList<Box> boxes;
        QRect text;
        TextFit::Wrapped shownText;  // the text's lines, broken at blanks first
        QRect meta;
        QRect failed;
        QString failedText;
        // The opening card.
        QRect pill, category, reference, title, description, footer, person, creator, created;
        TextFit::Wrapped titleLines, descriptionLines;
        QList<Box> thumbs;
        QRect more;
        int moreCount = 0;
    };
    const Layout& layout(int row, int width) const;

    // The times a voice note's player shows: where it is, and how long the note is (the
    // attachment's length, else the player's once it knows it, else 0).
    qint64 shownPosition(const QString& url) const;
    qint64 shownLength(const QString& url, qint64 durationMs) const;

private:
    Layout measure(int row, int width) const;
    Layout measureCard(int width) const;
    void paintMessage(QPainter& p, const QRect& r, int row, const Layout& l) const;
    void paintPending(QPainter& p, const QRect& r, int row, const Layout& l) const;
    void paintCard(QPainter& p, const QRect& r, const Layout& l) const;
    void paintAttachment(QPainter& p, const Box& box, const TicketAttachment& a, bool own) const;
    void paintAudio(QPainter& p, const QRect& box, const QString& url, const QString& fileName, qint64 durationMs,
                    bool own, int bars, bool uploading) const;
    int maxBubbleWidth(int width) const;
    bool rightToLeft() const;
    QString createdText(const Ticket& ticket) const;
    // `text` wrapped to `width`: at once when it is short, else as far as it is known. `row` (the
    // row's key) and `part` name the text.
    TextFit::Wrapped wrapped(const QString& row, const QString& part, const QFont& font, const QString& text, int width) const;
    QCoro::Task<> wrapAway(QString row, QString slot, QFont font, QString text, int width);
    void startWraps();

    ConversationModel* model_;
    MediaCache* media_;
    mutable QHash<QString, Layout> layouts_;
    // Long texts' lines per row, part and width, with the text they were made of.
    struct WrappedText {
        QString source;
        TextFit::Wrapped wrapped;
        bool whole = false;  // else its start, with blank lines for the rest
    };
    mutable QHash<QString, WrappedText> wraps_;
    mutable QSet<QString> wrapping_;  // slots whose lines are being made or are about to be
    struct WrapRequest {
        QString row;
        QFont font;
        QString text;
        int width = 0;
    };
    mutable QHash<QString, WrapRequest> toWrap_;  // per slot, until the turn is over
    mutable DeferredCall startWraps_{this, [this] { startWraps(); }};
    quint64 generation_ = 0;          // of the measures: lines made for an earlier one are dropped
};

// The conversation's list: starts at the newest message, keeps the place a person scrolled to
// when rows come and go (older pages above, new messages below), follows new messages while the
// newest is in view, asks for older messages near the top, and plays audio attachments inline.
// It is one stop of Tab: there Up, Down, Home and End go from part to part of the rows (the parts
// a click acts on), the window's focus ring round the current one; Enter and Space act on it as a
// click does; Page Up and Page Down scroll.
class ConversationView : public QListView {
    Q_OBJECT
public:
    static constexpr int kLoadMoreDistance = 200;

    ConversationView(TicketConversation* conversation, QWidget* parent = nullptr);
    ~ConversationView() override;

    ConversationModel* conversationModel() const { return model_; }
    ConversationDelegate* conversationDelegate() const { return delegate_; }
    MediaCache* media() const { return media_; }
    // Re-reads the conversation, keeping the place.
    void refresh();
    void scrollToNewest();
    bool isAtNewest() const;
    // Every attachment of the shown messages, oldest first (the viewer's Left and Right).
    QList<ChatMedia> allMedia() const;
    // The absolute address of the attachment `index` of message row `row`.
    ChatMedia mediaOf(int row, int attachment) const;

    // The part the keyboard is on: its row's key and what it does. None before the conversation
    // first takes the keyboard, and when no row has a part that acts.
    struct CurrentPart {
        QString row;
        ChatHit hit;
    };
    std::optional<CurrentPart> currentPart() const { return current_; }
    // Where the current part is in the viewport, when it is on show.
    std::optional<QRect> currentPartRect() const;

signals:
    void mediaActivated(const ChatMedia& media);
    void retryRequested(const QString& entryId);
    void downloadRequested(const ChatMedia& media);
    void audioFailed();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

public:
    // Lays the rows out; a place kept for it (a change of size, rows, language or theme) is put
    // back once they are.
    void doItemsLayout() override;

private:
    // Where the person reads: at the newest message, or the row at the top of the view (its key,
    // as rows come and go) and how far into it (the share of its height, as it grows or shrinks),
    // or how far below the top it starts.
    struct Place {
        bool atNewest = true;
        int fromBottom = 0;  // when the row is gone
        QString key;
        int row = -1;
        double into = 0;
        int offset = 0;
    };
    Place placeRead() const;
    void putBack(const Place& place);
    void toggleAudio(const QString& url);
    // Does what a click on `hit` of row `row` does (the mouse's and the keyboard's one way).
    void activate(int row, const ChatHit& hit);

    // The keyboard's stops: every part that acts, in reading order, with its place in the viewport.
    struct Stop {
        int row = -1;
        ChatPart part;
        QRect rect;
    };
    QList<Stop> stops() const;
    std::optional<Stop> currentStop() const;
    qsizetype indexOfCurrent(const QList<Stop>& stops) const;
    void makeCurrent(const Stop& stop);
    // The current part after the rows changed: on its message still, else on a neighbour.
    void followCurrent();
    // Scrolls as little as shows `rect` (in the viewport) whole.
    void bringIntoView(const QRect& rect);
    void moveCurrent(int key);
    // Tells a screen reader of the current part (its row takes the focus, or its text changed).
    void speakCurrent();
    void maybeLoadMore();
    QList<int> pendingHeights() const;
    // Lays the rows out again and puts the place back: the range changes on the way are not a
    // person scrolling to the top, and load nothing older.
    void relayout(const Place& place);

    TicketConversation* conversation_;
    ConversationModel* model_;
    ConversationDelegate* delegate_;
    MediaCache* media_;
    MediaPlayer* audio_ = nullptr;
    int lastWidth_ = 0;
    QList<int> pendingHeights_;  // of the pending rows at the last refresh
    bool relayingOut_ = false;
    // The place as the person last left it (read after each scroll and each layout, while the rows
    // stand for the conversation), and the place the next layout puts back.
    Place place_;
    std::optional<Place> keptPlace_;
    std::optional<CurrentPart> current_;
    int currentRow_ = -1;  // the current part's row when last seen (a neighbour's place when it goes)
    QString spoken_;       // what was last said of the current part
};

}  // namespace orvo
