#pragma once

#include "core/deferred_call.h"
#include "support/ticket_list_state.h"
#include "support/ticket_rows.h"

#include <QElapsedTimer>
#include <QJsonObject>
#include <QSet>
#include <QTimer>
#include <QPointer>
#include <QWidget>
#include <optional>
#include <QCoro/QCoroTask>

class QLabel;
class QLineEdit;
class QPushButton;
class QStackedWidget;
class QToolButton;

namespace orvo {

class ReloadGate;
class TicketListModel;
class ToastCard;
class TicketListView;

// The support page's list: the requester's list (every role but ADMIN and SUPPORT) or the staff
// inbox, chosen by `staffInbox`. Left the tickets (search, rows, the archived tickets after a
// separator or in a group that opens and closes), right the open ticket's conversation; on a narrow
// window one or the other. Typing in the search field narrows the rows at once; Enter asks the
// backend. The list follows the chat socket's events (a new message joins its ticket, read marks,
// a created or changed ticket reloads quietly) and ticket notifications of the realtime channel.
class TicketsPage : public QWidget {
    Q_OBJECT
public:
    TicketsPage(bool staffInbox, QWidget* parent = nullptr);
    ~TicketsPage() override;
    // Back from a ticket's page with no list under it (it was opened from a notification): the
    // list comes back with the search the person's last list had.
    static void reopenWithLastSearch();

    bool staffInbox() const { return staffInbox_; }
    const TicketListState& state() const { return state_; }
    TicketListView* listView() const { return view_; }
    TicketListModel* listModel() const { return model_; }
    QLineEdit* searchField() const { return search_; }
    // The conversation of the open ticket (the registered part or its stand-in), or null.
    QWidget* chat() const { return chat_; }
    int loadsDone() const { return loadsDone_; }
    // The reloads that live events ask for, merged.
    const ReloadGate& liveReloads() const { return *liveReloads_; }

public slots:
    // Loads the list with the search field's text. Rows shown stay until the answer (a spinner
    // stands only for an empty list), and stay when it fails, with a notice.
    void load();
    void select(const QString& ticketId);
    void clearSelection();

signals:
    void loaded();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    // `query`: what the request searches for; by default the search field's text.
    QCoro::Task<void> run(std::optional<QString> query = std::nullopt);
    // Loads the list for `search` unless the load running already does.
    void loadSearch(const QString& search);
    // The rows show the whole list held before a sent search, when there is one. False otherwise.
    bool showWholeList();
    // The search that the rows will come from: the newest load's while it runs, else the held list's.
    QString rowsQuery() const { return loadQuery_.value_or(listQuery_); }
    void onFrame(const QJsonObject& frame);
    void applyFrames();
    void onNotification(const QJsonObject& notification);
    // Hands the tickets held to the rows, then shows them (showRows). `changedOnly`: the tickets
    // live frames changed, the only ones whose rows are compared; `marked`, of those, the ones whose
    // earlier messages took read marks.
    void render(const QSet<QString>* changedOnly = nullptr, const QSet<QString>* marked = nullptr);
    // The rows follow the live changes applied since they last did.
    void renderLiveChanges();
    // Shows the rows the model holds: the list, the spinner, the error or the empty page, the
    // selection and the placeholder that go with them.
    void showRows();
    void arrange();
    void showChat();
    void retranslate();
    // What the texts that retranslate() sets depend on (the list empty, a search typed).
    int placeholderShown() const;
    void applyLook();
    // The search field's hint, which also names it to a screen reader (it has no label).
    void setSearchHint();
    void newTicket();
    QWidget* buildPlaceholder();

    bool staffInbox_;
    TicketListState state_;
    QString viewerId_;
    quint64 generation_ = 0;
    // The search the held tickets answer ("" for the whole list) and the newest load's while it runs.
    QString listQuery_;
    std::optional<QString> loadQuery_;
    // The whole list as it was when a sent search's rows replaced it, with its rows' entries.
    struct WholeList {
        QList<Ticket> tickets;
        QList<TicketRowEntry> entries;
    };
    std::optional<WholeList> wholeList_;
    // The rows the newest load's worker made with its tickets, for the next render, and whether
    // the tickets held are those it read (no live change was kept in them).
    std::optional<TicketRowsHandover> loadedRows_;
    bool loadedAsRead_ = false;
    int loadsDone_ = 0;
    // The notice of a reload that failed while rows were shown (one until a load succeeds).
    QPointer<ToastCard> reloadNotice_;
    ReloadGate* liveReloads_ = nullptr;
    QList<QJsonObject> unappliedFrames_;
    DeferredCall applyFramesSoon_{this, [this] { applyFrames(); }};
    // The most frames applied in one turn of the window's thread (a few milliseconds' work).
    static constexpr qsizetype kMostFramesPerTurn = 256;
    // ... applied kFramesPerStep at a time, no more once they held the window kMostFrameMsPerTurn.
    static constexpr qsizetype kFramesPerStep = 32;
    static constexpr qint64 kMostFrameMsPerTurn = 12;
    // Under a flood the rows follow the live changes at most every kLiveRenderSpacingMs: each
    // time they go through every ticket of the list once.
    static constexpr int kLiveRenderSpacingMs = 100;
    QSet<QString> liveChanged_;
    QSet<QString> liveMarked_;
    QElapsedTimer sinceLiveRender_;
    QTimer* liveRender_ = nullptr;
    bool narrow_ = false;
    int placeholderShown_ = -1;
    bool wasHidden_ = false;

    QWidget* leftPane_ = nullptr;
    QWidget* rightPane_ = nullptr;
    QWidget* headerRow_ = nullptr;
    QLabel* heading_ = nullptr;
    QPushButton* headerNew_ = nullptr;
    QLineEdit* search_ = nullptr;
    QStackedWidget* listArea_ = nullptr;
    QWidget* spinnerPage_ = nullptr;
    QWidget* errorPage_ = nullptr;
    QLabel* errorText_ = nullptr;
    QPushButton* retry_ = nullptr;
    QWidget* emptyPage_ = nullptr;
    QLabel* emptyIcon_ = nullptr;
    QLabel* emptyText_ = nullptr;
    TicketListModel* model_ = nullptr;
    TicketListView* view_ = nullptr;
    QWidget* chatBar_ = nullptr;
    QToolButton* chatBack_ = nullptr;
    QWidget* placeholder_ = nullptr;
    QPointer<QWidget> chat_;
    QString chatTicketId_;
    QPushButton* floatingNew_ = nullptr;
};

// The page at "/app/support": the staff inbox for ADMIN and SUPPORT, the requester's list for every
// other role, an empty page without a signed-in user.
QWidget* ticketsScreen(QWidget* parent);

}  // namespace orvo
