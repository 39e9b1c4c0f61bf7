#include "shell/ui/app_layout.h"

#include "session/app_context.h"
#include "core/l10n/l10n.h"
#include "core/l10n/locale_provider.h"
#include "session/auth_provider.h"
#include "core/theme_provider.h"
#include "shell/menu_rules.h"
#include "shell/navigation_service.h"
#include "shell/registry.h"
#include "shell/ui/page_area.h"
#include "shell/ui/router.h"
#include "core/fire_and_forget.h"
#include "core/bundled_fonts.h"
#include "core/motion.h"
#include "ui/adaptive_panel.h"
#include "ui/brand_mark.h"
#include "ui/language_selector.h"
#include "ui/material_icon.h"
#include "ui/style.h"
#include "ui/text_fit.h"
#include "ui/user_avatar.h"
#include "ui/accessibility.h"

#include <QEvent>
#include <QKeyEvent>
#include <QStyle>
#include <QApplication>
#include <QFontMetrics>
#include <QImage>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QScrollArea>
#include <QToolButton>
#include <QTimer>
#include <QVBoxLayout>
#include <QVariantAnimation>

namespace orvo {

namespace {

// The shell of the router is this layout.
const bool shellRegistered = [] {
    Router::setShellFactory([](QWidget* pageArea, QWidget* parent) { return new AppLayout(pageArea, parent); });
    return true;
}();

constexpr int kEntryHeight = 44;
constexpr int kEntryGap = 8;
constexpr int kLabelFromWidth = 90;
constexpr int kExpandedInset = 12;

QColor frameColor()
{
    return ShellStyle::tokens().appBarBackground;
}

QColor greyColor()
{
    return ShellStyle::mutedColor();
}

// Enter, Return and Space press a painted control as they press a button.
bool isActivation(const QKeyEvent* event)
{
    return (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter || event->key() == Qt::Key_Space) &&
           (event->modifiers() == Qt::NoModifier || event->modifiers() == Qt::KeypadModifier);
}

// One menu entry, painted from its own width: icon and label from 90 px up, the icon alone below.
class MenuEntry : public QWidget {
public:
    enum class Style { Sidebar, BottomBar };
    MenuEntry(MenuItem item, bool selected, Style style, int inset, QWidget* parent)
        : QWidget(parent), item_(std::move(item)), selected_(selected), style_(style), inset_(inset)
    {
        setObjectName(QStringLiteral("menuEntry"));
        setProperty("path", item_.path);
        setProperty("selected", selected);
        setAccessibleName(orvo::tr(item_.label));
        setAccessibleRole(this, QAccessible::Button);
        setAccessibleSelected(this, selected);
        setCursor(Qt::PointingHandCursor);
        setFocusPolicy(Qt::StrongFocus);
        setProperty("focusRadius", 10.0);
        if (style == Style::Sidebar) setFixedHeight(kEntryHeight);
    }
    const MenuItem& item() const { return item_; }
    int inset() const { return inset_; }
    bool showsLabel() const { return style_ == Style::BottomBar || width() - 2 * 0 >= kLabelFromWidth; }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::TextAntialiasing);
        const ThemeTokens& t = ShellStyle::tokens();
        const QString label = orvo::tr(item_.label);
        if (style_ == Style::Sidebar) {
            const QColor contrast = t.primary;
            const QColor fg = selected_ ? t.onPrimary : greyColor();
            if (selected_) {
                QPainterPath bg;
                bg.addRoundedRect(QRectF(rect()), 10, 10);
                p.fillPath(bg, contrast);
            }
            if (width() >= kLabelFromWidth) {
                // Icon then label from the leading side: the left, or the right when the
                // interface reads right to left.
                const QRectF icon = QStyle::visualRect(layoutDirection(), rect(), QRect(12, (height() - 20) / 2, 20, 20));
                MaterialIcon::paint(p, icon, item_.icon, fg);
                const QFont f = ShellStyle::font(this, TypeSize::body, selected_ ? QFont::DemiBold : QFont::Medium);
                p.setFont(f);
                p.setPen(fg);
                const QRect text = QStyle::visualRect(layoutDirection(), rect(), QRect(44, 0, width() - 44 - 12, height()));
                // A label longer than the sidebar ends in an ellipsis; the whole one is the tooltip.
                const bool cut = TextFit::drawElided(p, text, Qt::AlignVCenter | Qt::AlignLeading, label);
                if (toolTip() != (cut ? label : QString())) setToolTip(cut ? label : QString());
            } else {
                MaterialIcon::paint(p, QRectF((width() - 20) / 2.0, (height() - 20) / 2.0, 20, 20), item_.icon, fg);
            }
            return;
        }
        const QColor fg = selected_ ? t.onSurface : greyColor();
        const QRectF cell = QRectF(rect()).adjusted(inset_, 0, -inset_, 0);
        const double top = (height() - (24 + 4 + 14)) / 2.0;
        MaterialIcon::paint(p, QRectF(cell.center().x() - 12, top, 24, 24), item_.icon, fg);
        const QFont f = ShellStyle::font(this, TypeSize::caption, selected_ ? QFont::DemiBold : QFont::Medium);
        p.setFont(f);
        p.setPen(fg);
        const QRectF text(cell.left(), top + 28, cell.width(), 14);
        const bool cut = TextFit::drawElided(p, text, Qt::AlignHCenter | Qt::AlignTop, label);
        if (toolTip() != (cut ? label : QString())) setToolTip(cut ? label : QString());
    }
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) NavigationService::instance().navigateTo(item_.path);
    }
    void keyPressEvent(QKeyEvent* event) override
    {
        if (isActivation(event)) {
            NavigationService::instance().navigateTo(item_.path);
            return;
        }
        QWidget::keyPressEvent(event);
    }

private:
    MenuItem item_;
    bool selected_;
    Style style_;
    int inset_;
};

// The account chip: clicks anywhere on it open the profile sheet.
class AccountChip : public QWidget {
public:
    AccountChip(std::function<void()> onClick, QWidget* parent) : QWidget(parent), onClick_(std::move(onClick))
    {
        setObjectName(QStringLiteral("accountChip"));
        setAccessibleRole(this, QAccessible::Button);
        setCursor(Qt::PointingHandCursor);
        setFocusPolicy(Qt::StrongFocus);
    }

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        if (isActivation(event) && onClick_) {
            onClick_();
            return;
        }
        QWidget::keyPressEvent(event);
    }
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) && onClick_) onClick_();
    }

private:
    std::function<void()> onClick_;
};

// Draws every letter and digit of the Latin alphabet in `font`, off screen on a surface of the
// window's kind, so that the face is open, shaped and its glyphs are rendered before a page needs them.
void drawSample(const QFont& font)
{
    static const QString sample = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ abcdefghijklmnopqrstuvwxyz 0123456789 %.,:-");
    // Filled first: antialiased text blends with what the surface holds, which must be defined.
    QImage canvas(1024, 64, QImage::Format_RGB32);
    canvas.fill(0u);
    QPainter p(&canvas);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setFont(font);
    p.drawText(QRect(0, 0, canvas.width(), canvas.height()), Qt::AlignLeft | Qt::AlignVCenter, sample);
}

}  // namespace

QList<std::function<void()>> AppLayout::warmUpSteps()
{
    QList<std::function<void()>> steps;
    // The bundled faces and the fallbacks come first: the faces drawn below are theirs.
    steps.append([] { BundledFonts::load(); });
    // The icons of the header, the menu and the pages, at their sizes and twice them.
    steps.append([] {
        QImage canvas(96, 96, QImage::Format_ARGB32_Premultiplied);
        canvas.fill(Qt::transparent);
        QPainter p(&canvas);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::TextAntialiasing);
        for (const int size : {18, 20, 22, 24, 32, 36, 40, 44, 48})
            MaterialIcon::paint(p, QRectF(0, 0, size, size), QStringLiteral("dashboard"), ShellStyle::strongColor());
    });
    // The body family in the weights of the menu, the account chip and the pages' texts.
    const TypeSize bodySizes[] = {TypeSize::caption, TypeSize::label, TypeSize::body, TypeSize::bodyLarge, TypeSize::title};
    for (const QFont::Weight weight : {QFont::Medium, QFont::DemiBold, QFont::Normal, QFont::Bold}) {
        steps.append([weight, bodySizes] {
            for (const TypeSize size : bodySizes) drawSample(ShellStyle::font(nullptr, size, weight));
        });
    }
    // The display family of the pages' headings.
    for (const QFont::Weight weight : {QFont::Medium, QFont::DemiBold, QFont::Bold}) {
        steps.append([weight] {
            for (const TypeSize size : {TypeSize::title, TypeSize::titleLarge, TypeSize::heading})
                drawSample(ShellStyle::displayFont(nullptr, size, weight));
        });
    }
    return steps;
}

AppLayout::AppLayout(QWidget* pageArea, QWidget* parent) : QWidget(parent), pageArea_(pageArea)
{
    setObjectName(QStringLiteral("appLayout"));
    QTimer::singleShot(kPrepareSheetMs, this, &AppLayout::prepareProfileSheet);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    // Header.
    header_ = new QWidget(this);
    header_->setObjectName(QStringLiteral("appHeader"));
    header_->setFixedHeight(kHeaderHeight);
    auto* hl = new QHBoxLayout(header_);
    hl->setContentsMargins(20, 0, 16, 0);
    hl->setSpacing(10);
    mark_ = new BrandMark(true, 34, header_);
    hl->addWidget(mark_);
    hl->addStretch(1);
    // Shown while the backend cannot be reached: the session and the open page stay.
    offline_ = new QWidget(header_);
    offline_->setObjectName(QStringLiteral("offlineBadge"));
    offline_->setAttribute(Qt::WA_StyledBackground);
    auto* ol = new QHBoxLayout(offline_);
    ol->setContentsMargins(10, 4, 12, 4);
    ol->setSpacing(6);
    offlineIcon_ = new QLabel(offline_);
    ol->addWidget(offlineIcon_);
    offlineText_ = new QLabel(offline_);
    offlineText_->setObjectName(QStringLiteral("offlineText"));
    offlineText_->setFont(ShellStyle::font(this, TypeSize::caption, QFont::DemiBold));
    ol->addWidget(offlineText_);
    offline_->hide();
    hl->addWidget(offline_);
    for (const WidgetFactory& factory : Registry::instance().headerWidgets())
        if (QWidget* widget = factory(header_)) hl->addWidget(widget);
    themeToggle_ = new QToolButton(header_);
    themeToggle_->setObjectName(QStringLiteral("themeToggle"));
    themeToggle_->setAutoRaise(true);
    themeToggle_->setCursor(Qt::PointingHandCursor);
    themeToggle_->setIconSize(QSize(22, 22));
    hl->addWidget(themeToggle_);
    language_ = new LanguageSelector(false, header_);
    hl->addWidget(language_);
    chip_ = new AccountChip([this] { openProfile(); }, header_);
    auto* cl = new QHBoxLayout(chip_);
    cl->setContentsMargins(6, 4, 6, 4);
    cl->setSpacing(10);
    avatar_ = new UserAvatar({.size = kChipAvatarSize, .loadingRing = true}, chip_);
    cl->addWidget(avatar_);
    chipText_ = new QWidget(chip_);
    auto* tl = new QVBoxLayout(chipText_);
    tl->setContentsMargins(0, 0, 0, 0);
    tl->setSpacing(0);
    chipName_ = new QLabel(chipText_);
    chipName_->setObjectName(QStringLiteral("chipName"));
    chipName_->setTextFormat(Qt::PlainText);
    chipName_->setFont(ShellStyle::font(this, TypeSize::body, QFont::DemiBold));
    tl->addWidget(chipName_);
    chipRole_ = new QLabel(chipText_);
    chipRole_->setObjectName(QStringLiteral("chipRole"));
    chipRole_->setFont(ShellStyle::font(this, TypeSize::caption));
    tl->addWidget(chipRole_);
    cl->addWidget(chipText_);
    chipArrow_ = new QLabel(chip_);
    cl->addWidget(chipArrow_);
    hl->addWidget(chip_);
    column->addWidget(header_);
    headerLine_ = new QWidget(this);
    headerLine_->setFixedHeight(1);
    column->addWidget(headerLine_);

    // Body: sidebar and page.
    auto* body = new QHBoxLayout;
    body->setContentsMargins(0, 0, 0, 0);
    body->setSpacing(0);
    sidebar_ = new QWidget(this);
    sidebar_->setObjectName(QStringLiteral("sidebar"));
    auto* sl = new QVBoxLayout(sidebar_);
    sl->setContentsMargins(0, 0, 0, 0);
    sl->setSpacing(0);
    auto* scroll = new QScrollArea(sidebar_);
    ShellStyle::noTabStop(scroll);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setStyleSheet(QStringLiteral("QScrollArea, QScrollArea > QWidget > QWidget { background: transparent; }"));
    auto* list = new QWidget;
    sidebarEntries_ = new QVBoxLayout(list);
    sidebarEntries_->setContentsMargins(kExpandedInset, 8, kExpandedInset, 8);
    sidebarEntries_->setSpacing(kEntryGap);
    scroll->setWidget(list);
    sl->addWidget(scroll, 1);
    auto* toggleLine = new QWidget(sidebar_);
    toggleLine->setObjectName(QStringLiteral("sidebarLine"));
    toggleLine->setFixedHeight(1);
    sl->addWidget(toggleLine);
    collapseToggle_ = new QToolButton(sidebar_);
    collapseToggle_->setObjectName(QStringLiteral("collapseToggle"));
    collapseToggle_->setAutoRaise(true);
    collapseToggle_->setCursor(Qt::PointingHandCursor);
    collapseToggle_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    collapseToggle_->setFixedHeight(44);
    sl->addWidget(collapseToggle_);
    body->addWidget(sidebar_);
    pageArea_->setParent(this);
    body->addWidget(pageArea_, 1);
    column->addLayout(body, 1);

    // Bottom bar.
    bottomBar_ = new QWidget(this);
    bottomBar_->setObjectName(QStringLiteral("bottomBar"));
    bottomBar_->setFixedHeight(kBottomBarHeight + 1);
    auto* bl = new QVBoxLayout(bottomBar_);
    bl->setContentsMargins(0, 0, 0, 0);
    bl->setSpacing(0);
    auto* bottomLine = new QWidget(bottomBar_);
    bottomLine->setObjectName(QStringLiteral("bottomLine"));
    bottomLine->setFixedHeight(1);
    bl->addWidget(bottomLine);
    bottomEntries_ = new QHBoxLayout;
    bottomEntries_->setContentsMargins(0, 0, 0, 0);
    bottomEntries_->setSpacing(0);
    bl->addLayout(bottomEntries_, 1);
    column->addWidget(bottomBar_);

    connect(themeToggle_, &QToolButton::clicked, this, [] {
        if (ThemeProvider* theme = ThemeProvider::current()) theme->toggleTheme();
    });
    connect(collapseToggle_, &QToolButton::clicked, this, &AppLayout::toggleSidebar);
    if (AuthProvider* auth = AppContext::auth()) {
        connect(auth, &AuthProvider::changed, this, &AppLayout::rebuild);
        connect(auth, &AuthProvider::connectionChanged, this, &AppLayout::rebuildOffline);
    }
    if (ThemeProvider* theme = ThemeProvider::current()) connect(theme, &ThemeProvider::changed, this, &AppLayout::rebuild);
    connect(&NavigationService::instance(), &NavigationService::locationChanged, this, &AppLayout::rebuildMenu);

    applySidebarWidth(kSidebarExpanded);
    rebuild();
}

QString AppLayout::currentPath() const
{
    return NavigationService::instance().currentPath();
}

QList<QWidget*> AppLayout::menuEntries() const
{
    return entries_;
}

void AppLayout::rebuild()
{
    AuthProvider* auth = AppContext::auth();
    const std::optional<User> user = auth ? auth->user() : std::nullopt;
    const bool dark = ShellStyle::isDark();
    const bool narrow = isNarrow();
    const QColor fg = ShellStyle::strongColor();
    const QString line = QStringLiteral("background: %1;").arg(ShellStyle::separatorColor().name());
    // Each sheet is set only when it changes: setting one again polishes the widget anew, and this
    // runs on every resize across the breakpoint, change of language and sign-in.
    ShellStyle::setStyleSheet(headerLine_, line);
    for (QWidget* w : findChildren<QWidget*>(QStringLiteral("sidebarLine"))) ShellStyle::setStyleSheet(w, line);
    for (QWidget* w : findChildren<QWidget*>(QStringLiteral("bottomLine"))) ShellStyle::setStyleSheet(w, line);
    update();

    // Without a user (a moment during sign-out) only the empty frame is drawn.
    header_->setVisible(user.has_value());
    headerLine_->setVisible(user.has_value());
    pageArea_->setVisible(user.has_value());
    sidebar_->setVisible(user.has_value() && !narrow);
    bottomBar_->setVisible(user.has_value() && narrow);
    if (!user) return;

    mark_->setWhite(dark);
    mark_->setMarkHeight(narrow ? 30 : 34);
    themeToggle_->setIcon(MaterialIcon::icon(dark ? QStringLiteral("light_mode") : QStringLiteral("dark_mode"), fg, 22));
    themeToggle_->setAccessibleName(orvo::tr(QStringLiteral("Theme")));
    avatar_->setUser(user->avatarUrl && !user->avatarUrl->isEmpty() ? user->avatarUrl : std::nullopt, user->name);
    chipText_->setVisible(!narrow);
    // The name and role sit next to the avatar in either direction, whatever their script.
    const Qt::Alignment leading = Qt::AlignAbsolute | Qt::AlignVCenter | (layoutDirection() == Qt::RightToLeft ? Qt::AlignRight : Qt::AlignLeft);
    chipName_->setAlignment(leading);
    chipRole_->setAlignment(leading);
    chipArrow_->setVisible(!narrow);
    chipName_->setText(MenuRules::chipName(user->name));
    ShellStyle::setStyleSheet(chipName_, QStringLiteral("color: %1;").arg(fg.name()));
    // The role label is the role's name, not translated.
    chipRole_->setText(roleLabel(user->role));
    chip_->setAccessibleName(chipName_->text());
    chip_->setAccessibleDescription(chipRole_->text());
    ShellStyle::setStyleSheet(chipRole_, QStringLiteral("color: %1;").arg(greyColor().name()));
    chipArrow_->setPixmap(MaterialIcon::pixmap(QStringLiteral("expand_more"), greyColor(), 18, devicePixelRatioF()));
    // The chevron points where the sidebar will go: towards the page edge when collapsing (the
    // icon mirrors itself when the interface reads right to left).
    collapseToggle_->setIcon(MaterialIcon::icon(collapsed_ ? QStringLiteral("chevron_right") : QStringLiteral("chevron_left"),
                                                greyColor(), 22));
    collapseToggle_->setToolTip(collapsed_ ? orvo::tr(QStringLiteral("Expand menu")) : orvo::tr(QStringLiteral("Collapse menu")));
    rebuildOffline();
    rebuildMenu();
}

void AppLayout::rebuildOffline()
{
    AuthProvider* auth = AppContext::auth();
    const bool offline = auth && auth->isSignedIn() && auth->isOffline();
    if (offline) {
        const QColor fg = ShellStyle::mutedColor();
        offlineIcon_->setPixmap(MaterialIcon::pixmap(QStringLiteral("cloud_off"), fg, 18, devicePixelRatioF()));
        offlineText_->setText(orvo::tr(QStringLiteral("Offline")));
        ShellStyle::setStyleSheet(offlineText_, QStringLiteral("color: %1;").arg(fg.name()));
        offline_->setToolTip(orvo::tr(QStringLiteral("No connection to the server. Your session and your work are kept.")));
        ShellStyle::setStyleSheet(offline_, QStringLiteral("#offlineBadge { border: 1px solid %1; border-radius: 14px; }")
                                                .arg(ShellStyle::separatorColor().name()));
    }
    offline_->setVisible(offline);
}

void AppLayout::rebuildMenu()
{
    // Made once the frame has its width (its first resize, as it is shown): at its making it is still
    // narrow. Made again only when what they show changes: a sign-in made them three times over (at
    // the frame's making, at its first showing and at the first page's address).
    if (!hasWidth_) return;
    AuthProvider* auth = AppContext::auth();
    const std::optional<User> user = auth ? auth->user() : std::nullopt;
    const QString path = currentPath();
    const QList<MenuItem> items = user ? MenuRules::itemsFor(Registry::instance().menuItems(), *user) : QList<MenuItem>();
    QStringList madeFor;
    if (user) {
        madeFor << user->id << roleLabel(user->role) << (isNarrow() ? u"narrow"_qs : u"wide"_qs)
                << (collapsed_ ? u"collapsed"_qs : u"open"_qs) << LocaleProvider::instance().languageCode();
        for (const MenuItem& item : items) madeFor << (MenuRules::isActive(path, item.path) ? u"*"_qs : u" "_qs) + item.path;
    }
    if (madeFor == entriesMadeFor_ && !madeFor.isEmpty()) return;
    entriesMadeFor_ = madeFor;
    // The entry that has the keyboard keeps it in the new set.
    QString focusedPath;
    for (QWidget* e : entries_)
        if (e->hasFocus()) focusedPath = e->property("path").toString();
    for (QWidget* e : entries_) {
        e->hide();
        e->deleteLater();
    }
    entries_.clear();
    while (QLayoutItem* item = sidebarEntries_->takeAt(0)) delete item;
    while (QLayoutItem* item = bottomEntries_->takeAt(0)) delete item;
    if (!user) return;
    if (isNarrow()) {
        const int inset = items.size() <= 5 ? 4 : 2;
        for (const MenuItem& item : items) {
            auto* entry = new MenuEntry(item, MenuRules::isActive(path, item.path), MenuEntry::Style::BottomBar, inset, bottomBar_);
            entry->setProperty("inset", inset);
            bottomEntries_->addWidget(entry, 1);
            entries_.append(entry);
        }
        orderTabs(focusedPath);
        return;
    }
    QWidget* list = sidebarEntries_->parentWidget();
    for (const MenuItem& item : items) {
        auto* entry = new MenuEntry(item, MenuRules::isActive(path, item.path), MenuEntry::Style::Sidebar, 0, list);
        // While collapsed the label shows as a tooltip.
        if (collapsed_) entry->setToolTip(orvo::tr(item.label));
        sidebarEntries_->addWidget(entry);
        entries_.append(entry);
    }
    sidebarEntries_->addStretch(1);
    orderTabs(focusedPath);
}

void AppLayout::orderTabs(const QString& focusedPath)
{
    // Tab goes as the eye reads: the header's controls, the menu entries, the sidebar's toggle,
    // then the page (which comes first in the chain otherwise, having been made before the frame).
    QList<QWidget*> chain;
    for (QWidget* w : header_->findChildren<QWidget*>())
        if (w->focusPolicy() & Qt::TabFocus) chain.append(w);
    chain.append(entries_);
    if (!isNarrow()) chain.append(collapseToggle_);
    for (qsizetype i = 1; i < chain.size(); ++i) QWidget::setTabOrder(chain.at(i - 1), chain.at(i));
    for (QWidget* e : entries_)
        if (!focusedPath.isEmpty() && e->property("path").toString() == focusedPath) e->setFocus(Qt::OtherFocusReason);
}

void AppLayout::applySidebarWidth(int width)
{
    sidebarWidth_ = width;
    sidebar_->setFixedWidth(width);
    const double t = double(width - kSidebarCollapsed) / double(kSidebarExpanded - kSidebarCollapsed);
    const int inset = qRound(kExpandedInset * qBound(0.0, t, 1.0));
    sidebarEntries_->setContentsMargins(inset, 8, inset, 8);
}

void AppLayout::toggleSidebar()
{
    collapsed_ = !collapsed_;
    const int target = collapsed_ ? kSidebarCollapsed : kSidebarExpanded;
    // One animation for the layout's life: a toggle in mid-flight turns it around from where the
    // sidebar is.
    if (!sidebarAnimation_) {
        sidebarAnimation_ = new QVariantAnimation(this);
        sidebarAnimation_->setEasingCurve(QEasingCurve::InOutCubic);
        connect(sidebarAnimation_, &QVariantAnimation::valueChanged, this, [this](const QVariant& v) { applySidebarWidth(v.toInt()); });
    }
    sidebarAnimation_->stop();
    const int ms = Motion::duration(kSidebarMs);
    if (ms <= 0) {
        applySidebarWidth(target);
    } else {
        sidebarAnimation_->setDuration(ms);
        sidebarAnimation_->setStartValue(sidebarWidth_);
        sidebarAnimation_->setEndValue(target);
        sidebarAnimation_->start();
    }
    rebuild();
}

void AppLayout::prepareProfileSheet()
{
    if (sheetPrepared_) return;
    if (!isVisible()) {
        QTimer::singleShot(kPrepareSheetMs, this, &AppLayout::prepareProfileSheet);
        return;
    }
    sheetPrepared_ = true;
    const WidgetFactory factory = Registry::instance().accountSheet();
    if (!factory) return;
    // A child made after its parent is shown stays hidden. Built in this turn; polished and laid
    // out at the sheet's width in the next; drawn off screen in a third (the glyphs of its texts),
    // and let go: turns of a fraction of an opening each.
    QPointer<QWidget> sheet = factory(this);
    if (!sheet) return;
    sheet->hide();
    QTimer::singleShot(0, this, [this, sheet] {
        if (!sheet) return;
        sheet->ensurePolished();
        sheet->resize(kProfileSheetWidth, height());
        if (QLayout* layout = sheet->layout()) layout->activate();
        QTimer::singleShot(0, this, [sheet] {
            if (!sheet) return;
            QImage canvas(sheet->size() * sheet->devicePixelRatioF(), QImage::Format_ARGB32_Premultiplied);
            canvas.setDevicePixelRatio(sheet->devicePixelRatioF());
            canvas.fill(Qt::transparent);
            sheet->render(&canvas);
            delete sheet.data();
        });
    });
}

void AppLayout::openProfile()
{
    sheetPrepared_ = true;
    fireAndForget(
        [](QPointer<AppLayout> self) -> QCoro::Task<void> {
            if (!self) co_return;
            const WidgetFactory sheet = Registry::instance().accountSheet();
            if (!sheet) co_return;
            co_await showAdaptiveSideSheet(self, sheet, kProfileSheetWidth);
        }(this),
        QStringLiteral("[Shell] profile"));
}

void AppLayout::keyPressEvent(QKeyEvent* event)
{
    if (forwarding_) {
        // The page did not use the key: it stops here and goes on from where it came from.
        unusedByPage_ = true;
        event->accept();
        return;
    }
    auto* area = qobject_cast<PageArea*>(pageArea_);
    QWidget* page = area ? area->top() : nullptr;
    QWidget* focus = QApplication::focusWidget();
    if (page && page->isVisible() && focus != page && !page->isAncestorOf(focus)) {
        QKeyEvent copy(event->type(), event->key(), event->modifiers(), event->nativeScanCode(), event->nativeVirtualKey(),
                       event->nativeModifiers(), event->text(), event->isAutoRepeat(), quint16(event->count()));
        forwarding_ = true;
        unusedByPage_ = false;
        QCoreApplication::sendEvent(page, &copy);
        forwarding_ = false;
        if (!unusedByPage_ && copy.isAccepted()) {
            event->accept();
            return;
        }
    }
    QWidget::keyPressEvent(event);
}

void AppLayout::resizeEvent(QResizeEvent* event)
{
    const bool wasNarrow = event->oldSize().width() >= 0 && event->oldSize().width() < ResponsiveHelper::kSidebarFrom;
    QWidget::resizeEvent(event);
    hasWidth_ = true;
    if (wasNarrow != isNarrow() || event->oldSize().width() < 0) rebuild();
}

void AppLayout::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) rebuild();
    QWidget::changeEvent(event);
}

void AppLayout::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), frameColor());
}

}  // namespace orvo
