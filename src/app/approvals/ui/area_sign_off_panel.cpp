/*
 * Shows one area's checklist for a booking and lets a person who may act for that area save it,
 * sign it off or withdraw the sign-off. load() reads the booking's entries into state_, and
 * buildContent() makes the widgets from it; their handlers write each edit back to state_ and call
 * refresh(), which sets the controls from it again. saved_ is the snapshot last known to be
 * stored: keepDraft() compares with it to see whether there is unsaved work, and save() to see
 * whether someone else saved meanwhile. startSave() is the gate in front of save(), and saving_
 * keeps a second save out until the first has ended.
 */
#include "approvals/ui/area_sign_off_panel.h"

#include "approvals/approval_writes.h"
#include "approvals/approvals_api.h"
#include "approvals/approvals_parts.h"
#include "approvals/ui/approvals_look.h"
#include "approvals/ui/budget_panel.h"
#include "core/draft_store.h"
#include "booking_outputs/booking_outputs_api.h"
#include "core/api_service.h"
#include "core/error_message.h"
#include "core/fire_and_forget.h"
#include "core/l10n/l10n.h"
#include "core/l10n/local_format.h"
#include "core/motion.h"
#include "rooms/room_booking.h"
#include "rooms/room_rules.h"
#include "session/app_context.h"
#include "session/auth_provider.h"
#include "shell/registry.h"
#include "ui/adaptive_panel.h"
#include "ui/draft_notice.h"
#include "ui/flow_layout.h"
#include "ui/length_counter.h"
#include "ui/material_icon.h"
#include "ui/spinner.h"
#include "ui/style.h"
#include "ui/text_fit.h"
#include "ui/toast_notification.h"

#include <QAbstractButton>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QToolButton>
#include <QUrlQuery>
#include <QVBoxLayout>
#include <algorithm>

namespace orvo {

using namespace Qt::StringLiterals;
namespace look = approvals_look;

namespace {

// The longest text a checklist field takes.
constexpr int kMaxFieldText = 200;

// The longest internal notes, in QString units. The limit works differently from kMaxFieldText:
// notes are cut while they are typed, whereas a checklist field may run over and holds up the save
// instead.
constexpr int kNotesMax = 2000;

// One checklist item: a rounded box that is green and ticked when the item is, the label and the
// hint below. The whole row flips the tick.
class TickRow : public QAbstractButton {
public:
    // The label and hint are painted by hand and never set as the button's text, so the label has
    // to be given as the accessible name for a screen reader to have something to say.
    TickRow(const QString& label, const QString& hint, QWidget* parent) : QAbstractButton(parent), label_(label), hint_(hint)
    {
        // A checkable button flips itself before it emits clicked, so the handler in itemRow()
        // receives the new value and has to put the old one back when the click doesn't count.
        setCheckable(true);
        setCursor(Qt::PointingHandCursor);
        setFocusPolicy(Qt::StrongFocus);
        setAccessibleName(label);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    }
    QSize sizeHint() const override
    {
        const int w = std::max(240, width());
        return {w, heightForWidth(w)};
    }
    bool hasHeightForWidth() const override { return true; }
    // The text gets the width less 44: 38 up to its left edge (6 margin, 22 box, 10 gap) and 6 on
    // the far side. At 300 wide it wraps at 256; a label 17 high with a hint 14 high gives 17 + 2
    // + 14 + 12 = 45. The floor of 34 is the box with 6 above and below, so a single short line
    // never clips it. These numbers must match the rectangles in paintEvent().
    int heightForWidth(int w) const override
    {
        const QRect text(0, 0, std::max(40, w - 44), 1000);
        int h = QFontMetrics(labelFont()).boundingRect(text, Qt::TextWordWrap, label_).height();
        if (!hint_.isEmpty())
            h += 2 + QFontMetrics(hintFont()).boundingRect(text, Qt::TextWordWrap, hint_).height();
        return std::max(34, h + 12);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const bool rtl = layoutDirection() == Qt::RightToLeft;
        // The row is mirrored by hand for right-to-left. At 300 wide the box lies at 6 to 28 and
        // the text at 38 to 294; mirrored, the box lies at 272 to 294 and the text at 6 to 262, so
        // both keep the same gap of 10.
        QRectF box(rtl ? width() - 28 : 6, 6, 22, 22);
        const QColor green = look::green();
        if (isChecked()) {
            p.setPen(QPen(green, 1.5));
            p.setBrush(ShellStyle::withAlpha(green, 0.15));
        } else {
            p.setPen(QPen(ShellStyle::separatorColor(), 1));
            p.setBrush(Qt::NoBrush);
        }
        // Set before anything is drawn, so the box, the tick and both texts fade together.
        if (!isEnabled())
            p.setOpacity(0.5);
        // The inset is half of the 1.5 pen, which keeps the whole stroke inside the 22 pixel box.
        p.drawRoundedRect(box.adjusted(0.75, 0.75, -0.75, -0.75), 6, 6);
        if (isChecked())
            MaterialIcon::paint(p, box, u"check"_s, green);
        const QRect text = rtl ? QRect(6, 6, width() - 44, height() - 6) : QRect(38, 6, width() - 44, height() - 6);
        p.setPen(ShellStyle::strongColor());
        p.setFont(labelFont());
        // Receives the rectangle the label really took once wrapped; its height decides where the
        // hint starts, so the label must be drawn first.
        QRect used;
        // At the leading edge, next to the box, each text in its own direction.
        p.drawText(text, TextFit::directedFlags(label_, layoutDirection(), Qt::TextWordWrap | Qt::AlignLeft), label_, &used);
        if (!hint_.isEmpty()) {
            p.setPen(ShellStyle::mutedColor());
            p.setFont(hintFont());
            p.drawText(text.adjusted(0, used.height() + 2, 0, 0), TextFit::directedFlags(hint_, layoutDirection(), Qt::TextWordWrap | Qt::AlignLeft),
                       hint_);
        }
    }

private:
    QFont labelFont() const { return ShellStyle::font(this, TypeSize::body); }
    QFont hintFont() const { return ShellStyle::font(this, TypeSize::label); }
    QString label_, hint_;
};

QLabel* sectionTitle(const QString& text, QWidget* parent)
{
    auto* l = new QLabel(parent);
    l->setFont(ShellStyle::font(parent, TypeSize::label, QFont::Bold));
    l->setStyleSheet(u"color: %1; padding-top: 8px;"_s.arg(ShellStyle::css(ShellStyle::mutedColor())));
    ShellStyle::setCaption(l, text, 1);
    return l;
}

// The signers line: one short segment per person who holds the area, green for those who signed.
class SignerSegments : public QWidget {
public:
    explicit SignerSegments(QWidget* parent) : QWidget(parent) { setFixedHeight(8); }
    void set(int total, int signedCount)
    {
        total_ = total;
        signed_ = signedCount;
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        // Each segment is 26 wide with 6 between, hence the step of 32 in the loop. Three people
        // take 3 * 26 + 2 * 6 = 90, so in a width of 300 the segments start at 105, 137 and 169.
        // With nobody the width is 0 and the loop draws nothing.
        const int w = total_ * 26 + std::max(0, total_ - 1) * 6;
        int x = (width() - w) / 2;
        for (int i = 0; i < total_; ++i, x += 32) {
            // The green ones fill up from the left, so the line shows how many have signed, not
            // which person did.
            p.setBrush(i < signed_ ? look::green() : ShellStyle::withAlpha(ShellStyle::strongColor(), 0.12));
            p.drawRoundedRect(QRectF(x, 2, 26, 4), 2, 2);
        }
    }

private:
    int total_ = 0;
    int signed_ = 0;
};

}  // namespace

// Builds the parts that stay for the panel's whole life, the header and the stack of pages. The
// checklist itself is made later by buildContent(), once there is data for it.
AreaSignOffPanel::AreaSignOffPanel(QString bookingId, ApprovalArea area, QString title, std::function<void()> onChanged,
                                   QWidget* parent)
    : QWidget(parent), bookingId_(std::move(bookingId)), area_(area), title_(std::move(title)), onChanged_(std::move(onChanged))
{
    setObjectName(u"areaSignOffPanel"_s);
    if (AuthProvider* auth = AppContext::auth(); auth && auth->user())
        userId_ = auth->user()->id;
    // Without an auth provider this is false, and the panel then only shows the area: keepDraft()
    // and startSave() return early and actions() leaves out its buttons.
    mayAct_ = AppContext::auth() && sign_off::mayActFor(AppContext::auth()->user(), area_);
    // The key is made from the user, the booking and the area, so userId_ must be filled in before
    // this line.
    draftKey_ = sign_off::draftKey(userId_, bookingId_, area_);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto* header = new QWidget(this);
    header->setObjectName(u"signOffHeader"_s);
    auto* h = new QHBoxLayout(header);
    h->setContentsMargins(20, 16, 12, 12);
    h->setSpacing(12);
    auto* tile = new QLabel(header);
    tile->setFixedSize(38, 38);
    tile->setAlignment(Qt::AlignCenter);
    tile->setPixmap(MaterialIcon::pixmap(approval_area::icon(area_), ShellStyle::strongColor(), 22, devicePixelRatioF()));
    tile->setStyleSheet(u"background: %1; border-radius: 10px;"_s.arg(ShellStyle::css(ShellStyle::tokens().raised)));
    h->addWidget(tile);
    auto* names = new QVBoxLayout;
    names->setSpacing(0);
    auto* areaLabel = new QLabel(approval_area::label(area_), header);
    areaLabel->setObjectName(u"signOffArea"_s);
    areaLabel->setFont(ShellStyle::font(header, TypeSize::titleLarge, QFont::Bold));
    names->addWidget(areaLabel);
    auto* sub = new QLabel(header);
    sub->setTextFormat(Qt::PlainText);
    sub->setText(title_);
    sub->setObjectName(u"signOffTitle"_s);
    sub->setStyleSheet(u"color: %1;"_s.arg(ShellStyle::css(ShellStyle::mutedColor())));
    sub->setMaximumWidth(420);
    names->addWidget(sub);
    h->addLayout(names);
    // The room the names leave goes here, so the tile and the names stay at the start and the pill
    // keeps its own width next to the close button (the names stop growing at the title's 420).
    h->addStretch(1);
    readyPill_ = look::pill(u"✓ "_s + orvo::tr(u"Ready"_s), look::green(), header);
    readyPill_->setObjectName(u"signOffReady"_s);
    readyPill_->hide();
    h->addWidget(readyPill_);
    auto* closeButton = new QToolButton(header);
    closeButton->setObjectName(u"signOffClose"_s);
    closeButton->setIcon(MaterialIcon::icon(u"close"_s, ShellStyle::strongColor(), 20));
    closeButton->setToolTip(orvo::tr(u"Close"_s));
    closeButton->setAccessibleName(orvo::tr(u"Close"_s));
    closeButton->setAutoRaise(true);
    closeButton->setCursor(Qt::PointingHandCursor);
    connect(closeButton, &QToolButton::clicked, this, &AreaSignOffPanel::close);
    h->addWidget(closeButton);
    column->addWidget(header);
    auto* line = new QFrame(this);
    line->setFixedHeight(1);
    line->setStyleSheet(u"background: %1;"_s.arg(ShellStyle::css(ShellStyle::separatorColor())));
    column->addWidget(line);

    // load() picks the pages by index, so they must be added in this order: 0 the spinner, 1 the
    // error, 2 the scroll area with the checklist.
    stack_ = new QStackedWidget(this);
    auto* spinnerPage = new QWidget(stack_);
    spinnerPage->setMinimumHeight(240);
    auto* sl = new QVBoxLayout(spinnerPage);
    sl->addWidget(new Spinner(spinnerPage, 28), 0, Qt::AlignCenter);
    stack_->addWidget(spinnerPage);
    errorLabel_ = new QLabel(stack_);
    errorLabel_->setTextFormat(Qt::PlainText);
    errorLabel_->setObjectName(u"signOffError"_s);
    errorLabel_->setWordWrap(true);
    errorLabel_->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    // The margins go into the style sheet: a sheet sets a label's contents margins from its own box.
    errorLabel_->setStyleSheet(u"color: %1; padding: 20px;"_s.arg(ShellStyle::css(ShellStyle::tokens().dangerText)));
    stack_->addWidget(errorLabel_);
    scroll_ = new QScrollArea(stack_);
    scroll_->setObjectName(u"signOffScroll"_s);
    scroll_->setWidgetResizable(true);
    scroll_->setFrameShape(QFrame::NoFrame);
    scroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    stack_->addWidget(scroll_);
    column->addWidget(stack_, 1);

    // Must come last: a QCoro task starts running at once, and load() switches stack_ before it
    // first waits.
    fireAndForget(load(), u"[SignOff] load"_s);
}

// Covers the cases where the panel goes away without close(), such as its parent being deleted.
// keepDraft() reads only members of this class, which are still alive here.
AreaSignOffPanel::~AreaSignOffPanel() { keepDraft(); }

// Used by the close button and by save() after a sign-off or a withdrawal. The draft has to be
// kept before saved_ is reset, because keepDraft() does nothing once saved_ is empty.
void AreaSignOffPanel::close()
{
    keepDraft();
    saved_.reset();  // kept once; the destructor has nothing more to do
    closePanel(this);
}

// Tick an item and close, and the snapshots differ, so a draft is stored; tick it and untick it
// again, and they agree, so an older draft is removed instead. Until the first load has succeeded
// saved_ is empty, and a stored draft is left as it was. Exceptions stop here because the
// destructor calls this too, and one leaving a destructor would end the program.
void AreaSignOffPanel::keepDraft()
{
    if (!saved_ || !mayAct_)
        return;
    const QJsonObject now = sign_off::snapshot(area_, state_);
    try {
        if (sign_off::sameWork(now, *saved_))
            DraftStore::clear(draftKey_);
        else
            DraftStore::save(draftKey_, now);
    } catch (...) {
        qWarning("[SignOff] the draft could not be kept: %s", qPrintable(errorMessage(std::current_exception())));
    }
}

// Reads the area afresh and rebuilds the content, both at the start and after a draft is
// discarded. The panel can be deleted while the request runs, so members may be touched after the
// wait only when self is still set; that holds in the catch block too. loaded() is emitted on
// success and on failure alike.
QCoro::Task<void> AreaSignOffPanel::load()
{
    QPointer<AreaSignOffPanel> self(this);
    loading_ = true;
    stack_->setCurrentIndex(0);
    try {
        const QJsonArray entries = co_await booking_outputs_api::getAreaApprovals(ApiService::instance(), bookingId_);
        if (!self)
            co_return;
        state_ = sign_off::fromEntries(entries, area_, userId_);
        loading_ = false;
        error_.clear();
        // Taken before a draft is applied, so that the restored work still counts as unsaved:
        // closing again keeps it, and save() has the stored state to compare with.
        saved_ = sign_off::snapshot(area_, state_);
        std::optional<QJsonObject> draft;
        // A draft that cannot be read is treated as no draft; without this inner block its
        // exception would reach the outer one and show the error page although the area was read.
        try {
            draft = DraftStore::read(draftKey_);
        } catch (...) {
        }
        // A draft equal to what is stored has nothing to give back and is dropped without a
        // notice. One that differs is laid over the fresh state and announced. Someone who may not
        // act gets no draft applied, and it stays in the store.
        if (draft && mayAct_) {
            if (sign_off::sameWork(*draft, *saved_)) {
                DraftStore::clear(draftKey_);
            } else {
                sign_off::applyDraft(state_, *draft);
                draftRestored_ = true;
            }
        }
        buildContent();
        stack_->setCurrentIndex(2);
        emit loaded();
    } catch (...) {
        if (!self)
            co_return;
        loading_ = false;
        error_ = errorMessage(std::current_exception());
        errorLabel_->setText(error_);
        stack_->setCurrentIndex(1);
        emit loaded();
    }
}

// The stored draft has to go first, as load() would otherwise read it and restore it again. The
// flag is lowered here because load() only ever raises it. The edits on screen are replaced when
// load() fills state_ from the backend.
void AreaSignOffPanel::discardDraft()
{
    DraftStore::clear(draftKey_);
    draftRestored_ = false;
    fireAndForget(load(), u"[SignOff] reload"_s);
}

// Makes the whole page from state_, after a load and after save() has merged in someone else's
// work. The maps and lists hold pointers into the previous page, so they are emptied first and
// filled again as the rows are made; otherwise refresh() would reach widgets that are gone.
void AreaSignOffPanel::buildContent()
{
    items_.clear();
    editors_.clear();
    limits_.clear();
    requiredPills_.clear();
    roomChips_.clear();
    auto* content = new QWidget;
    content->setObjectName(u"signOffContent"_s);
    auto* v = new QVBoxLayout(content);
    v->setContentsMargins(20, 16, 20, 20);
    v->setSpacing(8);

    if (QWidget* card = proposalCard(content))
        v->addWidget(card);

    // Progress.
    auto* progressRow = new QHBoxLayout;
    progressRow->addWidget(look::mutedLabel(approval_area::summary(area_), content), 1);
    count_ = new QLabel(content);
    count_->setObjectName(u"signOffCount"_s);
    count_->setFont(ShellStyle::font(content, TypeSize::body, QFont::Bold));
    progressRow->addWidget(count_);
    v->addLayout(progressRow);
    bar_ = new look::ProgressBar(5, content);
    bar_->setObjectName(u"signOffBar"_s);
    v->addWidget(bar_);
    confirmed_ = look::mutedLabel(QString(), content);
    confirmed_->setObjectName(u"signOffConfirmed"_s);
    v->addWidget(confirmed_);

    // The restored draft.
    auto* notice = new DraftNotice(content);
    draftBanner_ = notice;
    connect(notice, &DraftNotice::discarded, this, &AreaSignOffPanel::discardDraft);
    v->addWidget(draftBanner_);

    for (const ChecklistGroup& group : approval_area::checklist(area_)) {
        v->addWidget(sectionTitle(orvo::tr(group.title), content));
        for (const ChecklistItem& item : group.items)
            v->addWidget(itemRow(item, content));
        for (const ChecklistField& field : group.fields)
            v->addWidget(fieldRow(field, content));
    }

    v->addSpacing(8);
    auto* budget = new BudgetPanel(bookingId_, area_, content);
    v->addWidget(budget);
    // Parts registered for this slot learn which booking they belong to and whether they may be
    // edited, which is true just for the marketing area and a person who may act for it. A factory
    // may return null, and then nothing is added.
    const QVariantMap agendaContext{{u"bookingId"_s, bookingId_}, {u"editable"_s, area_ == ApprovalArea::marketing && mayAct_}};
    for (const PartFactory& factory : Registry::instance().parts(QString(approvals_parts::kSignOffAgenda)))
        if (QWidget* part = factory(agendaContext, content))
            v->addWidget(part);

    v->addWidget(sectionTitle(orvo::tr(u"Internal notes"_s), content));
    notes_ = new QPlainTextEdit(content);
    notes_->setObjectName(u"signOffNotes"_s);
    notes_->setPlaceholderText(orvo::tr(u"Anything the team should know…"_s));
    notes_->setFixedHeight(QFontMetrics(notes_->font()).lineSpacing() * 3 + 16);
    // Filled before the handler below is connected, so opening the panel changes nothing in
    // state_. That is also why the counter gets its first text by hand further down.
    notes_->setPlainText(state_.notes);
    notes_->setReadOnly(!mayAct_);
    v->addWidget(notes_);
    notesCount_ = look::mutedLabel(QString(), content);
    notesCount_->setAlignment(Qt::AlignRight);
    v->addWidget(notesCount_);
    // Past the limit the end of the whole text is cut, wherever the typing took place: 1,990
    // characters and a paste of 30 make 2,020, of which the first 2,000 stay. The blocker keeps
    // setPlainText() from calling this handler again, and the cursor is moved because setting the
    // text puts it back at the start. Notes that were already longer when read stay whole until
    // the first edit.
    connect(notes_, &QPlainTextEdit::textChanged, this, [this] {
        QString text = notes_->toPlainText();
        if (text.size() > kNotesMax) {
            text.truncate(kNotesMax);
            const QSignalBlocker block(notes_);
            notes_->setPlainText(text);
            notes_->moveCursor(QTextCursor::End);
        }
        state_.notes = text;
        notesCount_->setText(LocalFormat::counter(text.size(), kNotesMax));
    });
    notesCount_->setText(LocalFormat::counter(state_.notes.size(), kNotesMax));

    v->addWidget(actions(content));
    v->addStretch(1);
    if (content_)
        content_->deleteLater();
    content_ = content;
    // The scroll area takes ownership of the new page, which was made without a parent, and
    // destroys the one it held before.
    scroll_->setWidget(content);
    bar_->setFraction(sign_off::progress(area_, state_),
                      sign_off::complete(area_, state_) ? look::green() : look::orange(), 260);
    refresh();
}

// Shows what the requester sent along for the area. It returns null when nothing was ticked and
// the notes are blank, and buildContent() then adds no card.
QWidget* AreaSignOffPanel::proposalCard(QWidget* parent)
{
    QStringList selected;
    const QJsonObject items = state_.brief.value(u"itens"_s).toObject();
    // Only a JSON true counts as ticked: toBool() gives false for a value of another type, such as
    // 1 or a string. The keys are gathered here just for lookup; the order of the chips comes from
    // the area's signals below.
    for (auto it = items.begin(); it != items.end(); ++it)
        if (it.value().toBool())
            selected.append(it.key());
    const QString notes = state_.brief.value(u"notas"_s).toString().trimmed();
    if (selected.isEmpty() && notes.isEmpty())
        return nullptr;
    auto* card = new QFrame(parent);
    card->setObjectName(u"signOffProposal"_s);
    card->setStyleSheet(look::cardStyle(card->objectName(), look::orange(), ShellStyle::withAlpha(look::orange(), 0.08)));
    auto* v = new QVBoxLayout(card);
    v->setContentsMargins(14, 12, 14, 12);
    auto* head = new QHBoxLayout;
    auto* icon = new QLabel(card);
    icon->setPixmap(MaterialIcon::pixmap(u"outgoing_mail"_s, look::orange(), 16, devicePixelRatioF()));
    head->addWidget(icon);
    auto* title = new QLabel(orvo::tr(u"What the client partner asked for"_s), card);
    title->setFont(ShellStyle::font(card, TypeSize::label, QFont::Bold));
    title->setStyleSheet(u"color: %1;"_s.arg(ShellStyle::css(look::orange())));
    head->addWidget(title, 1);
    v->addLayout(head);
    if (state_.requester && !state_.requester->isEmpty()) {
        auto* r = look::mutedLabel(trArgs(u"Requested by %s — align details with them on Teams."_s, {*state_.requester}), card);
        r->setObjectName(u"signOffRequester"_s);
        v->addWidget(r);
    }
    // One chip per signal of the area that the requester ticked, in the area's order, each with its
    // icon; the chips wrap to the card's width.
    QWidget* chipBox = nullptr;
    for (const ProposalSignal& signal : approval_area::proposalSignals(area_)) {
        if (!selected.contains(signal.key))
            continue;
        // Made with the first matching signal, so a brief without one leaves no empty box in the
        // card.
        if (!chipBox) {
            chipBox = new QWidget(card);
            chipBox->setObjectName(u"signOffSignals"_s);
            new FlowLayout(chipBox, 6, 6);
            chipBox->layout()->setContentsMargins(0, 2, 0, 2);
        }
        auto* chip = new QFrame(chipBox);
        chip->setObjectName(u"signal_"_s + signal.key);
        // The selector names this one chip because a QLabel is a QFrame too: a plain QFrame rule
        // would also give the icon and the text inside it a background and rounded corners. The
        // object name must therefore be set before the sheet is built.
        chip->setStyleSheet(u"QFrame#%1 { background: %2; border-radius: 8px; }"_s.arg(chip->objectName(),
                                                                                     ShellStyle::css(ShellStyle::tokens().raised)));
        auto* ch = new QHBoxLayout(chip);
        ch->setContentsMargins(8, 4, 10, 4);
        ch->setSpacing(6);
        auto* icon = new QLabel(chip);
        icon->setObjectName(u"signalIcon"_s);
        icon->setPixmap(MaterialIcon::pixmap(signal.icon, look::orange(), 16, devicePixelRatioF()));
        ch->addWidget(icon);
        auto* text = new QLabel(chip);
        text->setObjectName(u"signalLabel"_s);
        text->setTextFormat(Qt::PlainText);
        text->setText(orvo::tr(signal.label));
        ch->addWidget(text);
        chipBox->layout()->addWidget(chip);
    }
    if (chipBox)
        v->addWidget(chipBox);
    if (!notes.isEmpty()) {
        auto* n = new QLabel(notes, card);
        n->setObjectName(u"signOffBriefNotes"_s);
        n->setTextFormat(Qt::PlainText);
        n->setWordWrap(true);
        v->addWidget(n);
    }
    return card;
}

// Listens to clicked rather than toggled. refresh() sets the tick with setChecked(), which emits
// toggled but not clicked, so setting a row from state_ never comes back here as an edit.
QWidget* AreaSignOffPanel::itemRow(const ChecklistItem& item, QWidget* parent)
{
    auto* row = new TickRow(orvo::tr(item.label), item.hint && !item.hint->isEmpty() ? orvo::tr(*item.hint) : QString(), parent);
    row->setObjectName(u"item_"_s + item.key);
    row->setChecked(state_.items.value(item.key, false));
    const QString key = item.key;
    connect(row, &QAbstractButton::clicked, this, [this, key, row = static_cast<QAbstractButton*>(row)](bool checked) {
        // The row has already flipped itself by now, so a refused click must be undone from
        // state_, or the row would show a tick that isn't going to be saved.
        if (saving_ || !mayAct_) {
            row->setChecked(state_.items.value(key, false));
            return;
        }
        state_.items.insert(key, checked);
        refresh();
    });
    items_.insert(item.key, row);
    return row;
}

// Builds the label, the pill and the hint, then the input for the field's kind. Only text inputs
// are entered in editors_; a rooms field returns early and keeps its value solely in
// state_.fields, shown through its chips. refresh() and save() rely on that when they go through
// editors_.
QWidget* AreaSignOffPanel::fieldRow(const ChecklistField& field, QWidget* parent)
{
    auto* box = new QWidget(parent);
    auto* v = new QVBoxLayout(box);
    v->setContentsMargins(0, 6, 0, 2);
    v->setSpacing(4);
    auto* head = new QHBoxLayout;
    auto* label = new QLabel(orvo::tr(field.label), box);
    label->setFont(ShellStyle::font(box, TypeSize::body, QFont::DemiBold));
    head->addWidget(label);
    if (field.required) {
        auto* pill = look::pill(orvo::tr(u"Required"_s), look::orange(), box);
        pill->setObjectName(u"required_"_s + field.key);
        requiredPills_.insert(field.key, pill);
        head->addWidget(pill);
    }
    head->addStretch(1);
    v->addLayout(head);
    if (field.hint && !field.hint->isEmpty())
        v->addWidget(look::mutedLabel(orvo::tr(*field.hint), box));
    if (field.kind == FieldKind::rooms) {
        v->addWidget(roomPicker(field, box));
        return box;
    }
    auto* edit = new QLineEdit(state_.fields.value(field.key), box);
    edit->setObjectName(u"field_"_s + field.key);
    edit->setAccessibleName(orvo::tr(field.label));
    edit->setReadOnly(!mayAct_);
    if (field.kind == FieldKind::number) {
        // The length is capped in the editor itself, so a number field gets no LengthCounter and
        // can't hold up a save through overLimit().
        edit->setMaxLength(7);
        edit->setPlaceholderText(u"0"_s);
        edit->setInputMethodHints(Qt::ImhDigitsOnly);
    }
    const QString key = field.key;
    // state_ takes the trimmed text while the editor keeps what was typed, spaces included;
    // refresh() allows for that difference.
    connect(edit, &QLineEdit::textChanged, this, [this, key](const QString& text) {
        state_.fields.insert(key, text.trimmed());
        refresh();
    });
    editors_.insert(field.key, edit);
    v->addWidget(edit);
    if (field.kind != FieldKind::number) {
        // Nothing typed is cut: past the limit the panel saves nothing until the text is shortened.
        auto* limit = new LengthCounter(edit, kMaxFieldText, box);
        limits_.append(limit);
        connect(limit, &LengthCounter::overChanged, this, [this] { refresh(); });
        v->addWidget(limit);
    }
    return box;
}

// One chip per room type, in the display order. The field's value is a single string holding the
// chosen rooms: a click adds or removes one name in it through toggleRoom(), and refresh() reads
// it back with roomsOf() to set the chips.
QWidget* AreaSignOffPanel::roomPicker(const ChecklistField& field, QWidget* parent)
{
    auto* row = new QWidget(parent);
    auto* h = new QHBoxLayout(row);
    h->setContentsMargins(0, 0, 0, 0);
    h->setSpacing(6);
    const QString key = field.key;
    for (RoomType room : RoomBooking::displayOrder()) {
        auto* chip = new QToolButton(row);
        const QString name = enumName(room);
        // refresh() gets the room's name back by dropping the first five characters, the length of
        // "room_", so the prefix can't change here alone.
        chip->setObjectName(u"room_"_s + name);
        chip->setText(RoomBooking::roomLabel(room));
        chip->setProperty("roomIcon", room_rules::iconOf(room));
        chip->setCheckable(true);
        chip->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        chip->setCursor(Qt::PointingHandCursor);
        connect(chip, &QToolButton::clicked, this, [this, key, name, chip] {
            if (saving_ || !mayAct_) {
                chip->setChecked(!chip->isChecked());
                return;
            }
            state_.fields.insert(key, sign_off::toggleRoom(state_.fields.value(key), name));
            refresh();
        });
        roomChips_[key].append(chip);
        h->addWidget(chip);
    }
    h->addStretch(1);
    return row;
}

// Builds the signers line for everyone and, below it, the buttons for a person who may act. The
// buttons differ just in the status they hand to startSave(): READY to sign, PENDING to withdraw,
// and none to store the work without touching the sign-off.
QWidget* AreaSignOffPanel::actions(QWidget* parent)
{
    auto* box = new QWidget(parent);
    auto* v = new QVBoxLayout(box);
    v->setContentsMargins(0, 12, 0, 0);
    v->setSpacing(8);
    auto* line = new QFrame(box);
    line->setFixedHeight(1);
    line->setStyleSheet(u"background: %1;"_s.arg(ShellStyle::css(ShellStyle::separatorColor())));
    v->addWidget(line);
    signers_ = new SignerSegments(box);
    signers_->setObjectName(u"signOffSegments"_s);
    v->addWidget(signers_);
    signersText_ = new QLabel(box);
    signersText_->setTextFormat(Qt::PlainText);
    signersText_->setObjectName(u"signOffSigners"_s);
    signersText_->setAlignment(Qt::AlignCenter);
    signersText_->setWordWrap(true);
    v->addWidget(signersText_);
    signersHint_ = look::mutedLabel(orvo::tr(u"They sign here too: each one opens this event under My Area and signs for themselves."_s), box);
    signersHint_->setObjectName(u"signOffSignersHint"_s);
    signersHint_->setAlignment(Qt::AlignCenter);
    v->addWidget(signersHint_);
    // The buttons and the missing box are not made in this case, which is why refresh() returns
    // before its last part under the same condition.
    if (!mayAct_)
        return box;

    withdraw_ = new QPushButton(MaterialIcon::icon(u"undo"_s, ShellStyle::strongColor(), 18), orvo::tr(u"Withdraw my sign-off"_s), box);
    withdraw_->setObjectName(u"signOffWithdraw"_s);
    withdraw_->setMinimumHeight(48);
    withdraw_->setCursor(Qt::PointingHandCursor);
    withdraw_->setStyleSheet(look::outlinedButtonStyle());
    connect(withdraw_, &QPushButton::clicked, this, [this] { startSave(u"PENDING"_s); });
    v->addWidget(withdraw_);

    missingBox_ = new QFrame(box);
    missingBox_->setObjectName(u"signOffMissing"_s);
    missingBox_->setStyleSheet(look::cardStyle(missingBox_->objectName(), ShellStyle::withAlpha(look::amber(), 0.4),
                                               ShellStyle::withAlpha(look::amber(), 0.10)));
    auto* mh = new QHBoxLayout(missingBox_);
    mh->setContentsMargins(12, 8, 12, 8);
    auto* mi = new QLabel(missingBox_);
    mi->setPixmap(MaterialIcon::pixmap(u"info_outline"_s, look::amber(), 18, devicePixelRatioF()));
    mh->addWidget(mi, 0, Qt::AlignTop);
    missingText_ = new QLabel(missingBox_);
    missingText_->setTextFormat(Qt::PlainText);
    missingText_->setObjectName(u"signOffMissingText"_s);
    missingText_->setWordWrap(true);
    mh->addWidget(missingText_, 1);
    v->addWidget(missingBox_);

    signOff_ = new QPushButton(MaterialIcon::icon(u"thumb_up"_s, ShellStyle::tokens().onStatus, 18), orvo::tr(u"Sign off for this area"_s), box);
    signOff_->setObjectName(u"signOffSign"_s);
    signOff_->setMinimumHeight(48);
    signOff_->setCursor(Qt::PointingHandCursor);
    signOff_->setStyleSheet(look::filledButtonStyle(look::green()));
    connect(signOff_, &QPushButton::clicked, this, [this] { startSave(u"READY"_s); });
    v->addWidget(signOff_);

    saveProgress_ = new QPushButton(orvo::tr(u"Save progress"_s), box);
    saveProgress_->setObjectName(u"signOffSave"_s);
    saveProgress_->setMinimumHeight(44);
    saveProgress_->setCursor(Qt::PointingHandCursor);
    saveProgress_->setStyleSheet(look::textButtonStyle(ShellStyle::strongColor()));
    connect(saveProgress_, &QPushButton::clicked, this, [this] { startSave(std::nullopt); });
    // While a save runs the button shows a small spinner in place of its text.
    auto* saving = new QHBoxLayout(saveProgress_);
    saving->setContentsMargins(0, 0, 0, 0);
    auto* spinner = new Spinner(saveProgress_, 18, 2.0, ShellStyle::strongColor());
    spinner->setObjectName(u"signOffSaving"_s);
    spinner->hide();
    saving->addWidget(spinner, 0, Qt::AlignCenter);
    v->addWidget(saveProgress_);
    return box;
}

// Sets the header pill and the page's controls from state_, so a handler need only change state_
// and call this. It can be called as often as needed, but does nothing before the first page
// exists. It must not trigger the handlers itself, or it would call itself again; hence the signal
// blocker on the editors.
void AreaSignOffPanel::refresh()
{
    if (!content_)
        return;
    readyPill_->setVisible(state_.ready);
    const int counted = int(sign_off::countedKeys(area_).size());
    const int ticked = sign_off::tickedCount(area_, state_);
    const bool complete = sign_off::complete(area_, state_);
    count_->setText(LocalFormat::fraction(ticked, counted));
    count_->setStyleSheet(u"color: %1;"_s.arg(ShellStyle::css(ticked == counted ? look::green() : ShellStyle::strongColor())));
    // qFuzzyCompare() measures the difference relative to the smaller value, which fails close to
    // 0; adding 1 to both sides avoids that. When the fraction hasn't moved, just the colour is
    // passed again.
    if (!qFuzzyCompare(bar_->fraction() + 1, sign_off::progress(area_, state_) + 1))
        bar_->setFraction(sign_off::progress(area_, state_), complete ? look::green() : look::orange(), 260);
    else
        bar_->setFraction(bar_->fraction(), complete ? look::green() : look::orange());
    confirmed_->setVisible(state_.ready && state_.confirmedBy.has_value());
    if (state_.confirmedBy)
        confirmed_->setText(trArgs(u"Confirmed by %s"_s, {*state_.confirmedBy}));
    draftBanner_->setVisible(draftRestored_);

    const bool editable = mayAct_ && !saving_;
    for (auto it = items_.begin(); it != items_.end(); ++it) {
        it.value()->setChecked(state_.items.value(it.key(), false));
        it.value()->setEnabled(editable);
    }
    for (auto it = editors_.begin(); it != editors_.end(); ++it) {
        // Compares trimmed text so that typing isn't disturbed. After "Hall " state_ holds "Hall",
        // the two count as equal and the space stays; a plain comparison would rewrite the editor
        // and swallow the space before the next word could be typed.
        if (it.value()->text().trimmed() != state_.fields.value(it.key())) {
            const QSignalBlocker block(it.value());
            it.value()->setText(state_.fields.value(it.key()));
        }
        // Depends on saving_ alone, unlike the ticks and chips. For someone who may not act the
        // editor was made read-only in fieldRow(), and leaving it enabled lets them still select
        // and copy the text.
        it.value()->setEnabled(!saving_);
    }
    for (auto it = requiredPills_.begin(); it != requiredPills_.end(); ++it) {
        const bool blank = state_.fields.value(it.key()).trimmed().isEmpty();
        look::setPill(it.value(), orvo::tr(u"Required"_s), blank ? look::orange() : look::green());
        // A required rooms field has no entry in editors_, so the lookup gives null and only its
        // pill changes colour.
        if (QLineEdit* e = editors_.value(it.key()))
            e->setStyleSheet(blank ? u"QLineEdit { border: 1px solid %1; }"_s.arg(ShellStyle::css(look::orange())) : QString());
    }
    for (auto it = roomChips_.begin(); it != roomChips_.end(); ++it) {
        const QStringList chosen = sign_off::roomsOf(state_.fields.value(it.key()));
        for (QAbstractButton* chip : it.value()) {
            const bool on = chosen.contains(chip->objectName().mid(5));
            chip->setChecked(on);
            chip->setEnabled(editable);
            const QColor fg = on ? look::green() : ShellStyle::strongColor();
            chip->setIcon(MaterialIcon::icon(on ? u"check_circle"_s : chip->property("roomIcon").toString(), fg, 16));
            chip->setStyleSheet(u"QToolButton { color: %1; background: %2; border: %3 solid %4; border-radius: 10px; padding: 6px 10px; %5 }"_s.arg(
                ShellStyle::css(ShellStyle::strongColor()), on ? ShellStyle::css(ShellStyle::withAlpha(look::green(), 0.12)) : u"transparent"_s,
                on ? u"1.5px"_s : u"1px"_s, ShellStyle::css(on ? look::green() : ShellStyle::separatorColor()),
                on ? u"font-weight: 600;"_s : QString()));
        }
    }

    const sign_off::SignersLine kind = sign_off::signersLine(state_);
    signers_->setVisible(kind == sign_off::SignersLine::segments);
    // The cast holds because actions() puts a SignerSegments into this member, and that class is
    // known in this file alone.
    static_cast<SignerSegments*>(signers_)->set(state_.total, int(state_.signedBy.size()));
    signersText_->setVisible(kind != sign_off::SignersLine::none);
    // The hint speaks to people who have yet to sign, so it goes once everyone has.
    signersHint_->setVisible(kind == sign_off::SignersLine::segments && !sign_off::allSigned(state_));
    if (kind == sign_off::SignersLine::nobodyHolds) {
        signersText_->setText(orvo::tr(u"Nobody holds this area yet — ask an admin to assign it."_s));
        signersText_->setStyleSheet(u"color: %1;"_s.arg(ShellStyle::css(look::orange())));
    } else if (kind == sign_off::SignersLine::segments) {
        signersText_->setText(sign_off::signersSentence(state_));
        signersText_->setStyleSheet(u"color: %1;"_s.arg(ShellStyle::css(ShellStyle::mutedColor())));
    }
    if (!mayAct_)
        return;
    // The sign button and the withdraw button exclude each other through signedByMe. Before
    // signing, with something missing, the box says what it is and the sign button stays visible
    // but disabled; when the checklist is ready the box goes and the button is enabled. After
    // signing, just withdrawing and saving progress remain.
    const bool canSign = sign_off::canSignOff(area_, state_);
    withdraw_->setVisible(state_.signedByMe);
    withdraw_->setEnabled(!saving_);
    missingBox_->setVisible(!state_.signedByMe && !canSign);
    missingText_->setText(sign_off::missingSentence(area_, state_));
    signOff_->setVisible(!state_.signedByMe);
    signOff_->setEnabled(!saving_ && canSign && !overLimit());
    saveProgress_->setEnabled(!saving_ && !overLimit());
    saveProgress_->setText(saving_ ? QString() : orvo::tr(u"Save progress"_s));
    // The text is empty while a save runs, so the name is set separately and a screen reader still
    // has one to announce.
    saveProgress_->setAccessibleName(orvo::tr(u"Save progress"_s));
    // Found by the object name given in actions(). The two must stay the same, since the result is
    // used directly.
    saveProgress_->findChild<Spinner*>(u"signOffSaving"_s)->setVisible(saving_);
}

// True as soon as one text field is past kMaxFieldText. Number and rooms fields are not in
// limits_, and with no text fields at all the answer is false.
bool AreaSignOffPanel::overLimit() const
{
    return std::any_of(limits_.cbegin(), limits_.cend(), [](const LengthCounter* l) { return l->isOver(); });
}

// Stands between the buttons and the coroutine. An empty status leaves the person's sign-off as it
// is, while READY or PENDING changes it and closes the panel when the save succeeds.
void AreaSignOffPanel::startSave(std::optional<QString> status)
{
    // A second click while a save is on its way sends nothing more, nor does a text over its limit.
    if (saving_ || !mayAct_ || overLimit())
        return;
    fireAndForget(save(std::move(status)), u"[SignOff] save"_s);
}

// Works in three steps: read the area again, merge and stop if someone else changed it, otherwise
// send. The status is taken by value so the coroutine owns it across the waits, and self is
// checked after each of them because the panel may have been closed and deleted.
QCoro::Task<void> AreaSignOffPanel::save(std::optional<QString> status)
{
    QPointer<AreaSignOffPanel> self(this);
    for (auto it = editors_.begin(); it != editors_.end(); ++it)
        state_.fields.insert(it.key(), it.value()->text().trimmed());
    // Raised before the first wait, so a click that arrives while the area is being read is
    // already turned away by startSave(). refresh() then disables the ticks, editors and chips.
    saving_ = true;
    refresh();
    // The save sends the whole checklist. Someone else of the area may have saved it since the
    // panel read it: their work is taken in wherever this person left things as read, and shown
    // before anything is sent, so that neither loses what they did. When the area cannot be read
    // the save goes out as it is.
    std::optional<SignOffState> now;
    try {
        const QJsonArray entries = co_await booking_outputs_api::getAreaApprovals(ApiService::instance(), bookingId_);
        now = sign_off::fromEntries(entries, area_, userId_);
    } catch (...) {
    }
    if (!self)
        co_return;
    if (now && saved_) {
        const QJsonObject theirs = sign_off::snapshot(area_, *now);
        if (!sign_off::sameWork(theirs, *saved_)) {
            const QJsonObject merged = sign_off::mergeOver(*saved_, sign_off::snapshot(area_, state_), theirs);
            // Their whole state is taken first, which also brings in the current signers, and the
            // merged work is laid over it.
            state_ = *now;
            sign_off::applyDraft(state_, merged);
            // From now on their version is the stored one. The next save compares with it and
            // isn't stopped again by the same change, and my own part still counts as unsaved, so
            // closing now keeps it as a draft.
            saved_ = theirs;
            saving_ = false;
            buildContent();
            refresh();
            ToastNotification::show(this, orvo::tr(u"Someone else saved this checklist meanwhile. It now shows their changes with yours: look it over and save again."_s),
                                    ToastType::warning, kUnsureWriteNoticeMs);
            // Nothing has been sent, and the requested status is dropped with it: a sign-off has
            // to be clicked again after the person has seen the merged list.
            co_return;
        }
    }
    const WriteResult result = co_await approval_writes::saveAreaApproval(
        ApiService::instance(), bookingId_, approval_area::wireName(area_), sign_off::savedItems(state_),
        sign_off::savedFields(state_), state_.notes.trimmed(), status);
    if (!self)
        co_return;
    // saved_ is left alone on this path, so the work still differs from it and keepDraft() stores
    // it if the panel is closed now.
    if (!result.done()) {
        // What was typed stays (and its draft); when the save may have been made, the lists behind
        // the panel are read again.
        saving_ = false;
        refresh();
        ToastNotification::show(this, result.message, result.unsure() ? ToastType::warning : ToastType::error,
                                kUnsureWriteNoticeMs);
        if (result.unsure() && onChanged_)
            onChanged_();
        co_return;
    }
    saving_ = false;
    // Must come before the snapshot below and after the write is known to have succeeded. Saving
    // progress has no status and leaves the flag as it was.
    if (status)
        state_.signedByMe = *status == u"READY"_s;
    // With saved_ equal to state_ the close() at the end finds nothing unsaved and doesn't bring
    // back the draft cleared here.
    saved_ = sign_off::snapshot(area_, state_);
    draftRestored_ = false;
    DraftStore::clear(draftKey_);
    if (onChanged_)
        onChanged_();
    const QString message = !status                 ? orvo::tr(u"Saved"_s)
                          : *status == u"READY"_s ? orvo::tr(u"Your sign-off was recorded"_s)
                                                   : orvo::tr(u"Your sign-off was withdrawn"_s);
    // Shown on the window instead of the panel, because after a sign-off or a withdrawal the panel
    // closes a moment later.
    ToastNotification::show(window(), message, ToastType::success);
    refresh();
    emit saved();
    if (status)
        close();
}

// Opens the panel in an adaptive container and finishes when showAdaptivePanel() does. The builder
// copies its values, so it doesn't depend on when it is called, and the parent it is handed
// becomes the panel's owner.
QCoro::Task<void> showAreaSignOffPanel(QWidget* context, ApprovalArea area, QString bookingId, std::function<void()> onChanged,
                                      QString title)
{
    PanelOptions options;
    options.desktopMaxWidth = 720;
    auto build = [area, bookingId, onChanged, title](QWidget* parent) -> QWidget* {
        return new AreaSignOffPanel(bookingId, area, title, onChanged, parent);
    };
    co_await showAdaptivePanel(context, build, options);
}

}  // namespace orvo
