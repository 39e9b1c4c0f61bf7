/*
 * Shows a search field over a list of commands and closes the enclosing panel with the route of
 * the one picked. Typing, moving the highlight and the first fill all go through rebuildList(),
 * which filters the commands by the field's text and makes every row anew. The highlight is just
 * an index into that filtered list, so it has meaning only together with the current text. A click
 * on a row and Enter both end in choose(), the one place where the panel is closed.
 */
#include "shell/ui/command_palette.h"

#include "core/l10n/l10n.h"
#include "ui/adaptive_panel.h"
#include "ui/material_icon.h"
#include "ui/style.h"
#include "shell/ui/key_cap.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QScrollArea>
#include <QVBoxLayout>

namespace orvo {

namespace {

// One row of the palette: icon, translated label and the key cap.
class CommandPaletteRow : public QWidget {
public:
    // The highlight and the theme are fixed when the row is made. A row is never restyled: moving
    // the highlight replaces the rows with new ones.
    CommandPaletteRow(const Command& c, bool highlighted, bool dark, std::function<void()> onClick, QWidget* parent)
        : QWidget(parent), onClick_(std::move(onClick))
    {
        setObjectName(QStringLiteral("paletaRow"));
        setAttribute(Qt::WA_StyledBackground);
        setCursor(Qt::PointingHandCursor);
        setProperty("highlighted", highlighted);
        const ThemeTokens& t = ThemeProvider::tokensOf(dark);
        // The selector names the row itself, so the tint and the rounding don't spread to the icon
        // and label inside it.
        setStyleSheet(highlighted ? QStringLiteral("QWidget#paletaRow { background: %1; border-radius: 10px; }")
                                        .arg(ShellStyle::css(t.highlightTint))
                                  : QString());
        auto* row = new QHBoxLayout(this);
        row->setContentsMargins(12, 10, 12, 10);
        row->setSpacing(12);
        const QColor fg = t.onSurface;
        auto* icon = new QLabel(this);
        icon->setPixmap(MaterialIcon::pixmap(c.icon, fg, 20, devicePixelRatioF()));
        row->addWidget(icon);
        auto* label = new QLabel(orvo::tr(c.label), this);
        label->setObjectName(QStringLiteral("paletaLabel"));
        label->setFont(ShellStyle::font(this, TypeSize::body, highlighted ? QFont::DemiBold : QFont::Normal));
        label->setStyleSheet(QStringLiteral("color: %1;").arg(fg.name()));
        row->addWidget(label, 1);
        if (c.keyCap) row->addWidget(new KeyCap(keyCapText(*c.keyCap), dark, this));
    }

protected:
    // The command runs on release, and only if the pointer is still over the row, so a press can
    // be taken back by dragging off before letting go.
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        if (rect().contains(event->position().toPoint()) && onClick_) onClick_();
    }

private:
    std::function<void()> onClick_;
};

}  // namespace

CommandPalette::CommandPalette(QList<Command> commands, QWidget* parent)
    : QWidget(parent), commands_(std::move(commands)), dark_(ShellStyle::isDark())
{
    setObjectName(QStringLiteral("paleta"));
    const QColor fg = ThemeProvider::tokensOf(dark_).onSurface;
    const QColor muted = ShellStyle::mutedColor();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    auto* searchRow = new QHBoxLayout;
    searchRow->setContentsMargins(16, 12, 16, 12);
    searchRow->setSpacing(10);
    auto* searchIcon = new QLabel(this);
    searchIcon->setPixmap(MaterialIcon::pixmap(QStringLiteral("search"), muted, 22, devicePixelRatioF()));
    searchRow->addWidget(searchIcon);
    search_ = new QLineEdit(this);
    search_->setObjectName(QStringLiteral("paletaSearch"));
    search_->setPlaceholderText(orvo::tr(QStringLiteral("Type a command or search…")));
    search_->setFrame(false);
    search_->setFont(ShellStyle::font(this, TypeSize::bodyLarge));
    search_->setStyleSheet(QStringLiteral("QLineEdit { background: transparent; border: none; color: %1; }").arg(fg.name()));
    // The filter sees the keys before the field does, so the arrows and Enter can drive the list
    // while the focus stays in the text.
    search_->installEventFilter(this);
    searchRow->addWidget(search_, 1);
    layout->addLayout(searchRow);

    auto* divider = new QFrame(this);
    divider->setFixedHeight(1);
    divider->setStyleSheet(QStringLiteral("background: %1;").arg(ShellStyle::separatorColor().name()));
    layout->addWidget(divider);

    auto* scroll = scroll_ = new QScrollArea(this);
    ShellStyle::noTabStop(scroll);  // its rows are the stops of Tab
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setStyleSheet(QStringLiteral("QScrollArea, QScrollArea > QWidget > QWidget { background: transparent; }"));
    // Made without a parent because setWidget() below hands it to the scroll area, which then owns
    // it.
    list_ = new QWidget;
    rows_ = new QVBoxLayout(list_);
    rows_->setContentsMargins(8, 8, 8, 8);
    rows_->setSpacing(2);
    scroll->setWidget(list_);
    layout->addWidget(scroll, 1);

    empty_ = new QLabel(orvo::tr(QStringLiteral("Nothing matches that.")), this);
    empty_->setObjectName(QStringLiteral("paletaEmpty"));
    empty_->setAlignment(Qt::AlignCenter);
    empty_->setStyleSheet(QStringLiteral("color: %1; padding: 24px;").arg(muted.name()));
    // The empty state takes the list's place, so the footer stays at the foot.
    layout->addWidget(empty_, 1);

    auto* footer = new QLabel(orvo::tr(QStringLiteral("↑↓ to move · Enter to open · Esc to close")), this);
    footer->setObjectName(QStringLiteral("paletaFooter"));
    footer->setFont(ShellStyle::font(this, TypeSize::label));
    footer->setStyleSheet(QStringLiteral("color: %1; padding: 10px 16px;").arg(muted.name()));
    layout->addWidget(footer);

    // A new text gives a new list, so the old index would point at an unrelated command; the
    // highlight goes back to the first match.
    connect(search_, &QLineEdit::textChanged, this, [this] {
        index_ = 0;
        rebuildList();
    });
    // The first fill has to come after the scroll area and the empty label are made, since
    // rebuildList() shows or hides both.
    rebuildList();
}

QString CommandPalette::query() const
{
    return search_->text();
}

QSize CommandPalette::sizeHint() const
{
    return {kWidth, kMaxHeight};
}

void CommandPalette::rebuildList()
{
    // takeAt() gives up the layout item, so it is deleted here, while its widget is left to the
    // event loop with deleteLater(). The closing stretch is an item without a widget, hence the
    // check.
    while (QLayoutItem* item = rows_->takeAt(0)) {
        if (item->widget()) item->widget()->deleteLater();
        delete item;
    }
    const QList<Command> shown = visible();
    for (int i = 0; i < shown.size(); ++i) {
        const Command c = shown[i];
        // The row's callback holds its own copy of the command, as the filtered list is gone when
        // this method returns.
        rows_->addWidget(new CommandPaletteRow(c, i == index_, dark_, [this, c] { choose(c); }, list_));
    }
    // Takes up the spare height below the rows, so that a short list stays at the top instead of
    // spreading out.
    rows_->addStretch(1);
    empty_->setVisible(shown.isEmpty());
    scroll_->setVisible(!shown.isEmpty());
}

void CommandPalette::move(int delta)
{
    const int n = int(visible().size());
    if (n == 0) return;
    // Wraps at both ends. The extra + n is needed because % keeps the sign in C++: with 5 rows, Up
    // from 0 gives (-1 % 5 + 5) % 5 = 4, and Down from 4 gives 5 % 5 = 0. The return above keeps
    // an empty list from dividing by zero.
    index_ = ((index_ + delta) % n + n) % n;
    rebuildList();
}

void CommandPalette::confirm()
{
    const QList<Command> shown = visible();
    if (shown.isEmpty()) return;
    // The index is clamped to the list as filtered now, so the access stays in range.
    choose(shown[qBound(0, index_, int(shown.size()) - 1)]);
}

void CommandPalette::choose(const Command& command)
{
    closePanel(this, QVariant(command.route));
}

bool CommandPalette::eventFilter(QObject* watched, QEvent* event)
{
    // Returning true stops the key here; other keys go on to the field as normal typing.
    if (watched == search_ && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        switch (key->key()) {
        case Qt::Key_Down: move(1); return true;
        case Qt::Key_Up: move(-1); return true;
        case Qt::Key_Return:
        case Qt::Key_Enter: confirm(); return true;
        default: break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

// Handles the same keys when they reach the palette itself rather than the search field. Keys it
// has no use for go to the base class and are not accepted here.
void CommandPalette::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Down: move(1); break;
    case Qt::Key_Up: move(-1); break;
    case Qt::Key_Return:
    case Qt::Key_Enter: confirm(); break;
    default: QWidget::keyPressEvent(event); return;
    }
    event->accept();
}

}  // namespace orvo
