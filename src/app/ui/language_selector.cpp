#include "ui/language_selector.h"

#include "core/l10n/l10n.h"
#include "core/l10n/locale_provider.h"
#include "core/theme_provider.h"
#include "ui/flag_icon.h"
#include "ui/material_icon.h"
#include "ui/style.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QWidgetAction>

namespace orvo {

namespace {
constexpr int kMenuOffset = 6;
constexpr int kEntryHeight = 48;
}  // namespace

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
    for (const Lang& l : languages())
        if (l.code == code) return l;
    return languages().first();
}

LanguageSelector::LanguageSelector(bool onDark, QWidget* parent) : QWidget(parent), onDark_(onDark)
{
    setObjectName(QStringLiteral("languageSelector"));
    setCursor(Qt::PointingHandCursor);
    setAttribute(Qt::WA_Hover);
    setFixedHeight(32);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(10, 6, 8, 6);
    row->setSpacing(6);
    flag_ = new FlagIcon(QString(), 20, this);
    row->addWidget(flag_);
    code_ = new QLabel(this);
    code_->setFont(ShellStyle::font(this, 12, QFont::DemiBold));
    row->addWidget(code_);
    arrow_ = new QLabel(this);
    row->addWidget(arrow_);
    if (ThemeProvider* theme = ThemeProvider::current()) connect(theme, &ThemeProvider::changed, this, &LanguageSelector::refresh);
    refresh();
}

bool LanguageSelector::darkLook() const
{
    return onDark_ || ShellStyle::isDark();
}

void LanguageSelector::refresh()
{
    const Lang& lang = current(LocaleProvider::instance().languageCode());
    flag_->setCode(lang.code);
    code_->setText(lang.code.toUpper());
    const QColor fg = darkLook() ? QColor(Qt::white) : QColor(Qt::black);
    code_->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(fg.name()));
    arrow_->setPixmap(MaterialIcon::pixmap(QStringLiteral("expand_more"), fg, 16, devicePixelRatioF()));
    setToolTip(orvo::tr(QStringLiteral("Language")));
    update();
}

QSize LanguageSelector::sizeHint() const
{
    return QWidget::sizeHint().expandedTo(QSize(0, 32));
}

void LanguageSelector::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor outline = darkLook() ? QColor(255, 255, 255, 46) : QColor(0xD4, 0xD4, 0xD8);
    p.setPen(QPen(outline, 1));
    p.setBrush(underMouse() ? (darkLook() ? QColor(255, 255, 255, 15) : QColor(0, 0, 0, 8)) : Qt::transparent);
    const QRectF r = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    p.drawRoundedRect(r, r.height() / 2, r.height() / 2);
}

void LanguageSelector::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) openMenu();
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

QMenu* LanguageSelector::buildMenu()
{
    const bool dark = darkLook();
    const QColor fg = dark ? QColor(Qt::white) : QColor(Qt::black);
    const QColor outline = dark ? QColor(255, 255, 255, 46) : QColor(0xD4, 0xD4, 0xD8);
    auto* menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("languageMenu"));
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->setStyleSheet(QStringLiteral("QMenu { background: %1; border: 1px solid rgba(%2,%3,%4,%5); border-radius: 12px;"
                                       " padding: 4px; }")
                            .arg(dark ? QStringLiteral("#18181B") : QStringLiteral("#FFFFFF"))
                            .arg(outline.red())
                            .arg(outline.green())
                            .arg(outline.blue())
                            .arg(outline.alpha()));
    const QString currentCode = current(LocaleProvider::instance().languageCode()).code;
    for (const Lang& lang : languages()) {
        auto* action = new QWidgetAction(menu);
        auto* row = new QWidget(menu);
        row->setObjectName(QStringLiteral("languageEntry_%1").arg(lang.code));
        row->setFixedHeight(kEntryHeight);
        row->setMinimumWidth(200);
        row->setAttribute(Qt::WA_StyledBackground);
        row->setStyleSheet(QStringLiteral("QWidget#%1:hover { background: %2; border-radius: 8px; }")
                               .arg(row->objectName(), dark ? QStringLiteral("#27272A") : QStringLiteral("#F4F4F5")));
        auto* layout = new QHBoxLayout(row);
        layout->setContentsMargins(12, 0, 12, 0);
        layout->setSpacing(12);
        layout->addWidget(new FlagIcon(lang.code, 22, row));
        auto* name = new QLabel(lang.name, row);
        const bool isCurrent = lang.code == currentCode;
        name->setFont(ShellStyle::font(row, 14, isCurrent ? QFont::DemiBold : QFont::Normal));
        name->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(fg.name()));
        layout->addWidget(name, 1);
        if (isCurrent) {
            auto* check = new QLabel(row);
            check->setObjectName(QStringLiteral("languageCheck"));
            check->setPixmap(MaterialIcon::pixmap(QStringLiteral("check"), fg, 18, devicePixelRatioF()));
            layout->addWidget(check);
        }
        action->setDefaultWidget(row);
        action->setData(lang.code);
        menu->addAction(action);
    }
    connect(menu, &QMenu::triggered, this, [](QAction* action) {
        LocaleProvider::instance().setLocale(action->data().toString());
    });
    return menu;
}

void LanguageSelector::openMenu()
{
    QMenu* menu = buildMenu();
    menu->popup(mapToGlobal(QPoint(0, height() + kMenuOffset)));
}

}  // namespace orvo
