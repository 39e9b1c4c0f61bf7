/*
 * Shows the page on which a user writes a support ticket, attaches files and sends it. Fields,
 * files and send state are gathered in form_: readFields copies the typed text into it, while
 * retranslate, showFiles, showBusy and showErrors bring the widgets in line with it. A send runs
 * in a fixed order: check the fields, settle an earlier send whose reply was lost, upload the
 * pending files one by one, keep the draft marked as unconfirmed, then create the ticket.
 * Coroutines that touch the page after a wait first check that it still exists.
 */
#include "support/ui/create_ticket_screen.h"

#include "core/api_errors.h"
#include "core/api_service.h"
#include "core/error_message.h"
#include "core/fire_and_forget.h"
#include "core/l10n/l10n.h"
#include "core/l10n/local_format.h"
#include "core/request_scope.h"
#include "core/url_encoding.h"
#include "core/wire_enum.h"
#include "platform/worker_pool.h"
#include "session/app_context.h"
#include "session/quick_fill.h"
#include "session/user_draft.h"
#include "shell/navigation_service.h"
#include "shell/registry.h"
#include "support/device_info_helper.h"
#include "support/support_api.h"
#include "support/support_parts.h"
#include "ui/accessibility.h"
#include "ui/attachment_picker.h"
#include "ui/draft_notice.h"
#include "ui/length_counter.h"
#include "ui/material_icon.h"
#include "ui/media_look.h"
#include "ui/panel_route.h"
#include "ui/snack_bar.h"
#include "ui/spinner.h"
#include "ui/style.h"
#include "ui/text_fit.h"

#include <QComboBox>
#include <QtConcurrent/QtConcurrentRun>
#include <QCoro/QCoroFuture>
#include <QDebug>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTimer>
#include <QToolButton>
#include <QUuid>
#include <QVBoxLayout>

namespace orvo {

using namespace Qt::StringLiterals;
using FileState = NewTicketForm::File::State;

namespace {

constexpr int kColumns = 3;
constexpr int kGap = 12;
constexpr int kThumbnailWidth = 480;  // pictures are kept this wide for their tiles

// The order here is the order of the combo box rows: the handlers turn a chosen row back into a
// value by its index in these lists, and retranslate fills the rows from them.
const QList<TicketCategory> kCategories{TicketCategory::BUG, TicketCategory::FEATURE_REQUEST, TicketCategory::QUESTION,
                                        TicketCategory::IMPROVEMENT, TicketCategory::OTHER};
const QList<TicketPriority> kPriorities{TicketPriority::LOW, TicketPriority::MEDIUM, TicketPriority::HIGH, TicketPriority::URGENT};
// The platform box has one more row than this list, "Not specified" at row 0, so row i stands for
// entry i - 1: row 3 is MACOS, entry 2.
const QList<Platform> kPlatforms{Platform::WINDOWS, Platform::LINUX, Platform::MACOS, Platform::ANDROID, Platform::IOS, Platform::WEB};

QString platformLabel(Platform platform)
{
    switch (platform) {
    case Platform::WINDOWS: return orvo::tr(u"Windows"_s);
    case Platform::LINUX: return orvo::tr(u"Linux"_s);
    case Platform::MACOS: return u"macOS"_s;
    case Platform::ANDROID: return orvo::tr(u"Android"_s);
    case Platform::IOS: return u"iOS"_s;
    case Platform::WEB: break;
    }
    // WEB leaves the switch through its break and gets its label here.
    return orvo::tr(u"Web"_s);
}

// The radius of 12 is half the fixed side of 24, which turns the button's square into a disc. The
// parent owns the button.
QToolButton* cornerButton(const QString& icon, const QColor& disc, QWidget* parent)
{
    auto* b = new QToolButton(parent);
    b->setFixedSize(24, 24);
    b->setCursor(Qt::PointingHandCursor);
    b->setIcon(MaterialIcon::icon(icon, ShellStyle::tokens().onStatus, 16));
    b->setStyleSheet(u"QToolButton { background: %1; border: none; border-radius: 12px; }"_s.arg(ShellStyle::css(disc)));
    return b;
}

}  // namespace

// ---- tile ------------------------------------------------------------------------------------

FileTile::FileTile(QWidget* parent)
    : QWidget(parent),
      remove_(cornerButton(u"close"_s, ShellStyle::tokens().danger, this)),
      retry_(cornerButton(u"refresh"_s, ShellStyle::tokens().info, this))
{
    setObjectName(u"fileTile"_s);
    setCursor(Qt::PointingHandCursor);
    setMinimumSize(72, 72);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    remove_->setObjectName(u"fileTileRemove"_s);
    retry_->setObjectName(u"fileTileRetry"_s);
    // The tile doesn't know its place among the files. It merely reports the click, and the page
    // looks up which file the tile stands for.
    connect(remove_, &QToolButton::clicked, this, &FileTile::removeClicked);
    connect(retry_, &QToolButton::clicked, this, &FileTile::retryClicked);
}

// Takes a snapshot of what painting needs, so paintEvent never reaches into the form. It has to be
// called again after each change of the file or of the uploading flag, which showFiles does for
// the whole grid.
void FileTile::show(const NewTicketForm::File& file, bool uploading)
{
    // Decoding a picture is costly and this runs at each step of an upload, so a picture already
    // held for the same name is kept. For a file that is no image the branch runs each time, but
    // then just sets an empty picture.
    if (name_ != file.name || picture_.isNull()) {
        name_ = file.name;
        picture_ = ticket_files::kindOf(file.name) == FileKind::image ? QImage::fromData(file.bytes) : QImage();
        // The tile keeps a small copy, not the full picture: 1920 x 1080 becomes 480 x 270, while
        // a picture 300 wide stays as it is.
        if (!picture_.isNull() && picture_.width() > kThumbnailWidth) picture_ = picture_.scaledToWidth(kThumbnailWidth, Qt::SmoothTransformation);
    }
    state_ = file.state;
    progress_ = file.progress;
    // After a run the tiles are plain again: an uploaded file keeps no "100%" veil.
    progressShown_ = uploading && (state_ == FileState::uploading || state_ == FileState::uploaded);
    // The error text may come from the server and be long, so the tooltip takes its first 200
    // characters.
    setToolTip(file.name + (file.error.isEmpty() ? QString() : u"\n"_s + file.error.left(200)));
    // Nothing is added or removed while files upload.
    remove_->setVisible(!uploading && state_ != FileState::uploading);
    // Retry needs a failed file and no run under way, since retryUpload refuses to start while
    // another upload is going.
    retry_->setVisible(!uploading && state_ == FileState::failed);
    remove_->setToolTip(orvo::tr(u"Remove"_s));
    retry_->setToolTip(orvo::tr(u"Retry"_s));
    update();
}

// The two corner buttons are in no layout and must be placed by hand at each new size. Remove sits
// at the trailing corner and retry at the leading one: in a tile 200 wide, remove is at x = 172
// (200 - 24 - 4) and retry at x = 4, and a right-to-left layout swaps them.
void FileTile::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    const bool rtl = layoutDirection() == Qt::RightToLeft;
    remove_->move(rtl ? 4 : width() - remove_->width() - 4, 4);
    retry_->move(rtl ? width() - retry_->width() - 4 : 4, 4);
}

// Paints in layers, each over the one before: the background, the picture or the type icon with
// the extension, the progress veil, the failure veil, and last the border. What comes before the
// border is clipped to the rounded shape, so square pictures and veils don't stick out at the
// corners.
void FileTile::paintEvent(QPaintEvent*)
{
    const ThemeTokens& t = ShellStyle::tokens();
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r = QRectF(rect()).adjusted(1, 1, -1, -1);
    QPainterPath shape;
    shape.addRoundedRect(r, 10, 10);
    const bool failed = state_ == FileState::failed;
    if (failed) p.setOpacity(0.5);
    p.save();
    p.setClipPath(shape);
    p.fillRect(r, t.raised);
    if (!picture_.isNull()) {
        // Scales the picture until it covers the tile and centres it, so that the overhang is cut
        // off evenly by the clip. In a tile of 100 x 100 the area is 98 x 98: a picture of 480 x
        // 270 becomes 174 x 98 and starts 38 pixels left of the area.
        const QImage cropped = picture_.scaled(r.size().toSize(), Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
        p.drawImage(QPointF(r.left() - (cropped.width() - r.width()) / 2, r.top() - (cropped.height() - r.height()) / 2), cropped);
    } else {
        const FileKind kind = ticket_files::kindOf(name_);
        // Sizes follow the shorter side, so the icon keeps its proportion in a wide or a tall
        // tile.
        const double icon = qMin(r.width(), r.height()) * 0.36;
        MaterialIcon::paint(p, QRectF(r.center().x() - icon / 2, r.top() + r.height() * 0.22, icon, icon), ticket_files::iconName(kind),
                            t.textMuted);
        p.setFont(ShellStyle::font(this, TypeSize::caption, QFont::DemiBold));
        p.setPen(t.textMuted);
        const QString ext = ticket_files::extension(name_).toUpper().left(40);
        const QRectF textBox(r.left() + 6, r.top() + r.height() * 0.62, r.width() - 12, 18);
        TextFit::draw(p, textBox, Qt::AlignCenter, p.fontMetrics().elidedText(ext, Qt::ElideRight, int(textBox.width())));
        if (kind == FileKind::video && state_ == FileState::idle)
            MaterialIcon::paint(p, QRectF(r.center().x() - 14, r.center().y() - 14, 28, 28), u"play_circle"_s, t.onSurface);
    }
    if (progressShown_) {
        p.fillRect(r, ShellStyle::withAlpha(t.scrim, 0.6));
        const double d = qMin(r.width(), r.height()) * 0.36;
        const QRectF ring(r.center().x() - d / 2, r.center().y() - d / 2 - 8, d, d);
        p.setPen(QPen(ShellStyle::withAlpha(t.onStatus, 0.3), 3));
        p.drawEllipse(ring);
        p.setPen(QPen(t.onStatus, 3, Qt::SolidLine, Qt::RoundCap));
        // Qt counts arcs in sixteenths of a degree from three o'clock, counter-clockwise. The
        // start of 90 * 16 is therefore the top of the ring, and the negative span runs clockwise:
        // a progress of 0.3 draws 108 degrees.
        p.drawArc(ring, 90 * 16, -int(360 * 16 * progress_));
        p.setFont(ShellStyle::font(this, TypeSize::caption, QFont::Bold));
        p.drawText(QRectF(r.left(), ring.bottom() + 2, r.width(), 18), Qt::AlignCenter,
                   LocalFormat::number(qRound(progress_ * 100)) + u"%"_s);
    }
    if (failed) {
        p.fillRect(r, ShellStyle::withAlpha(t.danger, 0.7));
        MaterialIcon::paint(p, QRectF(r.center().x() - 14, r.center().y() - 22, 28, 28), u"error_outline"_s, t.onStatus);
        p.setFont(ShellStyle::font(this, TypeSize::caption, QFont::Bold));
        p.setPen(t.onStatus);
        TextFit::draw(p, QRectF(r.left() + 4, r.center().y() + 8, r.width() - 8, 18), Qt::AlignCenter, orvo::tr(u"Upload Failed"_s));
    }
    p.restore();
    // The opacity was lowered before save(), so restore() brings back 0.5 for a failed tile.
    // Without this line its border would be drawn half transparent.
    p.setOpacity(1);
    p.setPen(failed ? QPen(t.danger, 2) : QPen(ShellStyle::withAlpha(t.onSurface, 0.12), 1));
    p.setBrush(Qt::NoBrush);
    p.drawPath(shape);
}

// A preview opens on release, and just when the pointer is still over the tile, so a press can be
// taken back by moving away. A file that is uploading or has failed opens none. Clicks on the
// corner buttons go to those buttons, not here.
void FileTile::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) && state_ != FileState::uploading &&
        state_ != FileState::failed)
        emit previewClicked();
    QWidget::mouseReleaseEvent(event);
}

// ---- page ------------------------------------------------------------------------------------

CreateTicketScreen::CreateTicketScreen(QWidget* parent)
    : QWidget(parent), draft_(userDraft(u"newTicket"_s)), requests_(new RequestScope(this))
{
    setObjectName(u"createTicketScreen"_s);
    setFocusPolicy(Qt::ClickFocus);  // holds the keyboard while it sends (see showBusy)
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(0);

    auto* bar = new QHBoxLayout;
    bar->setContentsMargins(12, 12, 16, 8);
    // The back button's focus ring (FocusRing, a few pixels outside it) keeps clear of the title.
    bar->setSpacing(12);
    back_ = new QToolButton(this);
    back_->setObjectName(u"createTicketBack"_s);
    back_->setAutoRaise(true);
    connect(back_, &QToolButton::clicked, this, &CreateTicketScreen::leave);
    bar->addWidget(back_);
    heading_ = new QLabel(this);
    heading_->setObjectName(u"createTicketTitle"_s);
    bar->addWidget(heading_, 1);
    // Without quick fill the pointer stays null, which is why retranslate and applyLook test it
    // before use.
    if (quickFillEnabled(AppContext::auth())) {
        quickFill_ = new QToolButton(this);
        quickFill_->setObjectName(u"createTicketQuickFill"_s);
        quickFill_->setAutoRaise(true);
        connect(quickFill_, &QToolButton::clicked, this, &CreateTicketScreen::fillSample);
        bar->addWidget(quickFill_);
    }
    root->addLayout(bar);

    auto* scroll = new QScrollArea(this);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ShellStyle::noTabStop(scroll);
    auto* body = new QWidget(scroll);
    body->setObjectName(u"createTicketBody"_s);
    auto* outer = new QHBoxLayout(body);
    outer->setContentsMargins(16, 8, 16, 24);
    auto* columnHost = new QWidget(body);
    columnHost->setMaximumWidth(720);
    auto* column = new QVBoxLayout(columnHost);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(6);
    // Centred and as wide as the page allows up to that width: the column takes nearly all the
    // room, the two stretches what it leaves (centred with an alignment, it kept the narrow width
    // its fields ask for).
    outer->addStretch(1);
    outer->addWidget(columnHost, 1000, Qt::AlignTop);
    outer->addStretch(1);
    scroll->setWidget(body);
    root->addWidget(scroll, 1);

    // The three helpers below add each widget to the column as they make it, so the order of the
    // calls further down is the order on the page.
    const auto label = [&](const QString& name) {
        auto* l = new QLabel(columnHost);
        l->setObjectName(name);
        column->addSpacing(8);
        column->addWidget(l);
        return l;
    };
    const auto errorLine = [&](const QString& name) {
        auto* l = new QLabel(columnHost);
        l->setObjectName(name);
        l->setTextFormat(Qt::PlainText);
        l->hide();
        column->addWidget(l);
        return l;
    };
    const auto combo = [&](const QString& name) {
        auto* c = new QComboBox(columnHost);
        c->setObjectName(name);
        c->setFocusPolicy(Qt::StrongFocus);
        column->addWidget(c);
        return c;
    };

    notice_ = new DraftNotice(columnHost);
    notice_->hide();
    connect(notice_, &DraftNotice::discarded, this, &CreateTicketScreen::discardDraft);
    column->addWidget(notice_);
    // A second notice, for a send whose outcome could not be found out. Unlike the one above, its
    // discarded signal isn't connected here, so it can't empty the form.
    checkNotice_ = new DraftNotice(columnHost);
    checkNotice_->hide();
    column->addWidget(checkNotice_);
    titleLabel_ = label(u"titleLabel"_s);
    title_ = new QLineEdit(columnHost);
    title_->setObjectName(u"ticketTitleField"_s);
    column->addWidget(title_);
    titleCounter_ = new LengthCounter(title_, NewTicketForm::kMaxTitle, columnHost);
    column->addWidget(titleCounter_);
    titleError_ = errorLine(u"ticketTitleError"_s);
    descriptionLabel_ = label(u"descriptionLabel"_s);
    description_ = new QPlainTextEdit(columnHost);
    description_->setObjectName(u"ticketDescriptionField"_s);
    // Tab moves on to the next field instead of typing a tab character, so the keyboard can get
    // out of the text.
    description_->setTabChangesFocus(true);
    // Room for about six lines plus 20 pixels for frame and margins: with a line spacing of 17 the
    // field is 122 high.
    description_->setFixedHeight(QFontMetrics(description_->font()).lineSpacing() * 6 + 20);
    column->addWidget(description_);
    descriptionError_ = errorLine(u"ticketDescriptionError"_s);
    categoryLabel_ = label(u"categoryLabel"_s);
    category_ = combo(u"ticketCategory"_s);
    priorityLabel_ = label(u"priorityLabel"_s);
    priority_ = combo(u"ticketPriority"_s);
    platformLabel_ = label(u"platformLabel"_s);
    platform_ = combo(u"ticketPlatform"_s);
    // Each field reads its caption to a screen reader.
    labelField(titleLabel_, title_);
    labelField(descriptionLabel_, description_);
    labelField(categoryLabel_, category_);
    labelField(priorityLabel_, priority_);
    labelField(platformLabel_, platform_);
    filesLabel_ = label(u"filesLabel"_s);
    addFiles_ = new QPushButton(columnHost);
    addFiles_->setObjectName(u"addFilesButton"_s);
    addFiles_->setProperty("role", u"outlined"_s);
    connect(addFiles_, &QPushButton::clicked, this, &CreateTicketScreen::addFiles);
    column->addWidget(addFiles_, 0, Qt::AlignLeft);
    grid_ = new QWidget(columnHost);
    grid_->setObjectName(u"filesGrid"_s);
    gridLayout_ = new QGridLayout(grid_);
    gridLayout_->setContentsMargins(12, 12, 12, 12);
    gridLayout_->setSpacing(kGap);
    grid_->hide();
    column->addWidget(grid_);
    filesWaiting_ = errorLine(u"filesWaiting"_s);
    filesWaiting_->setWordWrap(true);
    column->addSpacing(16);
    auto* actions = new QHBoxLayout;
    busy_ = new Spinner(columnHost, 18);
    busy_->hide();
    submit_ = new QPushButton(columnHost);
    submit_->setObjectName(u"submitTicket"_s);
    submit_->setMinimumHeight(44);
    connect(submit_, &QPushButton::clicked, this, [this] { fireAndForget(submit(), u"[CreateTicket] submit"_s); });
    actions->addWidget(busy_);
    actions->addWidget(submit_, 1);
    cancel_ = new QPushButton(columnHost);
    cancel_->setObjectName(u"cancelUpload"_s);
    cancel_->setProperty("role", u"outlined"_s);
    cancel_->hide();
    connect(cancel_, &QPushButton::clicked, this, [this] {
        // Both parts are needed: the flag keeps uploadPending from starting the next file, and
        // cancelling the requests ends the one now running, which uploadOne then sees as a
        // cancellation. The button stays disabled until the next run of uploads clears the flag.
        cancelRequested_ = true;
        cancel_->setEnabled(false);
        // The upload under way stops at once, not when the server answers.
        requests_->cancel();
    });
    actions->addWidget(cancel_);
    column->addLayout(actions);
    column->addStretch(1);

    // activated is emitted for a choice made by the user, not when code sets the current row.
    // retranslate can therefore empty and refill the boxes without changing the form or writing
    // the draft.
    connect(category_, qOverload<int>(&QComboBox::activated), this, [this](int i) {
        form_.category = kCategories.value(i);
        keepDraft();
    });
    connect(priority_, qOverload<int>(&QComboBox::activated), this, [this](int i) {
        form_.priority = kPriorities.value(i);
        keepDraft();
    });
    connect(platform_, qOverload<int>(&QComboBox::activated), this, [this](int i) {
        form_.platform = i <= 0 ? std::nullopt : std::optional<Platform>(kPlatforms.value(i - 1));
        // Set for "Not specified" as well: an empty platform picked on purpose must not be
        // replaced when the detection finishes later.
        platformChosen_ = true;
        keepDraft();
    });
    // textChanged is also emitted when code sets the text, so code that fills both fields raises
    // restoring_ around it to keep these handlers out.
    connect(title_, &QLineEdit::textChanged, this, &CreateTicketScreen::keepDraft);
    connect(description_, &QPlainTextEdit::textChanged, this, &CreateTicketScreen::keepDraft);
    // Once a submit has shown what is wrong, each message follows its field as it is mended: a
    // title shortened under the limit no longer says it is over it.
    const auto followErrors = [this] {
        if (!triedSubmit_ || restoring_) return;
        readFields();
        showErrors();
    };
    connect(title_, &QLineEdit::textChanged, this, followErrors);
    connect(description_, &QPlainTextEdit::textChanged, this, followErrors);

    // From here on the widgets exist, which retranslate, applyLook, showFiles and showBusy rely
    // on, as they use nearly all of them without a null check.
    retranslate();
    applyLook();
    if (ThemeProvider* theme = ThemeProvider::current()) connect(theme, &ThemeProvider::changed, this, &CreateTicketScreen::applyLook);
    showFiles();
    showBusy();
    // The detection and the draft run side by side and may finish in either order. platformChosen_
    // decides between them: when it is set, the detected platform does not replace the one in the
    // form.
    fireAndForget(detectPlatform(), u"[CreateTicket] platform"_s);
    fireAndForget(restoreDraft(), u"[CreateTicket] draft"_s);
}

CreateTicketScreen::~CreateTicketScreen() = default;

QCoro::Task<void> CreateTicketScreen::detectPlatform()
{
    QPointer<CreateTicketScreen> self(this);
    std::optional<QVariantMap> info;
    try {
        info = co_await DeviceInfoHelper::getDeviceInfo();
    } catch (const std::exception& e) {
        qDebug().noquote() << "[CreateTicket] Error auto-detecting platform:" << errorText(e);
    }
    if (!self) co_return;
    // Copied before the detection result is applied, because that may overwrite the form's
    // platform. It is read after the wait, so a choice made while the detection was running counts
    // too.
    const std::optional<Platform> chosen = form_.platform;
    if (info)
        form_.applyDetection(*info);
    else
        form_.detectionFailed();
    // Remembered apart from the form, so that discardDraft can go back to the detected platform
    // after the user picked another.
    detected_ = form_.platform;
    // A platform the person chose (or a restored draft held) stays.
    if (platformChosen_) form_.platform = chosen;
    // Needed for the platform box, whose row is set again from the form.
    retranslate();
}

// Runs at each change of a field, a choice or the file list, and writes the whole form each time.
// platformChosen_ goes along, so that the next visit can tell a platform the person picked from a
// detected one.
void CreateTicketScreen::keepDraft()
{
    if (restoring_) return;
    readFields();
    draft_.keep(form_.draftData(platformChosen_));
}

// Brings back the form kept from an earlier visit: first the texts and choices at once, then the
// files one after another, and finally the question whether an earlier send made its ticket.
// Without a kept draft it ends before changing anything.
QCoro::Task<void> CreateTicketScreen::restoreDraft()
{
    QPointer<CreateTicketScreen> self(this);
    const std::optional<QJsonObject> kept = draft_.read();
    if (!kept) co_return;
    // Must be set before the fields are filled. Otherwise setting the title would call keepDraft,
    // which reads the still empty description back into the form, and the restored description
    // would be lost before it reached its field.
    restoring_ = true;
    const std::optional<Platform> detected = form_.platform;
    const NewTicketForm::Restored restored = form_.applyDraft(*kept);
    platformChosen_ = restored.platformChosen;
    // When the draft's platform was not picked by the person, what the form held before stays,
    // which is the detected platform if the detection has already finished.
    if (!platformChosen_) form_.platform = detected;
    title_->setText(form_.title);
    description_->setPlainText(form_.description);
    // What is typed next goes after the restored text, as in the title.
    description_->moveCursor(QTextCursor::End);
    retranslate();
    notice_->show();
    // The files are read again from where they were picked, away from the window's thread.
    QStringList lost;
    for (const NewTicketForm::DraftFile& file : restored.files) {
        const std::optional<NewTicketForm::File> again = co_await QtConcurrent::run(&platform::workerPool(), &NewTicketForm::readAgain, file);
        if (!self) co_return;
        // A file is lost when it can't be read again or when the form refuses it. The others are
        // still restored, and the lost names are reported together after the loop.
        if (!again || !form_.addFile(again->bytes, again->name, again->path, again->kind))
            lost.append(file.name.left(120));
        showFiles();
    }
    // Text typed while the files were being read was not kept, since restoring_ held keepDraft
    // back. The call below reads the fields again and catches up on it, together with the files
    // now attached.
    restoring_ = false;
    if (!lost.isEmpty()) message(orvo::trArgs(u"Could not attach again: %s"_s, {lost.join(u", "_s)}), true);
    keepDraft();
    co_await settleRestored();
}

// Starts over with an empty form. The device information, the detected platform and the sample
// position are carried over, because they belong to the visit and not to the ticket. It does
// nothing during an upload or a send, whose coroutines still work on form_ by file index.
void CreateTicketScreen::discardDraft()
{
    if (form_.uploading || form_.submitting) return;
    draft_.clear();
    const std::optional<QVariantMap> info = form_.deviceInfo;
    const int sample = form_.sampleIndex;
    form_ = NewTicketForm{};
    form_.deviceInfo = info;
    form_.platform = detected_;
    form_.sampleIndex = sample;
    platformChosen_ = false;
    // Clearing the fields would otherwise call keepDraft and write an empty form into the draft
    // that was just cleared.
    restoring_ = true;
    title_->clear();
    description_->clear();
    restoring_ = false;
    triedSubmit_ = false;
    titleError_->hide();
    descriptionError_->hide();
    retranslate();
    showFiles();
}

// Reads just the two text fields. The combo boxes need no reading, as their handlers write each
// choice into the form at once.
void CreateTicketScreen::readFields()
{
    form_.title = title_->text();
    form_.description = description_->toPlainText();
}

// The typed text goes into the form first, so the sample is applied to what the page shows now.
void CreateTicketScreen::fillSample()
{
    readFields();
    form_.fillSample();
    // With restoring_ set, filling the title doesn't read the old description back over the
    // sample's. The draft is then written once, by the call at the end.
    restoring_ = true;
    title_->setText(form_.title);
    description_->setPlainText(form_.description);
    restoring_ = false;
    retranslate();
    if (triedSubmit_) showErrors();
    keepDraft();
}

// Checks the limit before the dialog opens, so the user doesn't choose a file in vain. The
// callback may come after the page has gone, hence the weak pointer.
void CreateTicketScreen::addFiles()
{
    if (form_.files.size() >= NewTicketForm::kMaxFiles) {
        message(orvo::tr(u"Maximum 6 files allowed"_s), true);
        return;
    }
    if (form_.uploading) return;
    QPointer<CreateTicketScreen> self(this);
    AttachmentPickerDialog::open(this, [self](const AttachmentPickerDialog::Picked& file) {
        if (self) fireAndForget(self->addPicked(file), u"[CreateTicket] pick"_s);
    });
}

// Takes the picked file by value: the coroutine goes on after the dialog's callback has returned,
// when a reference to its argument would no longer be valid.
QCoro::Task<void> CreateTicketScreen::addPicked(AttachmentPickerDialog::Picked picked)
{
    QPointer<CreateTicketScreen> self(this);
    // Read whole away from the window's thread: a file may be large.
    const NewTicketForm::DraftFile place{picked.path, ticket_files::baseName(picked.fileName), picked.kind};
    const std::optional<NewTicketForm::File> file = co_await QtConcurrent::run(&platform::workerPool(), &NewTicketForm::readAgain, place);
    if (!self) co_return;
    if (!file) {
        message(orvo::trArgs(u"Error picking file: %s"_s, {place.name.left(200)}), true);
        co_return;
    }
    // The limit is checked again here, because the file list may have changed while this file was
    // being read.
    if (!form_.addFile(file->bytes, file->name, file->path, file->kind)) {
        message(orvo::tr(u"Maximum 6 files allowed"_s), true);
        co_return;
    }
    showFiles();
    keepDraft();
}

// Brings the tiles in line with the form's files. Tile i always shows file i, and tiles are reused
// when the files change, so a tile isn't tied to one file for its lifetime. Call it after each
// change to the files, their states or the uploading flag.
void CreateTicketScreen::showFiles()
{
    const int n = int(form_.files.size());
    while (tiles_.size() > n) delete tiles_.takeLast();
    while (tiles_.size() < n) {
        auto* tile = new FileTile(grid_);
        const int at = int(tiles_.size());
        // The position is looked up when the click comes, not captured when the tile is made. The
        // same holds for retry and preview below.
        connect(tile, &FileTile::removeClicked, this, [this, tile] {
            if (form_.removeFile(int(tiles_.indexOf(tile)))) {
                showFiles();
                keepDraft();
            }
        });
        connect(tile, &FileTile::retryClicked, this, [this, tile] {
            fireAndForget(retryUpload(int(tiles_.indexOf(tile))), u"[CreateTicket] retry"_s);
        });
        connect(tile, &FileTile::previewClicked, this, [this, tile] {
            fireAndForget(preview(int(tiles_.indexOf(tile))), u"[CreateTicket] preview"_s);
        });
        gridLayout_->addWidget(tile, at / kColumns, at % kColumns);
        tiles_.append(tile);
    }
    // Keep the tiles in the grid's order after a removal.
    for (int i = 0; i < n; ++i) {
        // Places run row by row, three to a row: file 2 is at row 0, column 2, and file 3 at row
        // 1, column 0.
        gridLayout_->removeWidget(tiles_.at(i));
        gridLayout_->addWidget(tiles_.at(i), i / kColumns, i % kColumns);
        tiles_.at(i)->show(form_.files.at(i), form_.uploading);
    }
    // Equal stretch keeps the three columns the same width, also when there are just one or two
    // files.
    for (int c = 0; c < kColumns; ++c) gridLayout_->setColumnStretch(c, 1);
    grid_->setVisible(n > 0);
    // A file that failed holds the ticket back until it is sent again or removed: said under the
    // files for as long as it is so, not only in the bar that reported the failure.
    filesWaiting_->setText(orvo::tr(u"The ticket was not sent: try the files that failed again, or remove them."_s));
    // Hidden while a run is going, since a file that failed earlier may be on its way again.
    filesWaiting_->setVisible(form_.hasFailedUploads() && !form_.uploading);
    addFiles_->setText(n == 0 ? u"Add Media (Up to 6 files)"_s : orvo::trArgs(u"Add More (%s/6)"_s, {n}));
    addFiles_->setEnabled(form_.canAddFiles());
}

// Sets the buttons from the two flags in form_. It changes neither flag, so whoever sets or clears
// one has to call it afterwards.
void CreateTicketScreen::showBusy()
{
    const bool busy = form_.submitting || form_.uploading;
    // A disabled button hands the focus on to the next control of the window (the bell): the
    // page keeps it while it works, and the button has it back afterwards.
    if (busy && submit_->hasFocus()) setFocus(Qt::OtherFocusReason);
    else if (!busy && hasFocus()) submit_->setFocus(Qt::OtherFocusReason);
    submit_->setEnabled(!busy);
    busy_->setVisible(busy);
    // Uploads made as part of a send have both flags set, so uploading is tested first to name the
    // step now running.
    if (form_.uploading)
        submit_->setText(u"Uploading files..."_s);
    else if (form_.submitting)
        submit_->setText(orvo::tr(u"Creating ticket..."_s));
    else
        submit_->setText(orvo::tr(u"Submit Ticket"_s));
    // Cancel is offered for uploads but not while the ticket itself is being created.
    cancel_->setVisible(form_.uploading);
    cancel_->setEnabled(!cancelRequested_);
    addFiles_->setEnabled(form_.canAddFiles());
}

// Judges what is in form_, not what is in the fields, so readFields has to run first when the text
// may have changed.
void CreateTicketScreen::showErrors()
{
    const std::optional<QString> t = form_.titleError();
    const std::optional<QString> d = form_.descriptionError();
    titleError_->setText(t.value_or(QString()));
    titleError_->setVisible(t.has_value());
    descriptionError_->setText(d.value_or(QString()));
    descriptionError_->setVisible(d.has_value());
}

void CreateTicketScreen::message(const QString& text, bool error)
{
    // What a run ending after the page left (a sign-out, another page) has to say is for nobody
    // on the next screen.
    if (!isVisible()) return;
    // An error stays until the next action; neither covers the page (the bar takes a strip of its own).
    if (error) SnackBar::error(this, text);
    else SnackBar::open(this, text, ShellStyle::tokens().success);
}

// Sends one file and records the outcome in its entry: uploaded with the server's attachment,
// failed with a reason, or idle again after a cancellation. Returns true just for the first. The
// index must be valid and stay so during the wait; uploadPending sets the uploading flag before
// calling, which hides the tiles' remove buttons.
QCoro::Task<bool> CreateTicketScreen::uploadOne(int index)
{
    QPointer<CreateTicketScreen> self(this);
    NewTicketForm::File& start = form_.files[index];
    start.state = FileState::uploading;
    start.error.clear();
    start.progress = 0;
    showFiles();
    // A fixed mark, not a measurement: the tile shows 30% from the start of the request until its
    // outcome is known, then 100% or nothing.
    form_.files[index].progress = 0.3;
    showFiles();
    // The coroutine holds its own bytes and name, because the form goes away with the page while
    // the request may still be running. The QByteArray shares its data, so this doesn't duplicate
    // a large file.
    const QByteArray bytes = form_.files.at(index).bytes;
    const QString name = form_.files.at(index).name;
    std::optional<QJsonObject> reply;
    QString failure;
    bool cancelled = false;
    bool lost = false;
    try {
        // Tied to the page: Cancel, leaving the page or the session's end stop it at once, not when
        // (or whether) the server answers.
        reply = NewTicketForm::attachmentFromUpload(co_await ApiService::instance().uploadAttachment(bytes, name, requests_));
    } catch (const std::exception& e) {
        cancelled = isCancellation(e);
        // Its answer lost: the server may hold the file, but without the answer the ticket cannot
        // name it, and a file only the ticket names is shown.
        lost = replyLost(e);
        failure = lost ? orvo::trArgs(u"The server's answer for %s did not arrive, so it is not attached yet. Send it again: the ticket shows each file once."_s,
                                      {name.left(120)})
                       : errorMessage(e);
        if (!cancelled) qWarning().noquote() << "[CreateTicket] Failed to upload file" << index << ":" << errorText(e);
    }
    if (!self) co_return false;
    // Looked up afresh instead of using the reference from before the wait, which is valid only as
    // long as the list keeps its storage.
    NewTicketForm::File& file = form_.files[index];
    if (cancelled) {
        // Stopped by the person or by the session's end: the file stays on the form as it was.
        file.state = FileState::idle;
        file.progress = 0;
    } else if (reply) {
        file.progress = 1;
        file.state = FileState::uploaded;
        file.attachment = *reply;
        qDebug().noquote() << "[CreateTicket] Uploaded file" << index + 1 << "/" << form_.files.size() << ":" << name;
    } else {
        // Also reached without an exception, when the server answered but its reply held no usable
        // attachment. The reason is then empty and the message names just the file.
        file.state = FileState::failed;
        file.progress = 0;
        file.error = failure;
        // The reason is said with the name (a file too large for the server, 413), not left to a
        // tooltip.
        message(lost                ? failure
                : failure.isEmpty() ? orvo::trArgs(u"Failed to upload %s"_s, {name.left(120)})
                                    : orvo::trArgs(u"Failed to upload %s: %s"_s, {name.left(120), failure.left(300)}),
                true);
    }
    showFiles();
    co_return reply.has_value();
}

// Uploads the given files one after another and returns true when each of them arrived. A failure
// doesn't stop the run: if the second of three fails, the third is still sent and the result is
// false. Cancel or the end of the session does stop it, and the files not yet started keep their
// state.
QCoro::Task<bool> CreateTicketScreen::uploadPending(QList<int> indices)
{
    QPointer<CreateTicketScreen> self(this);
    // Clears what is left of an earlier Cancel, which would otherwise end this run before its
    // first file. showBusy then enables the button again.
    cancelRequested_ = false;
    form_.uploading = true;
    showBusy();
    showFiles();
    bool all = true;
    for (int index : indices) {
        // Asked before each file, because a cancelled upload comes back as a plain false, just
        // like a failed one.
        if (cancelRequested_ || requests_->sessionEnded()) {
            all = false;
            break;
        }
        const bool ok = co_await uploadOne(index);
        if (!self) co_return false;
        all = all && ok;
    }
    // Cleared before the two calls below, which read it to bring back the remove and retry buttons
    // and to free the submit button.
    form_.uploading = false;
    showFiles();
    showBusy();
    if (cancelRequested_) message(orvo::tr(u"Upload cancelled: the ticket was not sent"_s), true);
    co_return all;
}

// Sends one failed file again, without sending the ticket afterwards. The range check also covers
// -1, which indexOf gives for a tile that isn't in the list.
QCoro::Task<void> CreateTicketScreen::retryUpload(int index)
{
    if (form_.uploading || form_.submitting || index < 0 || index >= form_.files.size()) co_return;
    QList<int> one;
    one.append(index);
    co_await uploadPending(one);
}

// Runs a whole send. An early return before the submitting flag is set leaves the page as it was;
// after that, the paths that leave the user on the form clear the flag again, directly or through
// settle and readyToSendAgain.
QCoro::Task<void> CreateTicketScreen::submit()
{
    QPointer<CreateTicketScreen> self(this);
    if (form_.submitting || form_.uploading) co_return;
    readFields();
    triedSubmit_ = true;
    showErrors();
    if (form_.titleError() || form_.descriptionError()) co_return;
    // Set before the first wait, so a second click on the button ends at the check above instead
    // of starting a second send.
    form_.submitting = true;
    showBusy();
    // A send whose reply was lost may have made the ticket: that is found out before sending again.
    if (form_.unconfirmed) {
        const SentLookup found = co_await lookUpSent();
        // settle returns true when the ticket was found or nothing could be told, and in both
        // cases sending now could make a second ticket. Only a clear "not made" goes on.
        if (!self || settle(found)) co_return;
        form_.unconfirmed = false;
        checkNotice_->hide();
    }
    // With nothing pending the upload step is skipped and the ticket goes out at once.
    const QList<int> pending = form_.pendingUploads();
    if (!pending.isEmpty()) {
        const bool uploaded = co_await uploadPending(pending);
        if (!self) co_return;
        if (!uploaded) {
            // The ticket waits for its files: each failed one shows retry and remove.
            form_.submitting = false;
            showBusy();
            co_return;
        }
    }
    // Made once and reused by later attempts from the same form, so the look-up can recognise the
    // ticket whichever attempt made it.
    if (form_.requestId.isEmpty()) form_.requestId = QUuid::createUuid().toString(QUuid::WithoutBraces);
    // Until its answer comes, the send counts as possibly done, also for the draft: a page that
    // closes or a program that ends meanwhile looks the ticket up on the next visit.
    form_.sentAt = QDateTime::currentDateTimeUtc();
    form_.unconfirmed = true;
    keepDraft();
    std::optional<QString> failure;
    bool lost = false;
    try {
        co_await support_api::createTicket(ApiService::instance(), form_.requestBody(), requests_);
    } catch (const std::exception& e) {
        // Cancelled with the page or the session, the write may have gone out all the same.
        lost = replyLost(e) || isCancellation(e);
        failure = errorMessage(e);
    }
    if (!self) co_return;
    if (lost) {
        // The form is still unconfirmed here and the draft says so. If the session has ended no
        // look-up is possible, and the next visit makes it from this draft.
        keepDraft();
        if (requests_->sessionEnded()) co_return;
        const SentLookup found = co_await lookUpSent();
        if (!self || settle(found)) co_return;
        readyToSendAgain();
        message(orvo::tr(u"The ticket was not created. You can send it again."_s), true);
        co_return;
    }
    // The server has answered, with success or a refusal, so nothing is left to look up and the
    // next send may go out directly.
    form_.unconfirmed = false;
    form_.submitting = false;
    showBusy();
    if (failure) {
        // Writes the draft again after the flag was cleared. Otherwise a later visit would look
        // for a ticket that the server had refused.
        keepDraft();
        message(orvo::trArgs(u"Error creating ticket: %s"_s, {failure->left(300)}), true);
        co_return;
    }
    // The draft goes even when the page is no longer visible, as the ticket exists. Just the
    // message and the navigation are left out then, so the user isn't pulled away from another
    // page.
    draft_.clear();
    if (!isVisible()) co_return;
    message(orvo::tr(u"Ticket created successfully!"_s), false);
    leave();
}

// Searches the user's own tickets for the one the last send may have made. An id means made and an
// empty answer means not made. An exception leaves the outcome at its initial value, so a failed
// look-up is never taken for "not made".
QCoro::Task<CreateTicketScreen::SentLookup> CreateTicketScreen::lookUpSent()
{
    SentLookup out;
    // The list is read on a worker, with a copy of what identifies the send.
    NewTicketForm sent;
    // These four fields are copied, not the whole form, so the files' bytes don't travel along.
    // The search function holds its own copy and doesn't depend on the page.
    sent.requestId = form_.requestId;
    sent.sentAt = form_.sentAt;
    sent.title = form_.title;
    sent.description = form_.description;
    const std::function<std::optional<QString>(const QJsonArray&)> find = [sent](const QJsonArray& list) {
        return sent.madeTicketIn(list);
    };
    try {
        const std::optional<QString> id = co_await support_api::findInOwnTickets(ApiService::instance(), find, requests_);
        out.outcome = id ? SentLookup::Outcome::made : SentLookup::Outcome::notMade;
        out.ticketId = id.value_or(QString());
    } catch (const std::exception& e) {
        qWarning().noquote() << "[CreateTicket] Could not tell whether the ticket was created:" << errorText(e);
    }
    co_return out;
}

// Acts on a look-up and returns whether the caller must stop. "Not made" changes nothing and
// returns false. "Unknown" frees the form but leaves it unconfirmed, so the next submit looks
// again before sending. "Made" clears the draft and leads to the ticket, or, for a restored draft,
// empties the form for a new one.
bool CreateTicketScreen::settle(const SentLookup& found, bool restored)
{
    if (found.outcome == SentLookup::Outcome::notMade) return false;
    form_.submitting = false;
    showBusy();
    if (found.outcome == SentLookup::Outcome::unknown) {
        keepDraft();
        checkNotice_->show();
        return true;
    }
    form_.unconfirmed = false;
    checkNotice_->hide();
    draft_.clear();
    if (restored) {
        // A send left behind when the page was left (while it was creating) did make its ticket:
        // this visit was for a new one, so the form starts empty and says where the other went.
        const QString title = form_.title.simplified().left(120);
        // Works here because submitting was cleared above; with the flag set, discardDraft would
        // return at once. It also replaces the form, which is why the title was copied first.
        discardDraft();
        notice_->hide();
        message(orvo::trArgs(u"Your earlier ticket \"%s\" was created: it is in your tickets."_s, {title}), false);
        return true;
    }
    if (isVisible()) message(orvo::tr(u"Ticket created successfully!"_s), false);
    NavigationService::instance().navigateTo(u"/app/support/"_s + pathSegment(found.ticketId));
    return true;
}

// Runs once the draft is back, and does nothing unless that draft was left with an unanswered
// send.
QCoro::Task<void> CreateTicketScreen::settleRestored()
{
    QPointer<CreateTicketScreen> self(this);
    if (!form_.unconfirmed || form_.submitting || form_.uploading) co_return;
    // Stands in for a send while the look-up runs: submit and discardDraft both return early, so
    // the form can't change its identity under the search.
    form_.submitting = true;
    showBusy();
    const SentLookup found = co_await lookUpSent();
    if (!self || settle(found, true)) co_return;
    readyToSendAgain();
}

// The look-up found no ticket: the form is kept as it is, ready to be sent again.
void CreateTicketScreen::readyToSendAgain()
{
    // Cleared before the draft is written, so that a later visit doesn't look for this send again.
    form_.unconfirmed = false;
    keepDraft();
    form_.submitting = false;
    showBusy();
}

// Shows a file in the registered viewer when its kind and path allow it, otherwise in a small
// dialog with the picture, a "not available" note or the type and size.
QCoro::Task<void> CreateTicketScreen::preview(int index)
{
    if (index < 0 || index >= form_.files.size()) co_return;
    // A copy, so the file shown doesn't depend on the form's list, which may change during the
    // wait.
    const NewTicketForm::File file = form_.files.at(index);
    const ThemeTokens& t = ShellStyle::tokens();
    const FileKind kind = ticket_files::kindOf(file.name);
    // A picture, a film or a PDF opens in the full-window viewer, from where it was picked.
    const QString viewedAs = kind == FileKind::image ? u"image/png"_s
                             : kind == FileKind::video ? u"video/mp4"_s
                             : kind == FileKind::pdf   ? u"application/pdf"_s
                                                       : QString();
    const QList<PartFactory> viewers = Registry::instance().parts(QString(support_parts::kFileViewer));
    if (!viewedAs.isEmpty() && !viewers.isEmpty() && !file.path.isEmpty()) {
        auto* route = PanelRoute::viewer(window(), media_look::black());
        route->setObjectName(u"filePreview"_s);
        QWidget* viewer = viewers.first()(support_parts::fileViewerContext(file.path, file.name, viewedAs), nullptr);
        if (viewer) {
            route->setContent(viewer);
            route->open();
            viewer->setFocus();
            co_await route->waitClosed();
            co_return;
        }
        // The viewer declined the file. Its unopened route is dropped and the dialog below takes
        // over.
        route->deleteLater();
    }
    auto* route = new PanelRoute(window(), PanelRoute::Form::Dialog);
    route->setObjectName(u"filePreview"_s);
    route->setMaxWidth(kind == FileKind::image ? 900 : 420);
    route->setSurfaceColor(ShellStyle::panelColor());
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(24, 24, 24, 16);
    column->setSpacing(12);
    auto* title = new QLabel(file.name.left(200), content);
    title->setTextFormat(Qt::PlainText);
    title->setWordWrap(true);
    title->setFont(ShellStyle::displayFont(content, TypeSize::title, QFont::DemiBold));
    title->setStyleSheet(u"color: %1;"_s.arg(ShellStyle::css(ShellStyle::strongColor())));
    column->addWidget(title);
    auto* text = new QLabel(content);
    text->setObjectName(u"filePreviewText"_s);
    text->setTextFormat(Qt::PlainText);
    text->setWordWrap(true);
    text->setStyleSheet(u"color: %1;"_s.arg(ShellStyle::css(t.textMuted)));
    // Decoded from the bytes already held, so this works without a path. Data that can't be
    // decoded gives a null picture and falls to the branch with the icon.
    const QImage picture = kind == FileKind::image ? QImage::fromData(file.bytes) : QImage();
    if (!picture.isNull()) {
        auto* image = new QLabel(content);
        image->setObjectName(u"filePreviewImage"_s);
        image->setAlignment(Qt::AlignCenter);
        // At most 70% of the window, and never larger than the picture itself. In a window of 1000
        // x 800 the room is 700 x 560: a picture of 1400 x 1000 is shown at 700 x 500, one of 300
        // x 200 at its own size.
        const QSize room = window()->size() * 0.7;
        image->setPixmap(QPixmap::fromImage(picture.scaled(room.boundedTo(picture.size()), Qt::KeepAspectRatio, Qt::SmoothTransformation)));
        column->addWidget(image, 1);
    } else if (kind == FileKind::video || kind == FileKind::pdf || kind == FileKind::image) {
        auto* icon = new QLabel(content);
        icon->setAlignment(Qt::AlignCenter);
        icon->setPixmap(MaterialIcon::pixmap(kind == FileKind::video ? u"videocam"_s : u"insert_drive_file"_s, t.textMuted, 64,
                                             devicePixelRatioF()));
        column->addWidget(icon);
        text->setText(orvo::tr(u"Preview not available"_s));
        text->setAlignment(Qt::AlignCenter);
        column->addWidget(text);
    } else {
        text->setText(orvo::trArgs(u"File type: %s\nSize: %s"_s,
                             {ticket_files::extension(file.name).toUpper().left(40), ticket_files::formatSize(file.bytes.size())}));
        column->addWidget(text);
    }
    auto* actions = new QHBoxLayout;
    actions->addStretch(1);
    auto* close = new QPushButton(orvo::tr(u"Close"_s), content);
    close->setObjectName(u"filePreviewClose"_s);
    QObject::connect(close, &QPushButton::clicked, route, [route] { route->close(); });
    actions->addWidget(close);
    column->addLayout(actions);
    route->setContent(content);
    route->open();
    co_await route->waitClosed();
}

void CreateTicketScreen::leave() { NavigationService::instance().navigateTo(u"/app/support"_s); }

// Sets the page's wording and selects the combo rows from form_. It therefore also serves after a
// restore, a discard, a sample or the detection, when the choices have changed but the language
// has not. The text typed in the two fields isn't touched.
void CreateTicketScreen::retranslate()
{
    heading_->setText(orvo::tr(u"Create Support Ticket"_s));
    back_->setToolTip(orvo::tr(u"Back"_s));
    if (quickFill_) quickFill_->setToolTip(orvo::tr(u"Fill with mock data"_s));
    titleLabel_->setText(orvo::tr(u"Title"_s));
    title_->setPlaceholderText(orvo::tr(u"Brief summary of your issue"_s));
    descriptionLabel_->setText(orvo::tr(u"Description"_s));
    description_->setPlaceholderText(orvo::tr(u"Detailed description of your issue"_s));
    categoryLabel_->setText(orvo::tr(u"Category"_s));
    priorityLabel_->setText(orvo::tr(u"Priority"_s));
    platformLabel_->setText(orvo::tr(u"Platform (Optional)"_s));
    filesLabel_->setText(orvo::tr(u"Attachments (Optional)"_s));
    category_->clear();
    for (TicketCategory c : kCategories) category_->addItem(ticketCategoryLabel(c), enumName(c));
    category_->setCurrentIndex(int(kCategories.indexOf(form_.category)));
    priority_->clear();
    for (TicketPriority p : kPriorities) priority_->addItem(ticketPriorityLabel(p), enumName(p));
    priority_->setCurrentIndex(int(kPriorities.indexOf(form_.priority)));
    platform_->clear();
    platform_->addItem(orvo::tr(u"Not specified"_s), QString());
    for (Platform p : kPlatforms) platform_->addItem(platformLabel(p), enumName(p));
    // The added 1 makes room for "Not specified". A platform missing from the list gives -1 and so
    // lands on row 0 as well.
    platform_->setCurrentIndex(form_.platform ? int(kPlatforms.indexOf(*form_.platform)) + 1 : 0);
    cancel_->setText(orvo::tr(u"Cancel"_s));
    checkNotice_->setWording(orvo::tr(u"Your ticket may have been created, but its answer was lost. Check your tickets before sending it again."_s),
                             orvo::tr(u"Dismiss"_s), u"error_outline"_s);
    if (triedSubmit_) showErrors();
    showBusy();
}

// Colours are written into style sheets and icons as fixed values, so they don't follow a new
// theme by themselves. This has to run again at each theme change, which the constructor connects.
void CreateTicketScreen::applyLook()
{
    const ThemeTokens& t = ShellStyle::tokens();
    back_->setIcon(MaterialIcon::icon(u"arrow_back"_s, t.onSurface, 22));
    heading_->setFont(ShellStyle::displayFont(this, TypeSize::title, QFont::Bold));
    heading_->setStyleSheet(u"color: %1;"_s.arg(ShellStyle::css(t.onSurface)));
    if (quickFill_) quickFill_->setIcon(MaterialIcon::icon(u"flash_on"_s, t.amber, 22));
    for (QLabel* l : {titleLabel_, descriptionLabel_, categoryLabel_, priorityLabel_, platformLabel_, filesLabel_}) {
        l->setFont(ShellStyle::font(this, TypeSize::body, QFont::DemiBold));
        l->setStyleSheet(u"color: %1;"_s.arg(ShellStyle::css(t.onSurface)));
    }
    for (QLabel* l : {titleError_, descriptionError_, filesWaiting_}) {
        l->setFont(ShellStyle::font(this, TypeSize::label));
        l->setStyleSheet(u"color: %1;"_s.arg(ShellStyle::css(t.dangerText)));
    }
    addFiles_->setIcon(MaterialIcon::icon(u"attach_file"_s, t.onSurface, 18));
    grid_->setStyleSheet(u"#filesGrid { border: 1px solid %1; border-radius: 12px; }"_s.arg(ShellStyle::css(t.outline)));
}

void CreateTicketScreen::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        retranslate();
        // retranslate leaves out the add button and the line about failed files. Their wording
        // depends on the file list and is set in showFiles.
        showFiles();
    }
    if (event->type() == QEvent::LayoutDirectionChange) applyLook();
}

// Escape comes here when the focused field leaves it unhandled, and goes back to the ticket list
// without asking.
void CreateTicketScreen::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        leave();
        return;
    }
    QWidget::keyPressEvent(event);
}

}  // namespace orvo
