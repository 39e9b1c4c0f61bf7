/*
 * Draws a small rounded chip with the flag and code of the interface language and opens a menu
 * that switches it. The language in use is not stored here: the chip and the menu read it from
 * LocaleProvider whenever they need it and pass it through current(). A click or a key leads to
 * openMenu(), which takes a fresh menu from buildMenu(), places it with menuPosition() and marks
 * the current entry. Choosing an entry only calls setLocale(); the chip itself is brought up to
 * date by the LanguageChange event that reaches changeEvent().
 */
#include "ui/language_selector.h"

#include "core/bundled_fonts.h"
#include "core/l10n/l10n.h"
#include "core/l10n/locale_provider.h"
#include "core/theme_provider.h"
#include "ui/flag_icon.h"
#include "ui/material_icon.h"
#include "ui/style.h"
#include "ui/accessibility.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyle>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>
#include <QWidgetAction>

namespace orvo {

namespace {
// Pixels left free between the chip's lower edge and the menu.
constexpr int kMenuOffset = 6;
constexpr int kEntryHeight = 48;
constexpr int kMinEntryHeight = 32;
// The menu's padding and border, and a margin from the window's edges.
constexpr int kMenuChrome = 32;
}  // namespace

// The order here is the order of the menu, and the first entry is what current() falls back to, so
// English has to stay first. The list's length also decides how high the menu's rows are.
const QList<LanguageSelector::Lang>& LanguageSelector::languages()
{
    static const QList<Lang> list{
        {QStringLiteral("en"), QStringLiteral("English")},
        {QStringLiteral("pt"), QStringLiteral("Português")},
        {QStringLiteral("es"), QStringLiteral("Español")},
        {QStringLiteral("fr"), QStringLiteral("Français")},
        {QStringLiteral("de"), QStringLiteral("Deutsch")},
        {QStringLiteral("ru"), QStringLiteral("Русский")},
        {QStringLiteral("zh"), QStringLiteral("中文")},
        {QStringLiteral("ja"), QStringLiteral("日本語")},
        {QStringLiteral("ko"), QStringLiteral("한국어")},
        {QStringLiteral("hi"), QStringLiteral("हिन्दी")},
        {QStringLiteral("ta"), QStringLiteral("தமிழ்")},
        {QStringLiteral("ml"), QStringLiteral("മലയാളം")},
        {QStringLiteral("ar"), QStringLiteral("العربية")},
    };
    return list;
}

const LanguageSelector::Lang& LanguageSelector::current(const QString& code)
{
    // The match is exact, so "PT" or "pt_BR" does not find "pt" and ends in the fallback below.
    for (const Lang& l : languages())
        if (l.code == code) return l;
    return languages().first();
}

LanguageSelector::LanguageSelector(bool onDark, QWidget* parent) : QWidget(parent), onDark_(onDark)
{
    setObjectName(QStringLiteral("languageSelector"));
    setCursor(Qt::PointingHandCursor);
    // Makes Qt send the HoverEnter and HoverLeave events that event() turns into repaints.
    setAttribute(Qt::WA_Hover);
    setFocusPolicy(Qt::StrongFocus);
    setAccessibleRole(this, QAccessible::Button);  // named by its tooltip
    setFixedHeight(32);
    // Half the fixed height of 32, to go with the round ends that paintEvent() draws.
    setProperty("focusRadius", 16.0);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    auto* row = new QHBoxLayout(this);
    // The 6 px above and below leave 20 of the 32 px for the row.
    row->setContentsMargins(10, 6, 8, 6);
    row->setSpacing(6);
    flag_ = new FlagIcon(QString(), 20, this);
    row->addWidget(flag_);
    code_ = new QLabel(this);
    code_->setFont(ShellStyle::font(this, TypeSize::label, QFont::DemiBold));
    row->addWidget(code_);
    arrow_ = new QLabel(this);
    row->addWidget(arrow_);
    if (ThemeProvider* theme = ThemeProvider::current()) connect(theme, &ThemeProvider::changed, this, &LanguageSelector::refresh);
    // Comes last because refresh() writes to the flag and both labels, which must exist by then.
    refresh();
}

const ThemeTokens& LanguageSelector::look() const
{
    return onDark_ ? ThemeProvider::darkTheme() : ShellStyle::tokens();
}

void LanguageSelector::refresh()
{
    const Lang& lang = current(LocaleProvider::instance().languageCode());
    flag_->setCode(lang.code);
    code_->setText(lang.code.toUpper());
    const QColor fg = look().onSurface;
    code_->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(fg.name()));
    // The colour is drawn into the picture, so the arrow has to be made again whenever the theme
    // changes; a style sheet could not recolour it.
    arrow_->setPixmap(MaterialIcon::pixmap(QStringLiteral("expand_more"), fg, 16, devicePixelRatioF()));
    setToolTip(orvo::tr(QStringLiteral("Language")));
    // The outline and hover tint are painted by the chip itself from look(), so it needs a repaint
    // of its own besides its children's.
    update();
}

QSize LanguageSelector::sizeHint() const
{
    // The width comes from the layout's content; only the height has a floor.
    return QWidget::sizeHint().expandedTo(QSize(0, 32));
}

void LanguageSelector::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const ThemeTokens& t = look();
    p.setPen(QPen(t.outline, 1));
    p.setBrush(underMouse() ? t.hoverTint : QColor(Qt::transparent));
    // Half a pixel inwards puts the 1 px pen on pixel centres, so the line stays sharp and inside
    // the widget. A chip 32 px high gives a rectangle 31 px high and a radius of 15.5, which makes
    // the ends half circles.
    const QRectF r = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    p.drawRoundedRect(r, r.height() / 2, r.height() / 2);
}

void LanguageSelector::mouseReleaseEvent(QMouseEvent* event)
{
    // Opening on release lets the user press, drag off the chip and let go without any effect.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) openMenu();
}

void LanguageSelector::keyPressEvent(QKeyEvent* event)
{
    // Enter on the number pad arrives with KeypadModifier, so that one is allowed; with Shift,
    // Ctrl or Alt held the key goes on to the base class.
    const bool plain = event->modifiers() == Qt::NoModifier || event->modifiers() == Qt::KeypadModifier;
    if (plain && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter || event->key() == Qt::Key_Space ||
                  event->key() == Qt::Key_Down)) {
        openMenu();
        return;
    }
    QWidget::keyPressEvent(event);
}

bool LanguageSelector::event(QEvent* event)
{
    if (event->type() == QEvent::HoverEnter || event->type() == QEvent::HoverLeave) update();
    return QWidget::event(event);
}

void LanguageSelector::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) refresh();
    QWidget::changeEvent(event);
}

// The menu is returned unshown. It is a child of the chip and deletes itself when closed, so a
// caller must not keep the pointer beyond that.
QMenu* LanguageSelector::buildMenu()
{
    const ThemeTokens& t = look();
    const QColor fg = t.onSurface;
    auto* menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("languageMenu"));
    menu->setAttribute(Qt::WA_DeleteOnClose);
    // One column inside the window: rows get lower in a short window (never under 32 px), and a
    // menu that still does not fit scrolls rather than breaking into a second column.
    menu->setStyleSheet(QStringLiteral("QMenu { background: %1; border: 1px solid %2; border-radius: 12px; padding: 4px;"
                                       " menu-scrollable: 1; }")
                            .arg(ShellStyle::css(t.surface), ShellStyle::css(t.outline)));
    // The height to fit into is the smaller of the window's and the screen's free height; 0 means
    // unknown and gives rows of full height.
    int room = window() ? window()->height() : 0;
    if (const QScreen* screen = this->screen()) room = room > 0 ? qMin(room, screen->availableGeometry().height()) : screen->availableGeometry().height();
    // With 13 languages, a room of 600 gives (600 - 32) / 13 = 43 px a row. A room of 800 would
    // give 59 and is held to 48; a room of 400 would give 28 and is raised to 32, so that the menu
    // scrolls.
    const int entryHeight = room > 0 ? qBound(kMinEntryHeight, (room - kMenuChrome) / int(languages().size()), kEntryHeight) : kEntryHeight;
    // Going through current() means that a locale missing from the list still gets a check mark,
    // on English.
    const QString currentCode = current(LocaleProvider::instance().languageCode()).code;
    for (const Lang& lang : languages()) {
        // The row widget stands in for the entry that QMenu would draw, so its highlight has to be
        // kept up by hand in the hovered handler below.
        auto* action = new QWidgetAction(menu);
        auto* row = new QWidget(menu);
        row->setObjectName(QStringLiteral("languageEntry_%1").arg(lang.code));
        row->setFixedHeight(entryHeight);
        row->setMinimumWidth(200);
        row->setAttribute(Qt::WA_StyledBackground);
        // The row under the mouse or reached with the arrow keys is the menu's active one.
        row->setStyleSheet(QStringLiteral("QWidget#%1[active=\"true\"] { background: %2; border-radius: 8px; }")
                               .arg(row->objectName(), ShellStyle::css(t.raised)));
        auto* layout = new QHBoxLayout(row);
        layout->setContentsMargins(12, 0, 12, 0);
        layout->setSpacing(12);
        layout->addWidget(new FlagIcon(lang.code, 22, row));
        // Every language names itself in its own script: the menu brings each script's face along.
        BundledFonts::loadForText(lang.name);
        auto* name = new QLabel(lang.name, row);
        // Each name is shaped in its own script's direction but sits where the list's other names
        // sit: at the leading edge of the interface (AlignAbsolute keeps an Arabic name from
        // turning to the right in a left-to-right list).
        name->setAlignment(Qt::AlignAbsolute | Qt::AlignVCenter |
                           (layoutDirection() == Qt::RightToLeft ? Qt::AlignRight : Qt::AlignLeft));
        const bool isCurrent = lang.code == currentCode;
        name->setFont(ShellStyle::font(row, TypeSize::body, isCurrent ? QFont::DemiBold : QFont::Normal));
        name->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(fg.name()));
        layout->addWidget(name, 1);
        if (isCurrent) {
            auto* check = new QLabel(row);
            check->setObjectName(QStringLiteral("languageCheck"));
            check->setPixmap(MaterialIcon::pixmap(QStringLiteral("check"), fg, 18, devicePixelRatioF()));
            layout->addWidget(check);
        }
        action->setDefaultWidget(row);
        // The code travels with the action: the triggered handler and openMenu() both read it from
        // here.
        action->setData(lang.code);
        menu->addAction(action);
    }
    // Goes over all the rows, since the one that was active before has to lose its mark as well.
    connect(menu, &QMenu::hovered, menu, [menu](QAction* active) {
        for (QAction* action : menu->actions()) {
            auto* widgetAction = qobject_cast<QWidgetAction*>(action);
            QWidget* row = widgetAction ? widgetAction->defaultWidget() : nullptr;
            if (!row || row->property("active").toBool() == (action == active)) continue;
            row->setProperty("active", action == active);
            // Qt does not match a style sheet's property selector again when the property changes;
            // without polishing anew the row would keep its old background.
            row->style()->unpolish(row);
            row->style()->polish(row);
            row->update();
        }
    });
    connect(menu, &QMenu::triggered, this, [](QAction* action) {
        LocaleProvider::instance().setLocale(action->data().toString());
    });
    return menu;
}

QPoint LanguageSelector::menuPosition(const QSize& menuSize) const
{
    // Below the chip, its trailing edges lined up with the chip's (the chip sits at the trailing
    // end of a header), then moved inside the window.
    const QRect windowRect(window()->mapToGlobal(QPoint(0, 0)), window()->size());
    const QPoint chipTopLeft = mapToGlobal(QPoint(0, 0));
    // In a left-to-right layout, a chip 80 px wide at x = 900 and a menu of 210 give 900 + 80 -
    // 210 = 770. In a right-to-left layout the left edges meet.
    int x = layoutDirection() == Qt::RightToLeft ? chipTopLeft.x() : chipTopLeft.x() + width() - menuSize.width();
    int y = chipTopLeft.y() + height() + kMenuOffset;
    // QRect::right() is the last pixel inside, hence the + 1. The qMax keeps the upper bound from
    // falling below the lower one when the menu is wider than the window; it then starts at the
    // window's left edge.
    x = qBound(windowRect.left(), x, qMax(windowRect.left(), windowRect.right() + 1 - menuSize.width()));
    // A menu that would pass the bottom is moved up, even over the chip. With a window from 0 to
    // 600, y = 48 and a height of 570, it ends at 618 and so moves to 30. One taller than the
    // window starts at its top.
    if (y + menuSize.height() > windowRect.bottom() + 1) y = qMax(windowRect.top(), windowRect.bottom() + 1 - menuSize.height());
    return {x, y};
}

void LanguageSelector::openMenu()
{
    QMenu* menu = buildMenu();
    // Set before sizeHint() and popup(), so that the menu is measured and shown in the chip's
    // direction.
    menu->setLayoutDirection(layoutDirection());
    menu->popup(menuPosition(menu->sizeHint()));
    // Opened from the keyboard, the current language is the active entry.
    const QString code = current(LocaleProvider::instance().languageCode()).code;
    for (QAction* action : menu->actions())
        if (action->data().toString() == code) menu->setActiveAction(action);
}

}  // namespace orvo
