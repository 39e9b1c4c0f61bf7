/*
 * Builds the advanced dashboard: a filter bar, a banner for stale figures, and a body that shows a
 * spinner, an error or the sections. The filter bar and the retry buttons act on the state object,
 * and its changed signal leads back to render(), which picks the page and calls refresh() when the
 * revision has moved on. refresh() makes again just the assessment's and the support's sections
 * where it can, and otherwise calls rebuild(). The build functions read the statistics without a
 * check, so they may run only once the state holds them. The teams' panel outlives each rebuild.
 */
#include "dashboard/ui/advanced_dashboard.h"

#include "approvals/approvals_parts.h"
#include "core/api_service.h"
#include "core/l10n/l10n.h"
#include "core/l10n/local_format.h"
#include "core/theme_provider.h"
#include "dashboard/advanced_dashboard_state.h"
#include "dashboard/advanced_figures.h"
#include "dashboard/dashboard_format.h"
#include "dashboard/ui/chart_views.h"
#include "dashboard/ui/dashboard_blocks.h"
#include "shell/registry.h"
#include "ui/material_icon.h"
#include "ui/spinner.h"
#include "ui/style.h"
#include "ui/text_fit.h"

#include <QEvent>
#include <QKeyEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace orvo {

using namespace Qt::StringLiterals;
namespace figures = advanced_figures;

namespace {

constexpr int kChartHeight = 220;

// Asked for again at each build, so sections made after a change of language format their numbers
// and dates for the new one.
QLocale figuresLocale()
{
    return QLocale(L10n::intlLocale());
}

// A notice that takes the place of a whole block: a bordered card with an icon above a text.
class NoticeCard : public QWidget {
public:
    NoticeCard(const QString& icon, const QString& text, QWidget* parent) : QWidget(parent), icon_(icon), text_(text)
    {
        setObjectName(u"noticeCard"_s);
        // The text is painted, not held by a label, so a screen reader learns it from the
        // accessible name.
        setAccessibleName(text);
        setMinimumHeight(120);
    }
    QString text() const { return text_; }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        dashboard_look::paintCard(p, QRectF(rect()).adjusted(0, 0, 0, -4));
        const QColor grey = dashboard_look::secondaryText();
        MaterialIcon::paint(p, QRectF(width() / 2.0 - 16, 24, 32, 32), icon_, grey);
        p.setFont(ShellStyle::font(this, TypeSize::body));
        p.setPen(grey);
        // The icon ends at 24 + 32 = 56 and the text starts at 64. At the minimum height of 120
        // the text has 48 units and ends at 112, just above the card's edge at 116.
        TextFit::draw(p, QRectF(16, 64, width() - 32, height() - 72), Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, text_);
    }

private:
    QString icon_, text_;
};

// Dims the sections while a load runs, as if they were drawn at `opacity` over the page: the page's
// colour laid over them at the rest. The same to the eye where the page behind them is plain, and
// the sections still paint straight to the window (an opacity effect draws all of them off screen
// at every frame). Clicks and the wheel go through it.
class DimCover : public QWidget {
public:
    DimCover(double opacity, QWidget* over) : QWidget(over), opacity_(opacity)
    {
        setObjectName(u"advancedDim"_s);
        setAttribute(Qt::WA_TransparentForMouseEvents);
        // The cover is in no layout, so it must watch its parent to learn of a new size.
        over->installEventFilter(this);
        hide();
    }
    void setDimming(bool on)
    {
        if (on) {
            // The size is taken anew before showing, and raise() puts the cover above siblings
            // that were created after it.
            setGeometry(parentWidget()->rect());
            raise();
        }
        setVisible(on);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == parentWidget() && event->type() == QEvent::Resize)
            setGeometry(parentWidget()->rect());
        // The event is only observed: returning true would keep the resize from the parent itself.
        return false;
    }
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        // An opacity of 0.45 lays the background colour on at 0.55.
        p.fillRect(rect(), ShellStyle::withAlpha(ShellStyle::tokens().background, 1.0 - opacity_));
    }

private:
    double opacity_;
};

// One client of the ranking: its place in a tinted square, the trophy of the first three, the
// name and the visits.
class RankRowView : public QWidget {
public:
    RankRowView(const RankRow& row, QWidget* parent) : QWidget(parent), row_(row) { setFixedHeight(26); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const bool rtl = layoutDirection() == Qt::RightToLeft;
        const bool medal = row_.place <= 3;
        const QColor c = row_.place == 1   ? dashboard_look::color(ChartColor::gold)
                         : row_.place == 2 ? dashboard_look::color(ChartColor::silver)
                         : row_.place == 3 ? dashboard_look::color(ChartColor::bronze)
                                           : dashboard_look::secondaryText();
        // Positions are worked out from left to right and mirrored here. In a row 300 wide, the
        // square from 0 to 22 moves to 278 .. 300, and the trophy from 30 to 44 moves to 256 ..
        // 270.
        auto flip = [&](QRectF r) {
            if (rtl)
                r.moveLeft(width() - r.right());
            return r;
        };
        const QRectF square = flip(QRectF(0, 2, 22, 22));
        p.setPen(Qt::NoPen);
        p.setBrush(ShellStyle::withAlpha(c, 0.15));
        p.drawRoundedRect(square, 6, 6);
        p.setFont(ShellStyle::font(this, TypeSize::caption, QFont::Bold));
        p.setPen(c);
        p.drawText(square, Qt::AlignCenter, LocalFormat::number(row_.place));
        // The name starts at 30, or at 50 when the trophy (14 wide, with a gap of 6) comes before
        // it.
        double x = 30;
        if (medal) {
            MaterialIcon::paint(p, flip(QRectF(x, 6, 14, 14)), u"emoji_events"_s, c);
            x += 20;
        }
        const QString visits = trArgs(u"%s visits"_s, {dashboard_format::count(row_.visits)});
        p.setFont(ShellStyle::font(this, TypeSize::caption));
        // Measured with the caption font set just above. The visits get their width first, and the
        // name has to do with what is left.
        const double vw = p.fontMetrics().horizontalAdvance(visits) + 4;
        p.setPen(dashboard_look::secondaryText());
        TextFit::draw(p, flip(QRectF(width() - vw, 0, vw, 26)), Qt::AlignVCenter | (rtl ? Qt::AlignLeft : Qt::AlignRight), visits);
        p.setFont(ShellStyle::font(this, TypeSize::label, medal ? QFont::DemiBold : QFont::Normal));
        p.setPen(ShellStyle::tokens().onSurface);
        // In a row 300 wide with a trophy and visits taking 60, the name gets 300 - 50 - 60 - 8 =
        // 182. In a very narrow row the sum would fall below 0, so it stops there.
        const QRectF name = flip(QRectF(x, 0, std::max(0.0, width() - x - vw - 8), 26));
        TextFit::draw(p, name, Qt::AlignVCenter | Qt::AlignAbsolute | (rtl ? Qt::AlignRight : Qt::AlignLeft),
                   p.fontMetrics().elidedText(row_.company, Qt::ElideRight, int(name.width())));
    }

private:
    RankRow row_;
};

// Keeps two cases apart: rows without a value could not be read, while an empty list was read and
// has nothing to show. Only the second case uses the caller's text.
QWidget* barsOrEmpty(const figures::Readable<QList<BarRowData>>& rows, const QString& empty)
{
    if (!rows)
        return ChartEmpty::unreadable();
    if (rows->isEmpty())
        return new ChartEmpty(empty);
    return new BarRowsView(*rows);
}

// The same three cases as barsOrEmpty(), for a chart with axes.
QWidget* chartOrEmpty(const figures::Readable<XYChartData>& chart, const QString& empty)
{
    if (!chart)
        return ChartEmpty::unreadable();
    if (chart->isEmpty())
        return new ChartEmpty(empty);
    return new XYChartView(*chart);
}

QWidget* tilesGrid(const QList<TileData>& tiles, int maxColumns, QWidget* parent)
{
    QList<QWidget*> children;
    for (const TileData& t : tiles)
        children.append(new StatTile(t));
    return new ResponsiveCardGrid({168, 12, maxColumns, {}, true}, children, parent);
}

// A title above its content, 26 units from the next section.
QWidget* section(const QString& title, const QString& subtitle, const QString& icon, const QList<QWidget*>& content,
                 QWidget* parent, const QString& name)
{
    auto* box = new QWidget(parent);
    box->setObjectName(name);
    auto* v = new QVBoxLayout(box);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(0);
    v->addWidget(new DashboardSectionTitle(title, subtitle, icon, box));
    for (qsizetype i = 0; i < content.size(); ++i) {
        // A widget can ask for its own distance with the "gapAbove" property, as the conversion
        // card in buildFit() does with 14; the others get 16. The first widget follows the title
        // directly, so its property is not read.
        if (i > 0)
            v->addSpacing(content.at(i)->property("gapAbove").isValid() ? content.at(i)->property("gapAbove").toInt() : 16);
        v->addWidget(content.at(i));
    }
    return box;
}

}  // namespace

AdvancedDashboard::AdvancedDashboard(QWidget* parent) : AdvancedDashboard(ApiService::instance(), true, parent) {}

// With loadNow false the page is built and shows whatever the state holds, without starting a
// load. The state is a child of this widget and goes with it.
AdvancedDashboard::AdvancedDashboard(ApiService& api, bool loadNow, QWidget* parent) : QWidget(parent)
{
    setObjectName(u"advancedDashboard"_s);
    state_ = new AdvancedDashboardState(api, this);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* scroll = new QScrollArea(this);
    scroll->setObjectName(u"advancedScroll"_s);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ShellStyle::noTabStop(scroll);
    outer->addWidget(scroll);
    auto* column = new QWidget;
    auto* v = new QVBoxLayout(column);
    v->setContentsMargins(20, 0, 20, 20);
    v->setSpacing(16);
    filterBar_ = new DashboardFilterBar(column);
    v->addWidget(filterBar_);
    // A choice is not applied to the page here: it goes to the state, and the page follows when
    // the state reports a change.
    connect(filterBar_, &DashboardFilterBar::periodChosen, state_, &AdvancedDashboardState::choosePeriod);
    connect(filterBar_, &DashboardFilterBar::kindChosen, state_, &AdvancedDashboardState::chooseKind);

    staleBanner_ = new QFrame(column);
    staleBanner_->setObjectName(u"dashboardStale"_s);
    auto* sh = new QHBoxLayout(staleBanner_);
    sh->setContentsMargins(12, 8, 8, 8);
    auto* si = new QLabel(staleBanner_);
    si->setObjectName(u"staleIcon"_s);
    sh->addWidget(si);
    staleText_ = new QLabel(staleBanner_);
    staleText_->setObjectName(u"dashboardStaleText"_s);
    staleText_->setTextFormat(Qt::PlainText);
    staleText_->setWordWrap(true);
    sh->addWidget(staleText_, 1);
    staleRetry_ = new QPushButton(staleBanner_);
    staleRetry_->setObjectName(u"dashboardStaleRetry"_s);
    staleRetry_->setProperty("role", u"text"_s);
    staleRetry_->setCursor(Qt::PointingHandCursor);
    connect(staleRetry_, &QPushButton::clicked, state_, &AdvancedDashboardState::reload);
    sh->addWidget(staleRetry_);
    staleBanner_->hide();
    v->addWidget(staleBanner_);

    body_ = new QStackedWidget(column);
    loadingState_ = new QWidget(body_);
    loadingState_->setObjectName(u"advancedLoading"_s);
    loadingState_->setFixedHeight(280);
    auto* lv = new QVBoxLayout(loadingState_);
    lv->addWidget(new Spinner(loadingState_, 32), 0, Qt::AlignCenter);
    body_->addWidget(loadingState_);

    errorState_ = new QWidget(body_);
    errorState_->setObjectName(u"advancedError"_s);
    auto* ev = new QVBoxLayout(errorState_);
    ev->setContentsMargins(0, 40, 0, 40);
    ev->setSpacing(10);
    auto* cloud = new QLabel(errorState_);
    cloud->setObjectName(u"errorIcon"_s);
    cloud->setAlignment(Qt::AlignCenter);
    ev->addWidget(cloud);
    errorTitle_ = new QLabel(errorState_);
    errorTitle_->setAlignment(Qt::AlignCenter);
    errorTitle_->setWordWrap(true);
    errorTitle_->setFont(ShellStyle::font(errorState_, TypeSize::title, QFont::DemiBold));
    ev->addWidget(errorTitle_);
    errorText_ = new QLabel(errorState_);
    errorText_->setObjectName(u"advancedErrorText"_s);
    // The message comes from the state, so it is shown as it is: markup in it must not be read as
    // formatting.
    errorText_->setTextFormat(Qt::PlainText);
    errorText_->setWordWrap(true);
    errorText_->setAlignment(Qt::AlignCenter);
    ev->addWidget(errorText_);
    retry_ = new QPushButton(errorState_);
    retry_->setObjectName(u"advancedRetry"_s);
    retry_->setCursor(Qt::PointingHandCursor);
    retry_->setMinimumHeight(40);
    connect(retry_, &QPushButton::clicked, state_, &AdvancedDashboardState::reload);
    ev->addWidget(retry_, 0, Qt::AlignCenter);
    ev->addStretch(1);
    body_->addWidget(errorState_);

    sectionsHost_ = new QWidget(body_);
    sectionsHost_->setObjectName(u"advancedSections"_s);
    sectionsLayout_ = new QVBoxLayout(sectionsHost_);
    sectionsLayout_->setContentsMargins(0, 0, 0, 0);
    sectionsLayout_->setSpacing(26);
    // Placed over the sections as a plain child and not added to the layout, where it would take
    // up room of its own.
    dim_ = new DimCover(0.45, sectionsHost_);
    body_->addWidget(sectionsHost_);
    v->addWidget(body_);
    v->addStretch(1);
    // The scroll area takes ownership of the column, which was made without a parent. Its layout
    // has to be in place by now, or the column would not show.
    scroll->setWidget(column);

    // The teams' section: the approvals' panel, which keeps its own period and loads by itself.
    QList<QWidget*> teamParts;
    // A factory may return null, which is skipped. The widgets are made once and collected in one
    // holder, so that rebuild() can move them as a single widget. If there are none, no holder is
    // made.
    for (const PartFactory& make : Registry::instance().parts(QString(approvals_parts::kAreaMetrics)))
        if (QWidget* w = make(QVariant(), nullptr))
            teamParts.append(w);
    if (!teamParts.isEmpty()) {
        auto* holder = new QWidget;
        auto* hv = new QVBoxLayout(holder);
        hv->setContentsMargins(0, 0, 0, 0);
        for (QWidget* w : teamParts)
            hv->addWidget(w);
        teams_ = holder;
        teams_->setProperty("gapAbove", 0);
    }

    // Connected before the first load starts, so that no change it reports is missed.
    connect(state_, &AdvancedDashboardState::changed, this, &AdvancedDashboard::render);
    // Colours are fixed into pixmaps, icons and style sheets when these are made, so a new theme
    // needs both steps: retranslate() for the lasting widgets and rebuild() for the sections.
    // Without a theme provider the page keeps its first colours.
    if (ThemeProvider* theme = ThemeProvider::current())
        connect(theme, &ThemeProvider::changed, this, [this] {
            retranslate();
            rebuild();
        });
    // The lasting widgets have no texts or icons until this call, so it comes before the first
    // render().
    retranslate();
    render();
    if (loadNow)
        state_->reload();
}

// Asks whether the cover was hidden on purpose. isVisible() would also be false whenever the
// dashboard itself is not on screen, even in the middle of a load.
bool AdvancedDashboard::isDimmed() const { return !dim_->isHidden(); }

void AdvancedDashboard::keyPressEvent(QKeyEvent* event)
{
    // The modifiers must be exactly Ctrl, so Ctrl+Shift+R goes on to the base class, as other keys
    // do.
    if (event->key() == Qt::Key_F5 || (event->key() == Qt::Key_R && event->modifiers() == Qt::ControlModifier)) {
        state_->reload();
        return;
    }
    QWidget::keyPressEvent(event);
}

void AdvancedDashboard::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        retranslate();
        // The sections take their texts when they are built, so new texts mean new sections.
        // Before the first statistics arrive this does nothing.
        rebuild();
        render();  // the filter bar's line names the period in the new language too
    }
}

// Sets the texts of the widgets that live as long as the page, along with the colours and icons
// that depend on the theme. That is why a theme change calls it too. Whatever lies inside the
// sections is left to rebuild().
void AdvancedDashboard::retranslate()
{
    const ThemeTokens& t = ShellStyle::tokens();
    errorState_->findChild<QLabel*>(u"errorIcon"_s)->setPixmap(MaterialIcon::pixmap(u"cloud_off"_s, t.textMuted, 48, devicePixelRatioF()));
    errorTitle_->setText(orvo::tr(u"Could not load the dashboard."_s));
    retry_->setText(orvo::tr(u"Retry"_s));
    retry_->setIcon(MaterialIcon::icon(u"refresh"_s, t.buttonText, 18));
    // The tab's column takes the keys for scrolling when clicked: a screen reader names it by its tab.
    if (auto* column = findChild<QScrollArea*>(u"advancedScroll"_s)) column->setAccessibleName(orvo::tr(u"Advanced"_s));
    staleRetry_->setText(orvo::tr(u"Retry"_s));
    staleText_->setText(orvo::tr(u"Could not load the figures for these filters: the ones shown are for the earlier filters."_s));
    // The rule names the banner by its object name because a QLabel is a QFrame too: a plain
    // QFrame rule would draw a border around the icon and the text as well. The second colour
    // serves both the border and the text.
    staleBanner_->setStyleSheet(u"QFrame#dashboardStale{background:%1;border:1px solid %2;border-radius:10px;} QLabel{color:%2;}"_s.arg(
        ShellStyle::css(ShellStyle::withAlpha(t.amber, 0.12)), ShellStyle::css(t.dark ? t.amber : t.onSurface)));
    staleBanner_->findChild<QLabel*>(u"staleIcon"_s)->setPixmap(MaterialIcon::pixmap(u"history"_s, t.amber, 20, devicePixelRatioF()));
}

// Brings the page in line with the state and can be called at any time. Statistics at hand take
// precedence: a failed load replaces the page with the error only when there is nothing to show,
// and otherwise the sections stay.
void AdvancedDashboard::render()
{
    const AdvancedDashboardState& s = *state_;
    // The last argument is true only for a load over figures already shown, the same condition
    // that dims the sections below.
    filterBar_->setValues(s.period(), s.kind(), figures::legend(s.stats(), s.kind(), figuresLocale()), s.isLoading() && s.stats());
    staleBanner_->setVisible(s.isStale());
    if (!s.error().isEmpty() && !s.stats()) {
        // At most 300 characters of the message are shown, so a long reply cannot fill the page.
        errorText_->setText(s.error().left(300));
        body_->setCurrentWidget(errorState_);
    } else if (!s.stats()) {
        body_->setCurrentWidget(loadingState_);
    } else {
        // A change that leaves the revision alone, such as one that only affects the dimming,
        // keeps the sections that are there.
        if (builtRevision_ != s.revision())
            refresh();
        body_->setCurrentWidget(sectionsHost_);
    }
    // During a first load there are no sections to dim, and the spinner's page is shown instead.
    static_cast<DimCover*>(dim_)->setDimming(s.isLoading() && s.stats().has_value());
}

// Gathers the values the sections are built from, for refresh() to compare with those of the last
// build. If a section starts to read another value from the state, it belongs here too, or a reply
// that changes it alone would leave the old section standing.
AdvancedDashboard::Built AdvancedDashboard::inputs() const
{
    const AdvancedDashboardState& s = *state_;
    return {s.stats(), s.statsKind(), s.fit(), s.fitError(), s.tickets(), s.ticketsError()};
}

void AdvancedDashboard::refresh()
{
    // A load brings the statistics, then the assessment's and the support's figures, one reply
    // after the other: a reply that changes only the last two makes only their section again.
    const Built now = inputs();
    // Most sections read the statistics, so a change there, or in their kind, makes everything
    // again, as does a page without sections. If only the tickets differ, the charts stay and just
    // the support section is replaced.
    if (!sections_ || now.stats != built_.stats || now.kind != built_.kind) {
        rebuild();
        return;
    }
    builtRevision_ = state_->revision();
    // Painting is held back so that no half-replaced page shows. It must be switched on again on
    // each way out, which is why the early return stands before this line.
    setUpdatesEnabled(false);
    // replaceWidget() hands back the old layout item, which the caller has to delete, and it
    // leaves the old widget as a child of the sections, so that is deleted separately. The member
    // is taken by reference and then points to the new section, ready for the next replacement.
    const auto replace = [this](QWidget*& shown, QWidget* fresh) {
        delete sections_->layout()->replaceWidget(shown, fresh);
        delete shown;
        shown = fresh;
    };
    if (now.fit != built_.fit || now.fitError != built_.fitError)
        replace(fitSection_, buildFit(sections_));
    if (now.tickets != built_.tickets || now.ticketsError != built_.ticketsError)
        replace(supportSection_, buildSupport(sections_));
    built_ = now;
    setUpdatesEnabled(true);
}

void AdvancedDashboard::rebuild()
{
    // The build functions dereference the statistics. This check lets the theme and language
    // handlers call rebuild() before the first load is done.
    if (!state_->stats())
        return;
    // Both records are brought up to date together: the revision tells render() that the page is
    // current, and the inputs are what refresh() compares with next time.
    builtRevision_ = state_->revision();
    built_ = inputs();
    setUpdatesEnabled(false);
    // The teams' panel is a descendant of the old sections and would be deleted with them.
    // Detached first, it survives with the period chosen in it and is put into the new sections
    // below.
    if (teams_)
        teams_->setParent(nullptr);
    if (sections_) {
        sectionsLayout_->removeWidget(sections_);
        delete sections_;
    }
    sections_ = new QWidget(sectionsHost_);
    auto* v = new QVBoxLayout(sections_);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(26);
    v->addWidget(buildFigures(sections_));
    v->addWidget(buildCharts(sections_));
    v->addWidget(buildCostAndSpace(sections_));
    // This section and the support one are kept in members so that refresh() can exchange them in
    // place.
    fitSection_ = buildFit(sections_);
    v->addWidget(fitSection_);
    supportSection_ = buildSupport(sections_);
    v->addWidget(supportSection_);
    if (teams_)
        v->addWidget(section(orvo::tr(u"NPS and effort per team"_s), orvo::tr(u"Tech & Design, Marketing and Business, side by side."_s),
                             u"groups"_s, {teams_}, sections_, u"sectionTeams"_s));
    sectionsLayout_->addWidget(sections_);
    dim_->raise();  // the new sections lie under the cover
    setUpdatesEnabled(true);
}

QWidget* AdvancedDashboard::buildFigures(QWidget* parent)
{
    const QJsonObject& stats = *state_->stats();
    // Names the kind that belongs to the statistics, the same value refresh() compares, so a
    // change of it makes this line again.
    return section(orvo::tr(u"The period at a glance"_s), figures::legend(stats, state_->statsKind(), figuresLocale()), u"insights"_s,
                   {tilesGrid(figures::figureTiles(stats, figuresLocale()), 6, nullptr)}, parent, u"sectionFigures"_s);
}

QWidget* AdvancedDashboard::buildCharts(QWidget* parent)
{
    const QJsonObject& stats = *state_->stats();
    const QLocale loc = figuresLocale();
    const QString nothing = orvo::tr(u"Nothing in this range."_s);
    QList<QWidget*> cards;
    // The order of the calls is the order of the cards in the grid, and the list of numbers at the
    // end of this method counts on it.
    auto card = [&](const QString& name, const QString& title, const QString& subtitle, const QString& icon, QWidget* body,
                    QWidget* trailing = nullptr) {
        auto* c = new ChartCard(title, subtitle, icon, kChartHeight, body, trailing);
        c->setObjectName(name);
        cards.append(c);
    };
    const figures::Readable<XYChartData> trend = figures::trend(stats, loc);
    // The legend appears only beside a drawn chart. An empty or unreadable one gets no legend, as
    // there would be no colours to explain.
    const bool trendShown = trend && !trend->isEmpty();
    card(u"cardTrend"_s, orvo::tr(u"Over time"_s), orvo::tr(u"Requests and how many were approved."_s), u"show_chart"_s,
         chartOrEmpty(trend, nothing), trendShown ? new ColorLegend(figures::trendLegend()) : nullptr);
    const figures::Readable<DonutData> ring = figures::activityRing(stats);
    QWidget* ringBody;
    if (!ring) {
        ringBody = ChartEmpty::unreadable();
    } else if (ring->isEmpty()) {
        ringBody = new ChartEmpty(nothing);
    } else {
        ringBody = new QWidget;
        auto* h = new QHBoxLayout(ringBody);
        h->setContentsMargins(0, 0, 0, 0);
        // Ring and legend share the width three to four.
        h->addWidget(new DonutChartView(*ring, 20, 96, 0.5), 3);
        h->addWidget(new DonutLegend(*ring, DonutLegend::Style::counts), 4);
    }
    card(u"cardActivity"_s, orvo::tr(u"What happens at Orvo"_s), orvo::tr(u"Visits, events and room bookings."_s), u"donut_large"_s, ringBody);
    const figures::Readable<XYChartData> usage = figures::spaceUsage(stats, loc);
    const bool usageShown = usage && !usage->isEmpty();
    card(u"cardSpaceUsage"_s, orvo::tr(u"Space usage"_s), orvo::tr(u"Events and room bookings side by side."_s), u"bar_chart"_s,
         chartOrEmpty(usage, nothing), usageShown ? new ColorLegend(figures::spaceUsageLegend()) : nullptr);
    card(u"cardStates"_s, orvo::tr(u"Where requests stand"_s), orvo::tr(u"Approved only after every pole signs off."_s), u"checklist"_s,
         barsOrEmpty(figures::requestStates(stats), nothing));
    // The 6 passed here goes with the "Top 6" in the subtitle, so the two have to change together.
    card(u"cardVerticals"_s, orvo::tr(u"By vertical"_s), orvo::tr(u"Top 6 in this range."_s), u"category"_s,
         barsOrEmpty(figures::distribution(stats, u"verticalDistribution"_s, figures::verticalLabel, ChartColor::orange, 6), nothing));
    // A plain list without an unreadable case: no clients simply gives the empty card.
    const QList<RankRow> top = figures::topClients(stats);
    QWidget* topBody = nullptr;
    if (top.isEmpty()) {
        topBody = new ChartEmpty(nothing);
    } else {
        // The rows are made through this callback from their index. It holds its own copy of the
        // list, so it stays valid however late it is called, even after this method has returned.
        auto* ranking = new FadedScrollList(int(top.size()), [top](int i, QWidget* p) { return new RankRowView(top.at(i), p); });
        // The list takes the keys for scrolling when clicked: a screen reader names it by its card.
        ranking->scrollArea()->setAccessibleName(orvo::tr(u"Most frequent"_s));
        topBody = ranking;
    }
    card(u"cardTopClients"_s, orvo::tr(u"Most frequent"_s), orvo::tr(u"Who comes back. Top 10."_s), u"emoji_events"_s, topBody);
    card(u"cardDomains"_s, orvo::tr(u"Technology focus"_s), orvo::tr(u"What clients want to hit."_s), u"memory"_s,
         barsOrEmpty(figures::distribution(stats, u"techDomainDistribution"_s, figures::domainLabel, ChartColor::orange, 6), nothing));
    card(u"cardExperiences"_s, orvo::tr(u"Most requested"_s), orvo::tr(u"Experiences asked for."_s), u"star"_s,
         barsOrEmpty(figures::distribution(stats, u"demoSelectionDistribution"_s, figures::experienceLabel, ChartColor::blue, 6),
                     nothing));
    card(u"cardRelationship"_s, orvo::tr(u"Relationship stage"_s), orvo::tr(u"Distinct clients, by their latest visit."_s), u"handshake"_s,
         barsOrEmpty(figures::distribution(stats, u"clientsByRelationship"_s, dashboard_format::keyWords, ChartColor::blue, 6), nothing));
    // The keys of this distribution are shown as they are, so the label function returns its
    // argument. Up to 8 is passed here, where the other distributions pass 6.
    card(u"cardHours"_s, orvo::tr(u"Busiest hours"_s), orvo::tr(u"Start time chosen."_s), u"schedule"_s,
         barsOrEmpty(figures::distribution(stats, u"timeSlotDistribution"_s, [](const QString& k) { return k; }, ChartColor::blue, 8),
                     nothing));
    // The list has one number for each of the ten cards, in the order they were made: 2 for the
    // trend and the space usage, 1 for the rest. A card that is added or moved needs its number to
    // go with it.
    return section(orvo::tr(u"How the space is used"_s), orvo::tr(u"Engagements, events and room bookings on one axis."_s), u"space_dashboard"_s,
                   {new ResponsiveCardGrid({380, 16, 3, {2, 1, 2, 1, 1, 1, 1, 1, 1, 1}, false}, cards)}, parent, u"sectionCharts"_s);
}

QWidget* AdvancedDashboard::buildCostAndSpace(QWidget* parent)
{
    const QJsonObject& stats = *state_->stats();
    const QLocale loc = figuresLocale();
    const QString noBudget = orvo::tr(u"No budget in this range."_s);
    // The list is empty when there is no budget to show. The card then carries the same notice as
    // the average cost beside it.
    const QList<LabelValue> cycle = figures::budgetCycle(stats, loc);
    auto* costs = new ChartCard(orvo::tr(u"Average cost"_s), orvo::tr(u"Per format, rejected items excluded."_s), u"payments"_s, kChartHeight,
                                barsOrEmpty(figures::costPerFormat(stats, loc), noBudget));
    costs->setObjectName(u"cardCosts"_s);
    // The cast is needed because the two branches give different widget classes, and the
    // conditional operator finds no common type for them by itself.
    auto* budget = new ChartCard(orvo::tr(u"Budget cycle"_s), orvo::tr(u"From the first need to the proposal."_s), u"request_quote"_s, kChartHeight,
                                 cycle.isEmpty() ? static_cast<QWidget*>(new ChartEmpty(noBudget)) : new LabelValueView(cycle));
    budget->setObjectName(u"cardBudgetCycle"_s);
    auto* rooms = new ChartCard(orvo::tr(u"Room usage"_s), orvo::tr(u"Hours booked over open hours."_s), u"meeting_room"_s, kChartHeight,
                                barsOrEmpty(figures::roomUsage(stats), orvo::tr(u"No agenda published in this range."_s)));
    rooms->setObjectName(u"cardRooms"_s);
    return section(orvo::tr(u"Cost and space"_s), orvo::tr(u"What a format costs, and which room is saturated."_s), u"savings"_s,
                   {new ResponsiveCardGrid({380, 16, 3, {}, false}, {costs, budget, rooms})}, parent, u"sectionCosts"_s);
}

// The section has two sources. The upper part comes from the assessment's own reply and may fail
// or be empty, while the conversion card comes from the statistics. The conversion is therefore
// appended in all three cases, so a failed assessment does not hide it.
QWidget* AdvancedDashboard::buildFit(QWidget* parent)
{
    const QLocale loc = figuresLocale();
    // The error goes in only as a yes or no: its text is not shown here, and the notice has a
    // fixed wording.
    const figures::FitBlock block = figures::fitBlock(state_->fit(), !state_->fitError().isEmpty(), loc);
    QList<QWidget*> content;
    if (block.state == figures::BlockState::failed) {
        content.append(new NoticeCard(u"cloud_off"_s, orvo::tr(u"Could not load this section."_s), nullptr));
    } else if (block.state == figures::BlockState::empty) {
        content.append(new NoticeCard(u"sports_score"_s, orvo::tr(u"No assessment data for this range yet."_s), nullptr));
    } else {
        content.append(tilesGrid(block.tiles, 4, nullptr));
        auto* dims = new ChartCard(orvo::tr(u"Where clients fall short"_s), orvo::tr(u"Average per dimension, 1 to 5."_s), u"radar"_s, kChartHeight,
                                   new BarRowsView(block.dimensions));
        dims->setObjectName(u"cardDimensions"_s);
        auto* verdicts = new ChartCard(orvo::tr(u"Verdicts"_s), orvo::tr(u"How the assessed clients landed."_s), u"flag"_s, kChartHeight,
                                       barsOrEmpty(block.verdicts, QString()));
        verdicts->setObjectName(u"cardVerdicts"_s);
        // One number per card here too: 2 for the dimensions, 1 for the verdicts.
        content.append(new ResponsiveCardGrid({380, 16, 3, {2, 1}, false}, {dims, verdicts}));
    }
    const QList<LabelValue> conversion = figures::fitConversion(*state_->stats(), loc);
    QWidget* conv;
    if (conversion.isEmpty()) {
        conv = new NoticeCard(u"route"_s, orvo::tr(u"No assessment data for this range yet."_s), nullptr);
    } else {
        conv = new ChartCard(orvo::tr(u"Did the assessment hold up?"_s), orvo::tr(u"Assessed, then booked, then approved."_s), u"route"_s, 140,
                             new LabelValueView(conversion));
    }
    // The notice and the card get the same name and gap, so whoever looks the widget up finds it
    // in either case.
    conv->setObjectName(u"fitConversion"_s);
    conv->setProperty("gapAbove", 14);
    content.append(conv);
    return section(orvo::tr(u"Orvo Fit Assessment"_s), orvo::tr(u"How ready the clients being assessed are."_s), u"sports_score"_s, content, parent,
                   u"sectionFit"_s);
}

// Works from the tickets' reply alone. One notice replaces the tiles and both cards when it failed
// or holds no tickets, while the section's title stays. A list that is empty on its own gets its
// text inside its card, through barsOrEmpty().
QWidget* AdvancedDashboard::buildSupport(QWidget* parent)
{
    const figures::SupportBlock block = figures::supportBlock(state_->tickets(), !state_->ticketsError().isEmpty(), figuresLocale());
    QList<QWidget*> content;
    if (block.state == figures::BlockState::failed) {
        content.append(new NoticeCard(u"cloud_off"_s, orvo::tr(u"Could not load this section."_s), nullptr));
    } else if (block.state == figures::BlockState::empty) {
        content.append(new NoticeCard(u"support_agent"_s, orvo::tr(u"No tickets in this range."_s), nullptr));
    } else {
        const QString nothing = orvo::tr(u"Nothing in this range."_s);
        content.append(tilesGrid(block.tiles, 4, nullptr));
        auto* categories = new ChartCard(orvo::tr(u"What people report"_s), orvo::tr(u"Tickets by category."_s), u"label"_s, kChartHeight,
                                         barsOrEmpty(block.categories, nothing));
        categories->setObjectName(u"cardCategories"_s);
        auto* priorities = new ChartCard(orvo::tr(u"How urgent it is"_s), orvo::tr(u"Tickets by priority."_s), u"priority_high"_s, kChartHeight,
                                         barsOrEmpty(block.priorities, nothing));
        priorities->setObjectName(u"cardPriorities"_s);
        content.append(new ResponsiveCardGrid({380, 16, 2, {}, false}, {categories, priorities}));
    }
    return section(orvo::tr(u"Support"_s), orvo::tr(u"The queue, and how fast it moves."_s), u"support_agent"_s, content, parent, u"sectionSupport"_s);
}

}  // namespace orvo
