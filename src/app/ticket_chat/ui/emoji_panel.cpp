/*
 * Builds a picker of emojis from a search field, a skin tone menu, a row of tabs and a grid, and
 * hands a click out as picked(). Tab changes, tone changes and typing all end in showList(), which
 * refills the grid: blank search text goes there through showGroup(), other text through the
 * catalogue's search. The recent emojis live outside the widget, in one list for the whole
 * process, so a new panel starts with what an earlier one collected.
 */
#include "ticket_chat/ui/emoji_panel.h"

#include "ticket_chat/emoji_catalogue.h"
#include "ui/length_counter.h"
#include "ui/style.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QTabBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace orvo {

using namespace Qt::StringLiterals;

namespace {
// Made at the first call and shared by all panels of the process. The reference lets the click
// handler change it in place, while recents() hands out a copy.
QStringList& recentList()
{
    static QStringList list;
    return list;
}
// The position here is the tone number kept in tone_ and passed to EmojiCatalogue::toned(): 0 is
// the plain hand, 1 to 5 go from light to dark.
const QStringList kTones{u"✋"_s, u"✋🏻"_s, u"✋🏼"_s, u"✋🏽"_s, u"✋🏾"_s, u"✋🏿"_s};
}  // namespace

QFont EmojiPanel::emojiFont(int pixelSize)
{
    QFont f(u"Noto Color Emoji"_s);
    f.setPixelSize(pixelSize);
    return f;
}

QStringList EmojiPanel::recents() { return recentList(); }

EmojiPanel::EmojiPanel(QWidget* parent) : QWidget(parent)
{
    setObjectName(u"emojiPanel"_s);
    // A QWidget subclass does not paint a style sheet's background without this, so the panel
    // colour and top line set in retranslate() would be missing.
    setAttribute(Qt::WA_StyledBackground);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 4, 8, 4);
    layout->setSpacing(4);
    auto* top = new QHBoxLayout;
    search_ = new QLineEdit(this);
    search_->setObjectName(u"emojiSearch"_s);
    search_->setPlaceholderText(u"Search"_s);
    search_->setClearButtonEnabled(true);
    top->addWidget(search_, 1);
    toneButton_ = new QToolButton(this);
    toneButton_->setObjectName(u"emojiTone"_s);
    toneButton_->setFont(emojiFont(18));
    toneButton_->setText(kTones.first());
    toneButton_->setAutoRaise(true);
    toneButton_->setPopupMode(QToolButton::InstantPopup);
    auto* toneMenu = new QMenu(toneButton_);
    for (int i = 0; i < kTones.size(); ++i) {
        QAction* a = toneMenu->addAction(kTones.at(i));
        a->setFont(emojiFont(18));
        // The items hold text that is already toned, so a new tone has to refill the grid, from
        // the search when there is one, else from the current tab.
        connect(a, &QAction::triggered, this, [this, i] {
            tone_ = i;
            toneButton_->setText(kTones.at(i));
            if (search_->text().trimmed().isEmpty()) showGroup(tabs_->currentIndex());
            else showList(EmojiCatalogue::search(EmojiCatalogue::groups(), search_->text()));
        });
    }
    toneButton_->setMenu(toneMenu);
    top->addWidget(toneButton_);
    layout->addLayout(top);
    layout->addWidget(new LengthCounter(search_, 60, this, LengthCounter::Mode::StopsAtLimit));
    tabs_ = new QTabBar(this);
    tabs_->setObjectName(u"emojiTabs"_s);
    tabs_->setExpanding(false);
    tabs_->setDrawBase(false);
    tabs_->setFont(emojiFont(16));
    // Tab 0 is the recents, so the catalogue's group n sits at tab n + 1; showGroup() takes the 1
    // off again.
    tabs_->addTab(u"🕘"_s);
    for (const EmojiGroup& g : EmojiCatalogue::groups()) {
        // A group without emojis still gets its tab, blank, or the tabs after it would open the
        // wrong group.
        const int index = tabs_->addTab(g.emojis.isEmpty() ? QString() : g.emojis.first().text);
        tabs_->setTabToolTip(index, g.name);
    }
    layout->addWidget(tabs_);
    grid_ = new QListWidget(this);
    grid_->setObjectName(u"emojiGrid"_s);
    grid_->setViewMode(QListView::IconMode);
    grid_->setFlow(QListView::LeftToRight);
    grid_->setWrapping(true);
    grid_->setResizeMode(QListView::Adjust);
    grid_->setMovement(QListView::Static);
    grid_->setUniformItemSizes(true);
    grid_->setGridSize({40, 40});
    grid_->setFont(emojiFont(24));
    grid_->setFrameShape(QFrame::NoFrame);
    // A click on an emoji leaves the keyboard focus where it was.
    grid_->setFocusPolicy(Qt::NoFocus);
    layout->addWidget(grid_, 1);
    empty_ = new QLabel(u"No Recents"_s, this);
    empty_->setObjectName(u"emojiEmpty"_s);
    empty_->setAlignment(Qt::AlignCenter);
    layout->addWidget(empty_, 1);
    connect(grid_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
        const QString emoji = item->text();
        QStringList& recent = recentList();
        // Taking the emoji out before putting it in front keeps it in the list once. With 28
        // recents, a new emoji makes 29 and the oldest falls off. The toned text is what is
        // stored, so one emoji in two tones counts as two.
        recent.removeAll(emoji);
        recent.prepend(emoji);
        while (recent.size() > kRecentLimit) recent.removeLast();
        emit picked(emoji);
    });
    connect(tabs_, &QTabBar::currentChanged, this, [this](int tab) {
        // Clearing a filled search fills the grid through textChanged, but an empty one sends no
        // signal, so the group is shown explicitly as well.
        search_->clear();
        showGroup(tab);
    });
    connect(search_, &QLineEdit::textChanged, this, [this](const QString& text) {
        if (text.trimmed().isEmpty()) showGroup(tabs_->currentIndex());
        else showList(EmojiCatalogue::search(EmojiCatalogue::groups(), text));
    });
    // Recents first; with none yet, the first group.
    tabs_->setCurrentIndex(recentList().isEmpty() && tabs_->count() > 1 ? 1 : 0);
    // Needed when the index stays 0: the first tab is current already, so setCurrentIndex() sends
    // no signal to fill the grid.
    showGroup(tabs_->currentIndex());
    retranslate();
}

void EmojiPanel::showGroup(int tab)
{
    // Also takes -1, which a tab bar gives when no tab is current.
    if (tab <= 0) {
        QList<Emoji> recents;
        // A recent is known by its text alone; with no name, showList() gives it no tooltip.
        for (const QString& r : recentList()) recents.append({r, QString(), {}});
        showList(recents);
        // Comes after showList(), which hides the note and shows the grid whatever the list holds.
        empty_->setVisible(recents.isEmpty());
        grid_->setVisible(!recents.isEmpty());
        return;
    }
    const QList<EmojiGroup>& groups = EmojiCatalogue::groups();
    if (tab - 1 < groups.size()) showList(groups.at(tab - 1).emojis);
}

void EmojiPanel::showList(const QList<Emoji>& emojis)
{
    // Holds back repainting until the grid is full again.
    grid_->setUpdatesEnabled(false);
    grid_->clear();
    for (const Emoji& e : emojis) {
        auto* item = new QListWidgetItem(EmojiCatalogue::toned(e, tone_), grid_);
        item->setTextAlignment(Qt::AlignCenter);
        item->setSizeHint({40, 40});
        if (!e.name.isEmpty()) item->setToolTip(e.name);
    }
    grid_->setUpdatesEnabled(true);
    // The note is for recents only: a search that finds nothing shows an empty grid.
    empty_->setVisible(false);
    grid_->setVisible(true);
}

void EmojiPanel::retranslate()
{
    // Setting the style sheet sends a style change of its own.
    if (applying_) return;
    // setStyleSheet() sends its style change before it returns, and changeEvent() answers that by
    // calling this method; the flag ends the circle.
    applying_ = true;
    const ThemeTokens& t = ShellStyle::tokens();
    setStyleSheet(u"#emojiPanel { background: %1; border-top: 1px solid %2; } QListWidget { background: transparent; }"
                  " QLabel#emojiEmpty { color: %3; }"_s
                      .arg(ShellStyle::css(t.panel), ShellStyle::css(t.separator), ShellStyle::css(t.textMuted)));
    applying_ = false;
}

void EmojiPanel::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // The theme's colours are written into the style sheet as text, so they follow a new theme
    // only when the sheet is made again.
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::StyleChange) retranslate();
}

}  // namespace orvo
