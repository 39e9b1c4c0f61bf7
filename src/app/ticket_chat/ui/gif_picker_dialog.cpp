/*
 * Opens a sheet with a search field and a grid of GIF previews, and resumes its caller with the
 * chosen result, or nothing, once the sheet closes. Each search is a coroutine of its own that may
 * finish late or after the sheet is gone. The searches, the click handler and pick() therefore
 * share the results list and a search counter through shared pointers, and grid rows carry indexes
 * into that list. Previews come from a MediaCache that belongs to the sheet and are filled in as
 * they arrive.
 */
#include "ticket_chat/ui/gif_picker_dialog.h"

#include "core/error_message.h"
#include "core/fire_and_forget.h"
#include "core/l10n/l10n.h"
#include "ticket_chat/ui/media_cache.h"
#include "ui/page_search.h"
#include "ui/length_counter.h"
#include "ui/panel_route.h"
#include "ui/style.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <memory>

namespace orvo {

using namespace Qt::StringLiterals;

namespace {

// Every request to the cache uses this one size, because the cache stores pictures by address and
// size.
constexpr QSize kTile(150, 110);

// Runs one search and fills the grid with its results. The parameters are taken by value because
// the coroutine goes on after its caller has returned; the guards turn null when the widgets are
// destroyed.
QCoro::Task<void> runSearch(QPointer<QListWidget> grid, QPointer<QLabel> message, MediaCache* cache,
                            std::shared_ptr<QList<GifResult>> shown, std::shared_ptr<int> generation, QString query)
{
    // Numbers the searches so that the last one begun wins. If "ca" is search 2 and "cat" is
    // search 3, a late answer to "ca" finds the counter at 3 and is dropped.
    const int mine = ++*generation;
    QList<GifResult> results;
    std::optional<QString> failure;
    try {
        results = co_await GifSearch::search(query);
    } catch (const std::exception& e) {
        // The failure is only noted here, so that a search overtaken by a newer one does not show
        // its error either.
        failure = errorMessage(e);
    }
    if (!grid || mine != *generation) co_return;
    // Rows and list are replaced without a suspension between them, so a row's index always fits
    // the list. After a failure the results are empty, and the old tiles go too.
    grid->clear();
    *shown = results;
    if (message) {
        message->setText(failure.value_or(QString()).left(300));
        message->setVisible(failure.has_value());
    }
    for (int i = 0; i < results.size(); ++i) {
        auto* item = new QListWidgetItem(grid);
        item->setSizeHint(kTile + QSize(6, 6));
        // The index into the shared list, read by the click handler and by the one that sets late
        // pictures.
        item->setData(Qt::UserRole, i);
        item->setToolTip(results.at(i).title);
        // Gives a null image when the picture is not there yet, and starts fetching it; the row
        // then stays without an icon until the cache's ready().
        const QImage image = cache->image(results.at(i).previewUrl, kTile);
        if (!image.isNull()) item->setIcon(QIcon(QPixmap::fromImage(image)));
    }
}

}  // namespace

QCoro::Task<std::optional<GifResult>> GifPickerDialog::pick(QWidget* context)
{
    if (!context) co_return std::nullopt;
    const ThemeTokens& t = ShellStyle::tokens();
    auto* route = new PanelRoute(context->window(), PanelRoute::Form::Dialog);
    route->setObjectName(u"gifPicker"_s);
    route->setMaxWidth(560);
    route->setMaxHeightFactor(0.85);
    route->setSurfaceColor(ShellStyle::panelColor());
    auto* content = new QWidget;
    content->setMinimumHeight(460);
    auto* layout = new QVBoxLayout(content);
    layout->setContentsMargins(16, 16, 16, 12);
    auto* search = new QLineEdit(content);
    search->setObjectName(u"gifSearch"_s);
    search->setPlaceholderText(orvo::tr(u"Search GIFs"_s));
    search->setClearButtonEnabled(true);
    markPageSearch(search);
    layout->addWidget(search);
    layout->addWidget(new LengthCounter(search, 50, content, LengthCounter::Mode::StopsAtLimit));
    auto* message = new QLabel(content);
    message->setObjectName(u"gifError"_s);
    // An error text is shown as it is, with any markup in it left as plain characters.
    message->setTextFormat(Qt::PlainText);
    message->setWordWrap(true);
    message->setStyleSheet(u"color: %1;"_s.arg(ShellStyle::css(t.dangerText)));
    message->hide();
    layout->addWidget(message);
    auto* grid = new QListWidget(content);
    grid->setObjectName(u"gifGrid"_s);
    grid->setViewMode(QListView::IconMode);
    grid->setResizeMode(QListView::Adjust);
    grid->setMovement(QListView::Static);
    grid->setIconSize(kTile);
    grid->setSpacing(4);
    grid->setFrameShape(QFrame::NoFrame);
    grid->setStyleSheet(u"QListWidget { background: transparent; }"_s);
    layout->addWidget(grid, 1);
    auto* actions = new QHBoxLayout;
    actions->addStretch(1);
    auto* close = new QPushButton(orvo::tr(u"Close"_s), content);
    close->setObjectName(u"gifClose"_s);
    close->setFlat(true);
    close->setStyleSheet(u"QPushButton { color: %1; background: transparent; border: none; padding: 8px 14px; }"_s.arg(t.onSurface.name()));
    actions->addWidget(close);
    layout->addLayout(actions);

    auto* cache = new MediaCache(content);
    // Held by shared pointers because pick() still reads the list after the sheet has closed, and
    // a running search may outlast the sheet.
    auto shown = std::make_shared<QList<GifResult>>();
    auto generation = std::make_shared<int>(0);
    QPointer<QListWidget> gridGuard(grid);
    QPointer<QLabel> messageGuard(message);
    // Pictures arrive after their rows: each row takes its picture when it comes.
    QObject::connect(cache, &MediaCache::ready, grid, [grid, cache, shown] {
        for (int i = 0; i < grid->count(); ++i) {
            QListWidgetItem* item = grid->item(i);
            // A row that has its picture is left alone, so an animated preview stays on the frame
            // it got first.
            if (!item->icon().isNull()) continue;
            const int index = item->data(Qt::UserRole).toInt();
            if (index >= shown->size()) continue;
            const QImage image = cache->image(shown->at(index).previewUrl, kTile);
            if (!image.isNull()) item->setIcon(QIcon(QPixmap::fromImage(image)));
        }
    });
    auto* debounce = new QTimer(content);
    debounce->setSingleShot(true);
    debounce->setInterval(300);
    // start() begins the 300 ms anew at each change, so "cat" typed quickly makes one search and
    // not three. The overload without an argument is picked because the text is not an interval.
    QObject::connect(search, &QLineEdit::textChanged, debounce, qOverload<>(&QTimer::start));
    QObject::connect(debounce, &QTimer::timeout, grid, [gridGuard, messageGuard, cache, shown, generation, search] {
        fireAndForget(runSearch(gridGuard, messageGuard, cache, shown, generation, search->text()), u"[GifPicker]"_s);
    });
    QObject::connect(grid, &QListWidget::itemClicked, route, [route, shown](QListWidgetItem* item) {
        // Only the index travels through the route; the result itself is looked up after the wait.
        const int index = item->data(Qt::UserRole).toInt();
        if (index < shown->size()) route->close(QVariant(index));
    });
    QObject::connect(close, &QPushButton::clicked, route, [route] { route->close(); });
    route->setContent(content);
    route->open();
    // The first search has an empty query and does not wait for the timer. It comes after the
    // route is opened, so the sheet is there while results load.
    fireAndForget(runSearch(gridGuard, messageGuard, cache, shown, generation, QString()), u"[GifPicker]"_s);
    const std::optional<QVariant> answer = co_await route->waitClosed();
    // Only an int is a pick; a sheet closed in another way ends here with nothing.
    if (!answer || !answer->isValid() || answer->typeId() != QMetaType::Int) co_return std::nullopt;
    const int index = answer->toInt();
    // The list is read only now, after the wait, so the index is checked against its present size.
    if (index < 0 || index >= shown->size()) co_return std::nullopt;
    co_return shown->at(index);
}

}  // namespace orvo
