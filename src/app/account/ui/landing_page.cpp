/*
 * Shows the public landing page: a header, a grid of platform cards and a footer, scrolling over
 * an animated background. The cards come from the fixed list in platformCards(); a click passes
 * the card's index to activateCard(), which either navigates or sends a URL through
 * isAllowedDownload() to the system's opener. The constructor fills the texts, builds the grid and
 * then starts loadVersionInfo(), whose late answer reaches the footer through refreshFooter().
 * Crossing the mobile breakpoint or changing the language rebuilds the grid, because a card
 * settles its layout and texts when it is made.
 */
#include "account/ui/landing_page.h"

#include "core/error_message.h"
#include "session/app_context.h"
#include "core/api_config.h"
#include "core/http_client_factory.h"
#include "core/l10n/l10n.h"
#include "orvo/build_settings.h"
#include "platform/open_url.h"
#include "platform/plugin_registry.h"
#include "session/auth_provider.h"
#include "core/fire_and_forget.h"
#include "account/ui/animated_background.h"
#include "ui/brand_mark.h"
#include "shell/navigation_service.h"
#include "account/ui/landing_header.h"
#include "ui/material_icon.h"
#include "ui/responsive_helper.h"
#include "ui/scroll_reveal.h"
#include "ui/style.h"
#include "ui/text_fit.h"
#include "ui/toast_notification.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QJsonDocument>
#include <QLabel>
#include <QMouseEvent>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>
#include <QScrollArea>
#include <QVBoxLayout>
#include <QCoro/QCoroNetworkReply>

namespace orvo {

namespace {

constexpr int kRevealMs = 800;
constexpr int kGridMaxWidth = 1000;

// The landing page is dark in either theme.
const ThemeTokens& look() { return ThemeProvider::darkTheme(); }

// "Soon" badges: small, bold, in the accent.
QString soonStyle()
{
    return QStringLiteral("color: %1; %2 font-weight: 700;")
        .arg(ShellStyle::css(look().accent), ShellStyle::cssFontSize(TypeSize::caption));
}

// One platform card; a click on an available card runs its action.
class CardWidget : public QWidget {
public:
    CardWidget(const LandingScreen::PlatformCard& card, bool mobile, std::function<void()> onClick, QWidget* parent)
        : QWidget(parent), onClick_(std::move(onClick)), available_(card.available)
    {
        setObjectName(QStringLiteral("platformCard"));
        setAttribute(Qt::WA_StyledBackground);
        setCursor(card.available ? Qt::PointingHandCursor : Qt::ForbiddenCursor);
        const ThemeTokens& t = look();
        using ShellStyle::css;
        using ShellStyle::withAlpha;
        // The selectors go by object name, so the border and the rounded corners stay on the card
        // and are not repeated on its labels. An unavailable card gets a fainter fill, 0.016
        // against 0.04, and faint text.
        setStyleSheet(QStringLiteral("QWidget#platformCard { background: %1; border: 1px solid %2;"
                                     " border-radius: 16px; } QWidget#platformCard QLabel { background: transparent; color: %3; }")
                          .arg(css(withAlpha(t.onSurface, card.available ? 0.04 : 0.016)), css(withAlpha(t.onSurface, 0.12)),
                               css(card.available ? t.onSurface : t.textFaint)));
        // macOS and iOS are used as they stand; every other title goes through tr().
        const bool translatedTitle = card.title != QLatin1String("macOS") && card.title != QLatin1String("iOS");
        const QString title = translatedTitle ? orvo::tr(card.title) : card.title;
        const QColor iconColor = card.available ? t.onSurface : t.textFaint;
        auto* icon = new QLabel(this);
        icon->setPixmap(MaterialIcon::pixmap(card.icon, iconColor, mobile ? 28 : 36, devicePixelRatioF()));
        auto* titleLabel = new QLabel(title, this);
        titleLabel->setFont(ShellStyle::font(this, TypeSize::title, QFont::Bold));
        auto* description = new QLabel(orvo::tr(card.description), this);
        description->setWordWrap(!mobile);
        description->setStyleSheet(QStringLiteral("color: %1;").arg(css(t.textMuted)));
        auto* meta = new QLabel(this);
        meta->setTextFormat(Qt::PlainText);
        // Only "Available Now" is a phrase to translate; values such as "Android 8.0+" are shown
        // unchanged.
        const QString requirement = card.requirement == QLatin1String("Available Now") ? orvo::tr(card.requirement) : card.requirement;
        meta->setText(QStringLiteral("⤓ %1   ⓘ %2").arg(card.size, requirement));
        meta->setStyleSheet(QStringLiteral("color: %1; %2").arg(css(t.textFaint), ShellStyle::cssFontSize(TypeSize::caption)));
        if (mobile) {
            auto* row = new QHBoxLayout(this);
            row->setContentsMargins(16, 12, 16, 12);
            row->setSpacing(14);
            row->addWidget(icon);
            auto* texts = new QVBoxLayout;
            auto* titleRow = new QHBoxLayout;
            titleRow->addWidget(titleLabel);
            if (!card.available) {
                auto* soon = new QLabel(QStringLiteral("SOON"), this);
                soon->setObjectName(QStringLiteral("soonBadge"));
                soon->setStyleSheet(soonStyle());
                titleRow->addWidget(soon);
            }
            titleRow->addStretch(1);
            texts->addLayout(titleRow);
            description->setText(TextFit::elided(QFontMetrics(description->font()), description->text(), 220));
            texts->addWidget(description);
            texts->addWidget(meta);
            row->addLayout(texts, 1);
        } else {
            auto* column = new QVBoxLayout(this);
            column->setContentsMargins(20, 20, 20, 20);
            column->setSpacing(8);
            column->addWidget(icon);
            column->addWidget(titleLabel);
            // Room for two wrapped lines and 2 px to spare: with a line spacing of 15 that is 32
            // px. A longer description is clipped, so it cannot push the lines below it down.
            description->setMaximumHeight(QFontMetrics(description->font()).lineSpacing() * 2 + 2);
            column->addWidget(description);
            column->addStretch(1);
            column->addWidget(meta);
            if (!card.available) {
                auto* soon = new QLabel(orvo::tr(QStringLiteral("COMING SOON")), this);
                soon->setObjectName(QStringLiteral("comingSoonBadge"));
                soon->setStyleSheet(soonStyle());
                column->addWidget(soon);
            }
        }
    }

protected:
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        // A release outside the card does nothing, so a press can be taken back by dragging away.
        // onClick_ is tested because calling an empty std::function throws.
        if (available_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) && onClick_)
            onClick_();
    }

private:
    std::function<void()> onClick_;
    bool available_;
};

QNetworkAccessManager& plainClient()
{
    // Created on first use and then shared by later calls. It does not belong to any one screen,
    // so a request can outlast the screen that began it.
    static QNetworkAccessManager* client = HttpClientFactory::plainClient(nullptr);
    return *client;
}

}  // namespace

// The position in this list is a card's identity: rebuildGrid() gives a card its index and
// activateCard() looks the same index up in a fresh copy. An entry's last value is either the
// "/login" route or a path that is appended to the backend's base URL; unavailable entries leave
// it empty, since activateCard() stops before reading it.
QList<LandingScreen::PlatformCard> LandingScreen::platformCards()
{
    auto s = [](const char* t) { return QString::fromUtf8(t); };
    return {
        {s("Web Application"), s("public"), s("Access instantly from any browser"), s("12.5 MB"), s("Available Now"), true, s("/login")},
        {s("Android"), s("android"), s("Download APK directly"), s("97 MB"), s("Android 8.0+"), true, s("/uploads/orvo-desk-latest.apk")},
        {s("Windows"), s("desktop_windows"), s("Download installer (.exe)"), s("17 MB"), s("Windows 10+"), true,
         s("/uploads/orvo-desk-windows-latest.exe")},
        {s("Linux"), s("computer"), s("Download tar.gz"), s("28 MB"), s("Ubuntu 20.04+"), true,
         s("/uploads/orvo-desk-linux-latest.tar.gz")},
        {s("macOS"), s("laptop_mac"), s("Coming soon"), s("TBA"), s("macOS 12+"), false, QString()},
        {s("iOS"), s("apple"), s("Coming soon"), s("TBA"), s("iOS 14+"), false, QString()},
    };
}

// The scheme is tested before the origin, so a plain http address is refused even on the backend's
// own host. What passes must then match the backend or the web origin from the build settings.
bool LandingScreen::isAllowedDownload(const QUrl& url)
{
    if (!url.isValid() || url.scheme() != QLatin1String("https")) return false;
    return ApiConfig::isBackendUrl(url) || sameOrigin(url, QUrl(QString::fromUtf8(build::kWebOrigin)));
}

LandingScreen::LandingScreen(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("landingScreen"));
    // Created before the scroll area, so it lies beneath it in the stacking order; the transparent
    // style on the scroll area lets it show through.
    background_ = new AnimatedBackground(this);
    auto* scroll = new QScrollArea(this);
    ShellStyle::noTabStop(scroll);  // its controls are the stops of Tab
    scroll_ = scroll;
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setStyleSheet(QStringLiteral("QScrollArea, QScrollArea > QWidget > QWidget { background: transparent; }"));
    // Made without a parent: setWidget() takes ownership further down, once the content has its
    // layout.
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    AuthProvider* auth = AppContext::auth();
    // Without an auth provider the visitor counts as signed out. The header gets the answer once
    // and is not told of later changes.
    header_ = new LandingHeader(auth && auth->isSignedIn(), content);
    column->addWidget(header_);
    // The two promotional sections and the globe: placeholders that show nothing.
    for (const char* name : {"section_0", "section_1", "globeSection"}) {
        auto* placeholder = new QWidget(content);
        placeholder->setObjectName(QString::fromLatin1(name));
        placeholder->setFixedHeight(0);
        column->addWidget(placeholder);
    }
    auto* downloads = new QWidget(content);
    auto* dl = new QVBoxLayout(downloads);
    dl->setContentsMargins(24, 72, 24, 72);
    dl->setSpacing(16);
    heading_ = new QLabel(downloads);
    heading_->setAlignment(Qt::AlignCenter);
    heading_->setWordWrap(true);
    heading_->setFont(ShellStyle::displayFont(this, TypeSize::display, QFont::Bold));
    heading_->setStyleSheet(QStringLiteral("color: %1;").arg(ShellStyle::css(look().onSurface)));
    dl->addWidget(new ScrollReveal(heading_, kRevealMs, 0, downloads));
    subheading_ = new QLabel(downloads);
    subheading_->setAlignment(Qt::AlignCenter);
    subheading_->setWordWrap(true);
    subheading_->setStyleSheet(
        QStringLiteral("color: %1; %2").arg(ShellStyle::css(look().textMuted), ShellStyle::cssFontSize(TypeSize::bodyLarge)));
    dl->addWidget(new ScrollReveal(subheading_, kRevealMs, 200, downloads));
    gridHolder_ = new QWidget(downloads);
    gridHolder_->setMaximumWidth(kGridMaxWidth);
    grid_ = new QGridLayout(gridHolder_);
    grid_->setSpacing(16);
    grid_->setContentsMargins(0, 24, 0, 0);
    auto* reveal = new ScrollReveal(gridHolder_, kRevealMs, 400, downloads);
    reveal->setObjectName(QStringLiteral("downloadGridReveal"));
    reveal->setMaximumWidth(kGridMaxWidth);
    dl->addWidget(reveal, 0, Qt::AlignHCenter);
    column->addWidget(downloads);
    column->addStretch(1);

    auto* footer = new QWidget(content);
    footer->setObjectName(QStringLiteral("landingFooter"));
    footer->setStyleSheet(
        QStringLiteral("QWidget#landingFooter { border-top: 1px solid %1; }").arg(ShellStyle::css(look().highlightTint)));
    auto* fl = new QHBoxLayout(footer);
    fl->setContentsMargins(24, 20, 24, 20);
    fl->addWidget(new BrandMark(true, 24, footer));
    chip_ = new QLabel(footer);
    chip_->setObjectName(QStringLiteral("versionChip"));
    chip_->setStyleSheet(QStringLiteral("color: %1; background: %2; border-radius: 10px; padding: 2px 8px; %3")
                             .arg(ShellStyle::css(look().textMuted), ShellStyle::css(look().hoverTint),
                                  ShellStyle::cssFontSize(TypeSize::caption)));
    fl->addWidget(chip_);
    fl->addStretch(1);
    auto* notes = new QVBoxLayout;
    notice_ = new QLabel(footer);
    const QString faint =
        QStringLiteral("color: %1; %2").arg(ShellStyle::css(look().textFaint), ShellStyle::cssFontSize(TypeSize::label));
    notice_->setStyleSheet(faint);
    notes->addWidget(notice_);
    internal_ = new QLabel(footer);
    internal_->setStyleSheet(faint);
    notes->addWidget(internal_);
    fl->addLayout(notes);
    column->addWidget(footer);
    scroll->setWidget(content);

    // A null event stands for the first filling of the texts. It skips the grid, which the next
    // call builds, and it needs the heading and footer labels to exist already.
    changeEvent(nullptr);
    rebuildGrid();
    fireAndForget(loadVersionInfo(), QStringLiteral("[Landing] version"));
}

// An empty result means there is nothing to show, and refreshFooter() hides the chip for it. That
// covers the time before the answer, a failed request, and a version that is missing, empty or not
// a string. A version of "2.4.1" starts the chip as "v2.4.1".
QString LandingScreen::versionChipText() const
{
    if (versionLoading_ || !version_) return QString();
    const QJsonValue version = version_->value(QStringLiteral("version"));
    if (!version.isString() || version.toString().isEmpty()) return QString();
    QString chip = QStringLiteral("v") + version.toString();
    const QJsonValue environment = version_->value(QStringLiteral(".trenvironment"));
    if (environment.isString() && !environment.toString().isEmpty()) chip += QStringLiteral(" • ") + environment.toString();
    return chip;
}

void LandingScreen::refreshFooter()
{
    const QString chip = versionChipText();
    chip_->setText(chip);
    chip_->setVisible(!chip.isEmpty());
    internal_->setVisible(ResponsiveHelper::isMobile(this));
}

void LandingScreen::rebuildGrid()
{
    // Remembered so that resizeEvent() can tell when the width has crossed the breakpoint.
    mobileGrid_ = ResponsiveHelper::isMobile(this);
    // takeAt() hands the item to the caller, who has to delete it; the card inside belongs to
    // gridHolder_ and goes separately. deleteLater() puts that off until control is back in the
    // event loop, so a card is not destroyed while one of its own handlers is running.
    while (QLayoutItem* item = grid_->takeAt(0)) {
        if (item->widget()) item->widget()->deleteLater();
        delete item;
    }
    const QList<PlatformCard> cards = platformCards();
    const int columns = mobileGrid_ ? 1 : 3;
    for (int i = 0; i < cards.size(); ++i) {
        auto* card = new CardWidget(cards[i], mobileGrid_, [this, i] { activateCard(i); }, gridHolder_);
        card->setProperty("index", i);
        if (!mobileGrid_) card->setMinimumHeight(200);
        // Row and column come from the index: with three columns card 4 lands in row 1, column 1,
        // with one column in row 4, column 0.
        grid_->addWidget(card, i / columns, i % columns);
    }
}

void LandingScreen::activateCard(int index)
{
    const QList<PlatformCard> cards = platformCards();
    if (index < 0 || index >= cards.size() || !cards[index].available) return;
    const QString action = cards[index].action;
    if (action == QLatin1String("/login")) {
        NavigationService::instance().navigateTo(action);
        return;
    }
    fireAndForget(launchDownload(QUrl(ApiConfig::baseUrl() + action)), QStringLiteral("[Landing] download"));
}

// The guarded pointer turns null when the screen is destroyed, and it is checked before a toast
// uses this. A missing opener and a refused URL give the same message, and a false return from
// open() gives another. A std::exception ends in a toast instead of leaving the coroutine.
QCoro::Task<void> LandingScreen::launchDownload(QUrl url)
{
    QPointer<LandingScreen> self(this);
    try {
        auto* opener = platform::plugin<platform::OpenUrl>();
        // Only https addresses on the backend's or the web site's own origin are handed to the system.
        if (!opener || !isAllowedDownload(url)) {
            if (self) ToastNotification::show(this, orvo::tr(QString::fromUtf8("Unable to open download link on this device")), ToastType::error);
            co_return;
        }
        if (!opener->open(url) && self)
            ToastNotification::show(this, orvo::tr(QString::fromUtf8("Failed to start the download")), ToastType::error);
    } catch (const std::exception& e) {
        if (self)
            ToastNotification::show(this, trArgs(QString::fromUtf8("Error opening download link: %s"), {errorMessage(e)}),
                                    ToastType::error);
    }
}

// The wait can outlast the screen, so no member is touched after it until the guarded pointer has
// been checked. A network error, a status other than 200 and a body that is not a JSON object end
// the same way: version stays empty, the loading flag is cleared and the chip stays hidden.
QCoro::Task<void> LandingScreen::loadVersionInfo()
{
    QPointer<LandingScreen> self(this);
    QNetworkRequest request(QUrl(ApiConfig::baseUrl() + QString::fromUtf8("/version")));
    QPointer<QNetworkReply> reply = plainClient().get(request);
    co_await qCoro(reply.data()).waitForFinished();
    std::optional<QJsonObject> version;
    if (reply) {
        // The reply has to be released by whoever asked for it. This comes before the test for a
        // closed screen, so that it happens in that case too.
        reply->deleteLater();
        // A missing status attribute converts to 0, which fails the test for 200.
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        if (reply->error() == QNetworkReply::NoError && status == 200) {
            const QJsonDocument doc = QJsonDocument::fromJson(reply->readAll());
            if (doc.isObject()) version = doc.object();
        }
    }
    if (!self) co_return;
    version_ = version;
    versionLoading_ = false;
    refreshFooter();
}

void LandingScreen::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // Neither the background nor the scroll area is in a layout, so both are sized by hand.
    background_->setGeometry(rect());
    scroll_->setGeometry(rect());
    if (ResponsiveHelper::isMobile(this) != mobileGrid_) rebuildGrid();
    refreshFooter();
}

void LandingScreen::changeEvent(QEvent* event)
{
    if (!event || event->type() == QEvent::LanguageChange) {
        heading_->setText(orvo::tr(QStringLiteral("Download for Your Platform")));
        subheading_->setText(orvo::tr(QStringLiteral("One app, every device. Seamless synchronization across all platforms.")));
        notice_->setText(orvo::tr(QStringLiteral("Orvo Desk | Enterprise Office Visit Scheduling System")));
        internal_->setText(orvo::tr(QStringLiteral("Internal Project")));
        if (event) rebuildGrid();
        refreshFooter();
    }
    // The base class needs a real event, so the constructor's null one stops here.
    if (event) QWidget::changeEvent(event);
}

}  // namespace orvo
