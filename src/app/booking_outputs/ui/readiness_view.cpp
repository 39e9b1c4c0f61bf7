/*
 * Shows how far the approving areas have got with a booking, one row per area, under chips for the
 * requested experiences. A load fetches the areas' entries, stores them and calls the render step,
 * which rebuilds the rows from the stored entries and the current user's rights. A tap on a row
 * the user may act for opens the sign-off panels registered for it, or a page address when there
 * are none. The panel receives this view as its receiver and can ask it to load again. The chips
 * view measures and paints with one shared layout function, so its height always fits what it
 * draws.
 */
#include "booking_outputs/ui/readiness_view.h"

#include "ui/text_fit.h"

#include "booking_outputs/booking_outputs_api.h"
#include "booking_outputs/booking_outputs_parts.h"
#include "core/api_service.h"
#include "core/fire_and_forget.h"
#include "core/l10n/l10n.h"
#include "session/app_context.h"
#include "session/auth_provider.h"
#include "shell/navigation_service.h"
#include "shell/registry.h"
#include "ui/material_icon.h"
#include "ui/spinner.h"
#include "ui/style.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QUrl>
#include <QVBoxLayout>
#include <QVariantMap>

namespace orvo {

using namespace Qt::StringLiterals;

namespace {

// The green of a ready area and the orange of one waiting for the requester.
QColor readyGreen() { return ShellStyle::tokens().selected; }
QColor waitingOrange() { return ShellStyle::tokens().accent; }

// No auth provider and nobody signed in look the same to callers: no user.
std::optional<User> readinessUser()
{
    AuthProvider* auth = AppContext::auth();
    return auth ? auth->user() : std::nullopt;
}

// One area's row: its icon, label and status line, and at the end a chevron (may act) or a
// "Pending" pill.
class ReadinessAreaRow : public QWidget {
public:
    // The standing picks the fill, border, glyph and status colour, while the right to act picks
    // the cursor and the row's end. The two are independent: a ready row can still be opened by
    // someone who may act.
    ReadinessAreaRow(ReadinessArea area, const QJsonObject& entry, bool mayAct, std::function<void()> onTap, QWidget* parent)
        : QWidget(parent), onTap_(std::move(onTap)), mayAct_(mayAct)
    {
        const ReadinessAreaInfo& info = Readiness::info(area);
        setObjectName(u"readinessRow_"_s + info.wireName);
        // Lets a plain widget paint the background and border that its style sheet gives it.
        setAttribute(Qt::WA_StyledBackground);
        if (mayAct) setCursor(Qt::PointingHandCursor);
        const ThemeTokens& t = ShellStyle::tokens();
        const AreaStanding standing = Readiness::standing(entry);
        const bool dark = ShellStyle::isDark();
        QColor fill = Qt::transparent;
        QColor border = t.outline;
        if (standing == AreaStanding::ready) {
            // The tint is stronger on the dark theme, 12% against 7%.
            fill = ShellStyle::withAlpha(readyGreen(), dark ? 0.12 : 0.07);
            border = ShellStyle::withAlpha(readyGreen(), 0.55);
        } else if (standing == AreaStanding::changesRequested) {
            fill = ShellStyle::withAlpha(waitingOrange(), dark ? 0.12 : 0.07);
            border = ShellStyle::withAlpha(waitingOrange(), 0.55);
        }
        // The selector names this one object, so the labels inside do not get the border and fill
        // too.
        setStyleSheet(u"QWidget#%1 { background: %2; border: 1px solid %3; border-radius: 12px; }"_s.arg(
            objectName(), ShellStyle::css(fill), ShellStyle::css(border)));
        auto* row = new QHBoxLayout(this);
        row->setContentsMargins(12, 10, 12, 10);
        row->setSpacing(12);
        auto* icon = new QLabel(this);
        const QString glyph = standing == AreaStanding::ready              ? u"check_circle"_s
                              : standing == AreaStanding::changesRequested ? u"hourglass_top"_s
                                                                           : info.icon;
        const QColor glyphColour = standing == AreaStanding::ready              ? readyGreen()
                                   : standing == AreaStanding::changesRequested ? waitingOrange()
                                                                                : t.textMuted;
        icon->setPixmap(MaterialIcon::pixmap(glyph, glyphColour, 22, devicePixelRatioF()));
        row->addWidget(icon);
        auto* texts = new QVBoxLayout;
        texts->setSpacing(2);
        auto* label = new QLabel(orvo::tr(info.label), this);
        label->setFont(ShellStyle::font(this, TypeSize::body, QFont::DemiBold));
        auto* status = new QLabel(Readiness::statusLine(entry, area), this);
        status->setObjectName(u"readinessStatus"_s);
        // The status line is built from the loaded entry, so anything in it that looks like markup
        // is shown as text.
        status->setTextFormat(Qt::PlainText);
        status->setWordWrap(true);
        if (standing == AreaStanding::changesRequested)
            status->setStyleSheet(u"color: %1; font-weight: 700;"_s.arg(ShellStyle::css(waitingOrange())));
        else
            status->setStyleSheet(u"color: %1;"_s.arg(ShellStyle::css(t.textMuted)));
        texts->addWidget(label);
        texts->addWidget(status);
        row->addLayout(texts, 1);
        // Three endings: a chevron for whoever may act, a pill for others while the area is not
        // ready, and nothing for others once it is, as the check mark already says so.
        if (mayAct) {
            auto* chevron = new QLabel(this);
            chevron->setObjectName(u"readinessChevron"_s);
            chevron->setPixmap(MaterialIcon::pixmap(u"chevron_right"_s, t.textMuted, 20, devicePixelRatioF()));
            row->addWidget(chevron);
        } else if (standing != AreaStanding::ready) {
            auto* pill = new QLabel(orvo::tr(u"Pending"_s), this);
            pill->setObjectName(u"readinessPending"_s);
            pill->setStyleSheet(u"QLabel { color: %1; background: %2; border-radius: 9px; padding: 2px 8px; }"_s.arg(
                ShellStyle::css(t.textMuted), ShellStyle::css(t.raised)));
            row->addWidget(pill);
        }
    }

protected:
    // Without accepting the press, it would pass to the parent and the release would not come to
    // this row.
    void mousePressEvent(QMouseEvent* event) override { event->accept(); }
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        // Acts on release inside the row, so a press can be called off by dragging away.
        if (mayAct_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) onTap_();
    }

private:
    std::function<void()> onTap_;
    bool mayAct_;
};

}  // namespace

ReadinessView::ReadinessView(QString bookingId, QStringList experiences, QString title, QWidget* parent)
    : QWidget(parent), bookingId_(std::move(bookingId)), experiences_(std::move(experiences)), title_(std::move(title)),
      heading_(new QLabel(this)), verified_(new QLabel(this)), experiencesCaption_(new QLabel(this)),
      chips_(new ExperienceChipsView(this)), spinner_(new Spinner(this, 16, 2.0)), rows_(new QWidget(this)),
      rowsLayout_(new QVBoxLayout(rows_))
{
    setObjectName(u"readinessView"_s);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(10);
    auto* head = new QHBoxLayout;
    heading_->setObjectName(u"readinessHeading"_s);
    heading_->setFont(ShellStyle::font(this, TypeSize::bodyLarge, QFont::Bold));
    verified_->setObjectName(u"readinessVerified"_s);
    verified_->setPixmap(MaterialIcon::pixmap(u"verified"_s, readyGreen(), 20, devicePixelRatioF()));
    verified_->hide();
    head->addWidget(heading_);
    head->addWidget(verified_);
    head->addStretch();
    column->addLayout(head);
    experiencesCaption_->setObjectName(u"readinessExperiencesCaption"_s);
    QFont captionFont = experiencesCaption_->font();
    captionFont.setWeight(QFont::Bold);
    experiencesCaption_->setFont(captionFont);
    experiencesCaption_->setStyleSheet(u"color: %1;"_s.arg(ShellStyle::css(ShellStyle::tokens().textMuted)));
    column->addWidget(experiencesCaption_);
    chips_->setChips(Readiness::experienceChips(experiences_));
    column->addWidget(chips_);
    column->addWidget(spinner_, 0, Qt::AlignLeft);
    rowsLayout_->setContentsMargins(0, 0, 0, 0);
    rowsLayout_->setSpacing(8);
    column->addWidget(rows_);
    column->addStretch();
    // A user without the right gets a view of zero height, and the constructor ends before any
    // request is sent. Loading is cleared too, so nobody waits for a load that was not started.
    if (!Readiness::visibleTo(readinessUser())) {
        shownToUser_ = false;
        loading_ = false;
        for (QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) child->hide();
        setFixedHeight(0);
        return;
    }
    // Drawn once before the reply, with loading still true: heading, chips and spinner appear
    // straight away, the rows later.
    render();
    fireAndForget(load(), u"ReadinessView"_s);
}

// Does not set loading again, so the present rows stay in place, without a spinner, until the new
// ones arrive. It is invokable so that a panel can call it by name.
void ReadinessView::reload() { fireAndForget(load(), u"ReadinessView"_s); }

QCoro::Task<void> ReadinessView::load()
{
    // The view may be destroyed during the request, so this is checked before any member is
    // touched after the wait.
    QPointer<ReadinessView> self(this);
    std::optional<QJsonArray> reply;
    try {
        reply = co_await booking_outputs_api::getAreaApprovals(ApiService::instance(), bookingId_);
    } catch (...) {
        // A failed load is silent: the rows keep what the last load gave.
    }
    if (!self) co_return;
    // After a failure the reply is empty and the old entries stay; if the first load fails, there
    // are simply none. The spinner still goes and loaded() is still emitted, so that signal does
    // not mean success.
    if (reply) entries_ = *reply;
    loading_ = false;
    render();
    emit loaded();
}

void ReadinessView::render()
{
    heading_->setText(orvo::tr(u"Readiness"_s));
    ShellStyle::setCaption(experiencesCaption_, orvo::tr(u"Requested experiences"_s), 1);
    const bool hasExperiences = !experiences_.isEmpty();
    experiencesCaption_->setVisible(hasExperiences);
    chips_->setVisible(hasExperiences);
    chips_->setChips(Readiness::experienceChips(experiences_));
    spinner_->setVisible(loading_);
    // Waits for the load, so the mark is not judged on entries that have not arrived.
    verified_->setVisible(!loading_ && Readiness::allReady(entries_));
    // The layout gives up the item but does not delete its widget, so both are released here. The
    // widget goes through deleteLater, which keeps a row alive if its own tap is still being
    // handled.
    while (QLayoutItem* item = rowsLayout_->takeAt(0)) {
        if (item->widget()) item->widget()->deleteLater();
        delete item;
    }
    // Until the first load ends, the spinner stands in for the rows.
    if (loading_) return;
    const std::optional<User> user = readinessUser();
    for (const ReadinessArea area : Readiness::areasShown(entries_)) {
        const bool mayAct = Readiness::mayAct(user, area);
        // The row's callback holds this view's plain pointer, which holds good because the row is
        // a descendant of the view and goes with it.
        rowsLayout_->addWidget(
            new ReadinessAreaRow(area, Readiness::entryFor(entries_, area), mayAct, [this, area] { openArea(area); }, rows_));
    }
}

void ReadinessView::openArea(ReadinessArea area)
{
    // Asked again at the tap, since the user or their rights may have changed after the row was
    // built.
    if (!Readiness::mayAct(readinessUser(), area)) return;
    const QString wire = Readiness::info(area).wireName;
    emit areaOpened(wire);
    // What a sign-off panel gets to work with; the receiver is this view, whose reload() the panel
    // can call after a change.
    const QVariantMap context{{u"area"_s, wire},
                              {u"bookingId"_s, bookingId_},
                              {u"title"_s, title_},
                              {u"receiver"_s, QVariant::fromValue<QObject*>(this)}};
    const QList<PartFactory> panels = Registry::instance().parts(QString(booking_outputs_parts::kAreaSignOff));
    // The id is percent-encoded so that it can't break the query: "a&b" becomes "a%26b". Both
    // values go into one arg() call, which fills the markers in a single pass, so the percent
    // signs of the encoded id are not taken for markers.
    if (panels.isEmpty()) {
        // The area queue opens an area's panel by its address too.
        NavigationService::instance().push(u"/app/my-area?bookingId=%1&area=%2"_s.arg(
            QString::fromUtf8(QUrl::toPercentEncoding(bookingId_)), wire));
        return;
    }
    for (const PartFactory& factory : panels) {
        // A factory may return null, for instance when it has put up its own window, and is then
        // passed over.
        if (QWidget* shown = factory(context, this)) shown->show();
    }
}

void ReadinessView::changeEvent(QEvent* event)
{
    // While loading, a language change needs no redraw here, because the render at the end of the
    // load sets the texts anew.
    if (event->type() == QEvent::LanguageChange && !loading_) render();
    QWidget::changeEvent(event);
}

ExperienceChipsView::ExperienceChipsView(QWidget* parent) : QWidget(parent)
{
    setObjectName(u"readinessChips"_s);
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    // Makes a parent layout ask heightForWidth(), so that the view grows when the chips wrap.
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

void ExperienceChipsView::setChips(QList<ExperienceChip> chips)
{
    chips_ = std::move(chips);
    // New chips may need another height, so the parent layout has to ask again; the repaint is
    // requested separately for when the size stays the same.
    updateGeometry();
    update();
}

// Places the chips from left to right and starts a new line when one does not fit. With width 200
// and labels 60, 30 and 50 wide, the chips are 104, 74 and 94 wide: the first two sit at x 0 and
// 110, and the third would end at 284, so it goes to x 0, y 34.
QList<QRectF> ExperienceChipsView::layoutChips(double width) const
{
    const QFontMetricsF metrics(font());
    QList<QRectF> boxes;
    double x = 0;
    double y = 0;
    const double height = 28;
    for (const ExperienceChip& chip : chips_) {
        // The sum is left margin, icon, gap, label and right margin. A chip is never wider than
        // the view; its label is shortened when painted.
        const double w = std::min(width, 10 + 16 + 6 + TextFit::width(metrics, chip.label) + 12);
        // The test for x above 0 keeps a chip as wide as the view from leaving an empty line
        // before it.
        if (x > 0 && x + w > width) {
            x = 0;
            y += height + 6;
        }
        boxes.append(QRectF(x, y, w, height));
        x += w + 6;
    }
    return boxes;
}

int ExperienceChipsView::heightForWidth(int width) const
{
    const QList<QRectF> boxes = layoutChips(width);
    // The last chip is on the lowest line, so its bottom is the height. In the example above that
    // is 34 + 28 = 62, and the added pixel gives 63. No chips means no height.
    return boxes.isEmpty() ? 0 : int(boxes.last().bottom()) + 1;
}

QSize ExperienceChipsView::sizeHint() const { return {320, heightForWidth(320)}; }

void ExperienceChipsView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const ThemeTokens& t = ShellStyle::tokens();
    // The same function as in heightForWidth(), so the painted lines match the height asked for.
    const QList<QRectF> boxes = layoutChips(width());
    for (int i = 0; i < boxes.size(); ++i) {
        const QRectF box = boxes.at(i);
        QPainterPath pill;
        pill.addRoundedRect(box, box.height() / 2, box.height() / 2);
        painter.fillPath(pill, t.raised);
        MaterialIcon::paint(painter, QRectF(box.x() + 10, box.center().y() - 8, 16, 16), chips_.at(i).icon, t.textMuted);
        painter.setPen(t.onSurface);
        painter.setFont(font());
        // The text starts after margin, icon and gap: 10 + 16 + 6 = 32. Taking off 38 rather than
        // the full 44 leaves six spare pixels, so a label 60 wide in a chip of 104 gets 66 and
        // rounding to whole pixels does not shorten it.
        const QRectF text(box.x() + 32, box.y(), box.width() - 38, box.height());
        TextFit::draw(painter, text, Qt::AlignVCenter | Qt::AlignLeft,
                         TextFit::elided(QFontMetrics(font()), chips_.at(i).label, int(text.width())));
    }
}

}  // namespace orvo
