/*
 * Shows the audit log with its search, filters and paging, and drives the loads behind them. User
 * input changes the state and then calls reload or loadMore; both run load, which marks the state
 * as busy, renders, awaits the reply, decodes it on a worker and renders again. render picks the
 * visible body from the state, while retranslate refreshes texts and icons. A generation counter
 * ties each reply to the load that asked for it, so only the latest load may change the state.
 */
#include "admin/ui/audit_log_screen.h"

#include "admin/admin_api.h"
#include "admin/admin_rules.h"
#include "admin/ui/admin_look.h"
#include "admin/ui/audit_log_view.h"
#include "core/api_service.h"
#include "core/error_message.h"
#include "core/fire_and_forget.h"
#include "core/l10n/l10n.h"
#include "core/off_thread.h"
#include "ui/page_search.h"
#include "ui/length_counter.h"
#include "ui/material_icon.h"
#include "ui/page_states.h"
#include "ui/responsive_helper.h"
#include "ui/style.h"
#include "ui/theme_follower.h"

#include <QAction>
#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace orvo {

using namespace Qt::StringLiterals;

namespace {
// These values are indexes into body_, so their order must match the order in which the
// constructor adds the views.
enum AuditBody { AuditSpinning, AuditFailed, AuditEmpty, AuditListed, AuditRefused };
constexpr int kMaxSearchLength = 200;
}  // namespace

AuditLogScreen::AuditLogScreen(QWidget* parent)
    : QWidget(parent), clear_(new QPushButton(this)), search_(new QLineEdit(this)), action_(new QComboBox(this)),
      resource_(new QComboBox(this)), count_(new QLabel(this)), body_(new QStackedWidget(this)), list_(nullptr)
{
    setObjectName(u"auditScreen"_s);
    const int margin = ResponsiveHelper::isMobile(this) ? 16 : 24;
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(margin, margin, margin, margin);
    root->setSpacing(12);

    auto* top = new QHBoxLayout;
    top->addStretch(1);
    clear_->setObjectName(u"auditClearFilters"_s);
    clear_->setCursor(Qt::PointingHandCursor);
    clear_->setMinimumHeight(36);
    clear_->setStyleSheet(page_states::pillStyle(false));
    connect(clear_, &QPushButton::clicked, this, &AuditLogScreen::clearFilters);
    top->addWidget(clear_);
    root->addLayout(top);

    search_->setObjectName(u"auditSearch"_s);
    markPageSearch(search_);
    search_->setStyleSheet(page_states::fieldStyle());
    // The search icon searches, as Enter does.
    QAction* go = search_->addAction(MaterialIcon::icon(u"search"_s, ShellStyle::mutedColor(), 18), QLineEdit::LeadingPosition);
    go->setObjectName(u"auditSearchGo"_s);
    connect(go, &QAction::triggered, this, &AuditLogScreen::reload);
    QAction* clearSearch = search_->addAction(MaterialIcon::icon(u"clear"_s, ShellStyle::mutedColor(), 18), QLineEdit::TrailingPosition);
    clearSearch->setObjectName(u"auditSearchClear"_s);
    clearSearch->setVisible(false);
    // Typing updates the state and the two clear controls but sends nothing; the search runs on
    // Enter, the search icon or another reload.
    connect(search_, &QLineEdit::textChanged, this, [this, clearSearch](const QString& text) {
        state_.search = text;
        clearSearch->setVisible(!text.isEmpty());
        clear_->setVisible(state_.hasFilters());
    });
    connect(clearSearch, &QAction::triggered, this, [this] {
        // clear() emits textChanged at once, so state_.search is already empty when reload reads
        // it.
        search_->clear();
        reload();
    });
    connect(search_, &QLineEdit::returnPressed, this, &AuditLogScreen::reload);
    root->addWidget(search_);
    root->addWidget(new LengthCounter(search_, kMaxSearchLength, this, LengthCounter::Mode::StopsAtLimit));

    auto* filters = new QHBoxLayout;
    filters->setSpacing(12);
    for (QComboBox* box : {action_, resource_}) {
        box->setStyleSheet(page_states::fieldStyle());
        box->setMinimumHeight(38);
        box->setFocusPolicy(Qt::StrongFocus);  // the application's wheel guard: the wheel changes it only with the focus
        filters->addWidget(box, 1);
    }
    action_->setObjectName(u"auditAction"_s);
    resource_->setObjectName(u"auditResource"_s);
    // Item 0 is the "All" choice; it stays blank here until retranslate gives it its text.
    action_->addItem(QString());
    action_->addItems(AuditLogState::actionNames());
    resource_->addItem(QString());
    resource_->addItems(AuditLogState::resourceNames());
    // Index -1 shows the placeholder instead of an item. It is set after the items are added,
    // because filling an empty combo box can select its first entry.
    action_->setCurrentIndex(-1);
    resource_->setCurrentIndex(-1);
    // activated fires only on a user's choice, so resetting the index in clearFilters starts no
    // extra load. Index 0 removes the filter; index 1 sends LOGIN, the first action name.
    connect(action_, &QComboBox::activated, this, [this](int index) {
        state_.action = index > 0 ? std::optional<QString>(action_->itemText(index)) : std::nullopt;
        reload();
    });
    connect(resource_, &QComboBox::activated, this, [this](int index) {
        state_.resource = index > 0 ? std::optional<QString>(resource_->itemText(index)) : std::nullopt;
        reload();
    });
    root->addLayout(filters);

    count_->setObjectName(u"auditCount"_s);
    count_->setStyleSheet(u"color: %1;"_s.arg(ShellStyle::css(ShellStyle::mutedColor())));
    // The filters carry the theme's colours: styled anew when it changes.
    followThemeChanges(this, [this] {
        clear_->setStyleSheet(page_states::pillStyle(false));
        search_->setStyleSheet(page_states::fieldStyle());
        for (QComboBox* box : {action_, resource_}) box->setStyleSheet(page_states::fieldStyle());
        count_->setStyleSheet(u"color: %1;"_s.arg(ShellStyle::css(ShellStyle::mutedColor())));
        // The Clear Filters icon is drawn in a theme colour, so it has to be made again too.
        retranslate();
    });
    root->addWidget(count_);

    // Added in the order of AuditBody: spinner 0, error 1, empty 2, list 3, refusal 4.
    body_->addWidget(page_states::spinnerView(body_));
    body_->addWidget(page_states::errorView(body_, &errorText_, &retry_, u"auditRetry"_s));
    body_->addWidget(page_states::emptyView(body_, u"history"_s, &emptyText_));
    list_ = new AuditLogView(body_);
    body_->addWidget(list_);
    body_->addWidget(page_states::refusedView(body_, &refusedText_));
    connect(retry_, &QPushButton::clicked, this, &AuditLogScreen::reload);
    connect(list_, &AuditLogView::loadMoreClicked, this, &AuditLogScreen::loadMore);
    root->addWidget(body_, 1);

    // Must come after the body views are built, since it writes to labels and a button they
    // create, and before the refusal returns, since it also sets the refusal's text.
    retranslate();
    refused_ = !admin_rules::maySeeAudit(admin_look::viewerRole());
    // The controls are hidden once and stay so: load returns before render, the method that could
    // show some of them again.
    if (refused_) {
        for (QWidget* w : {static_cast<QWidget*>(clear_), static_cast<QWidget*>(search_), static_cast<QWidget*>(action_),
                           static_cast<QWidget*>(resource_), static_cast<QWidget*>(count_)})
            w->hide();
        body_->setCurrentIndex(AuditRefused);
        return;
    }
    reload();
}

void AuditLogScreen::reload() { fireAndForget(load(false), u"[Audit] load"_s); }

void AuditLogScreen::loadMore()
{
    if (!state_.canLoadMore()) return;  // a second press before the reply appends nothing twice
    fireAndForget(load(true), u"[Audit] load more"_s);
}

void AuditLogScreen::clearFilters()
{
    state_.clearFilters();
    // This updates state_.search through textChanged, while the combo boxes emit no activated
    // here; that is why state_ is cleared directly as well.
    search_->clear();
    action_->setCurrentIndex(-1);
    resource_->setCurrentIndex(-1);
    reload();
}

QCoro::Task<void> AuditLogScreen::load(bool append)
{
    // F5 and Ctrl+R still reach this on a refused page, so the check belongs here and not only in
    // the constructor.
    if (refused_) co_return;
    // The page can be destroyed while a reply is awaited. The pointer then turns null, and no
    // member may be touched after that.
    QPointer<AuditLogScreen> self(this);
    const int offset = append ? state_.beginAppend() : state_.beginFresh();
    // Each load takes a new number. If load 2 starts while load 1 is waiting, generation_ is 2 and
    // the reply to load 1 is dropped, even when it arrives last.
    const int generation = ++generation_;
    // Shows the busy state before the first wait.
    render();
    try {
        QJsonObject reply = co_await admin_api::getActivityLogs(ApiService::instance(), state_.action, state_.resource,
                                                                state_.searchToSend(), offset);
        // The page is read (its texts cut) on a worker, which lets go of the reply there too.
        auto read = [reply = std::move(reply)]() mutable { return AuditLogState::pageOf(std::exchange(reply, {})); };
        AuditLogState::Page page = co_await offThread(std::move(read));
        // self is tested first because generation_ is itself a member of the page. A dropped load
        // leaves the flags alone, as they belong to the newer one, and emits no loaded.
        if (!self || generation != generation_) co_return;
        state_.finish(std::move(page));
    } catch (...) {
        // A late failure is dropped like a late reply, so it cannot put an error over the newer
        // load's result.
        if (!self || generation != generation_) co_return;
        state_.fail(errorMessage(std::current_exception()));
    }
    render();
    emit loaded();
}

void AuditLogScreen::render()
{
    clear_->setVisible(state_.hasFilters());
    // A failed load keeps its earlier entries, so showsCount alone would still be true beside the
    // error.
    count_->setVisible(state_.showsCount() && !state_.error);
    count_->setText(trArgs(u"Showing %s of %s logs"_s, {int(state_.entries.size()), state_.total}));
    // The error comes before the entries: a failed Load More also replaces the list with the error
    // view, and Retry then loads from offset 0.
    if (state_.error) {
        errorText_->setText(*state_.error);
        body_->setCurrentIndex(AuditFailed);
    } else if (state_.loading && state_.entries.isEmpty()) {
        body_->setCurrentIndex(AuditSpinning);
    } else if (state_.entries.isEmpty()) {
        body_->setCurrentIndex(AuditEmpty);
    } else {
        // A fresh load keeps the list on screen until its reply replaces it; the Load More row
        // shows a spinner meanwhile.
        const bool busy = state_.loading || state_.appending;
        // The list is refilled only when no load runs; while busy it keeps its cards and just
        // changes its busy mark.
        if (!busy) list_->setEntries(state_.entries, state_.showsMoreRow());
        list_->setBusy(busy);
        body_->setCurrentIndex(AuditListed);
    }
}

void AuditLogScreen::retranslate()
{
    clear_->setText(orvo::tr(u"Clear Filters"_s));
    clear_->setIcon(MaterialIcon::icon(u"filter_alt_off"_s, ShellStyle::strongColor(), 18));
    search_->setPlaceholderText(orvo::tr(u"Search by description..."_s));
    // The two icons are kept in no member, so they are found by the object names set in the
    // constructor; renaming one there would silently lose its tooltip.
    for (auto [name, tip] : {std::pair{u"auditSearchGo"_s, u"Search"_s}, std::pair{u"auditSearchClear"_s, u"Clear"_s}})
        if (auto* action = search_->findChild<QAction*>(name)) action->setToolTip(orvo::tr(tip));
    action_->setPlaceholderText(orvo::tr(u"Action"_s));
    // Only item 0 is translated. The others are sent to the backend as they read, so they must
    // keep their original names.
    action_->setItemText(0, orvo::tr(u"All Actions"_s));
    resource_->setPlaceholderText(orvo::tr(u"Resource"_s));
    resource_->setItemText(0, orvo::tr(u"All Resources"_s));
    retry_->setText(orvo::tr(u"Retry"_s));
    emptyText_->setText(orvo::tr(u"No activity logs found"_s));
    refusedText_->setText(orvo::tr(u"You don't have permission for this."_s));
    count_->setText(trArgs(u"Showing %s of %s logs"_s, {int(state_.entries.size()), state_.total}));
}

void AuditLogScreen::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) retranslate();
}

void AuditLogScreen::keyPressEvent(QKeyEvent* event)
{
    // F5 works with any modifiers, but R needs Ctrl and nothing else, so Ctrl+Shift+R is passed on
    // to QWidget.
    if (event->key() == Qt::Key_F5 || (event->key() == Qt::Key_R && event->modifiers() == Qt::ControlModifier)) {
        reload();
        return;
    }
    QWidget::keyPressEvent(event);
}

}  // namespace orvo
