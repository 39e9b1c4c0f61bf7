/*
 * Presents an update offer as a modal dialog and registers, during static initialisation, the
 * presenter through which UniversalUpdateService shows it. The presenter opens the dialog over the
 * caller's window and suspends until it finishes. Two separate conditions shape the dialog:
 * whether the offer is blocking picks the wording, colours and versions, and whether it is
 * dismissible decides if the user may leave it. When the download address cannot be opened, a
 * hidden panel appears with the address to copy.
 */
#include "updates/ui/update_dialog.h"

#include "core/l10n/l10n.h"
#include "ui/material_icon.h"
#include "ui/style.h"
#include "ui/toast_notification.h"

#include <QClipboard>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QLineEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>
#include <QCoro/QCoroSignal>

namespace orvo {

using namespace Qt::StringLiterals;

namespace {

// An invalid colour, the default, sets no style sheet, so the label keeps the palette's text
// colour.
QLabel* text(const QString& value, QWidget* parent, bool bold = false, const QColor& color = QColor())
{
    auto* l = new QLabel(value, parent);
    l->setWordWrap(true);
    QFont f = l->font();
    f.setBold(bold);
    l->setFont(f);
    if (color.isValid()) l->setStyleSheet(QStringLiteral("color:%1;").arg(ShellStyle::css(color)));
    return l;
}

// Shows the dialogs over the calling screen's window.
class DialogPresenter : public UniversalUpdateService::Presenter {
public:
    // The returned task completes when the dialog emits finished, so a caller that awaits it
    // resumes only after the dialog is done. A context that is not a widget gives a dialog without
    // a parent.
    QCoro::Task<void> show(QObject* context, UpdateOffer offer) override
    {
        auto* widget = qobject_cast<QWidget*>(context);
        // The dialog deletes itself on closing, so it is held by a QPointer, which turns null then
        // instead of dangling.
        QPointer<UpdateDialog> dialog = new UpdateDialog(std::move(offer), widget ? widget->window() : nullptr);
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        // Returns at once rather than running a nested event loop; the co_await below does the
        // waiting.
        dialog->open();
        co_await qCoro(dialog.data(), &QDialog::finished);
    }
};

DialogPresenter presenter;
// The initialiser runs the registration as a side effect. It stands after presenter because
// objects in one source file are initialised in order of definition.
const bool presenterInstalled = [] {
    UniversalUpdateService::setPresenter(&presenter);
    return true;
}();

}  // namespace

// Reads offer_ and not the parameter, which has been moved from; this relies on offer_ being
// declared before dismissible_ in the class. An optional offer marked critical keeps the optional
// wording but cannot be dismissed.
UpdateDialog::UpdateDialog(UpdateOffer offer, QWidget* parent)
    : QDialog(parent), offer_(std::move(offer)),
      dismissible_(offer_.kind == UpdateOffer::Kind::Optional && !offer_.critical)
{
    // Only marks the constant as used; the registration has been done by its initialiser.
    Q_UNUSED(presenterInstalled);
    const bool blocking = offer_.kind == UpdateOffer::Kind::Blocking;
    const ThemeTokens& t = ShellStyle::tokens();
    setObjectName(blocking ? u"blockingUpdateDialog"_s : u"optionalUpdateDialog"_s);
    setModal(true);
    // CustomizeWindowHint drops the default title bar buttons, and only the title is asked for
    // again, so no close button is offered.
    if (!dismissible_) setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setMinimumWidth(420);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(24, 20, 24, 20);
    column->setSpacing(12);

    auto* titleRow = new QHBoxLayout;
    auto* sign = new QLabel(blocking ? u"⚠️"_s : u"🎉"_s, this);
    titleRow->addWidget(sign);
    const QString title = orvo::tr(blocking ? u"Atualização Obrigatória"_s : u"Nova Versão Disponível"_s);
    auto* heading = text(title, this, true);
    heading->setObjectName(u"updateTitle"_s);
    heading->setFont(ShellStyle::font(heading, TypeSize::bodyLarge, QFont::Bold));
    titleRow->addWidget(heading, 1);
    column->addLayout(titleRow);
    setWindowTitle(title);

    if (blocking)
        column->addWidget(text(orvo::tr(u"Sua versão do app está desatualizada e não é mais suportada."_s), this, false, t.danger));

    auto* box = new QWidget(this);
    box->setObjectName(u"versionBox"_s);
    box->setAttribute(Qt::WA_StyledBackground);
    // The selector names the box, so the labels inside it do not inherit the border.
    box->setStyleSheet(u"#versionBox{border:1px solid %1;border-radius:8px;}"_s.arg(ShellStyle::css(t.outline)));
    auto* grid = new QGridLayout(box);
    grid->addWidget(text(orvo::tr(u"Versão Atual:"_s), box, true), 0, 0);
    auto* installed = text(offer_.installedVersion, box, false, blocking ? t.danger : QColor());
    installed->setObjectName(u"installedVersion"_s);
    grid->addWidget(installed, 0, 1);
    grid->addWidget(text(orvo::tr(blocking ? u"Versão Mínima:"_s : u"Nova Versão:"_s), box, true), 1, 0);
    // A blocking offer names the lowest version still accepted, an optional one the version on
    // offer.
    auto* target = text(blocking ? offer_.minVersion : offer_.version, box, !blocking, blocking ? t.success : t.accent);
    target->setObjectName(u"targetVersion"_s);
    grid->addWidget(target, 1, 1);
    grid->setColumnStretch(1, 1);
    column->addWidget(box);

    if (blocking) column->addWidget(text(orvo::tr(u"Atualize agora para continuar usando o app."_s), this));
    if (!offer_.notes.isEmpty()) {
        column->addWidget(text(orvo::tr(u"Novidades:"_s), this, true));
        auto* notes = text(offer_.notes, this);
        notes->setObjectName(u"releaseNotes"_s);
        column->addWidget(notes);
    }

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    if (dismissible_) {
        auto* later = new QPushButton(orvo::tr(u"Depois"_s), this);
        later->setObjectName(u"later"_s);
        // Accepting closes the dialog and emits finished, which is what the presenter waits for.
        connect(later, &QPushButton::clicked, this, &QDialog::accept);
        buttons->addWidget(later);
    }
    auto* update = new QPushButton(MaterialIcon::icon(u"download"_s, t.onStatus, 18), orvo::tr(u"Atualizar Agora"_s), this);
    update->setObjectName(u"updateNow"_s);
    update->setDefault(true);
    update->setStyleSheet(QStringLiteral("QPushButton{background:%1;color:%2;border-radius:6px;padding:6px 14px;}")
                              .arg(ShellStyle::css(blocking ? t.danger : t.accent), ShellStyle::css(t.onStatus)));
    connect(update, &QPushButton::clicked, this, [this] {
        if (!UniversalUpdateService::handleUpdate(offer_.downloadUrl)) {
            showAddressToCopy();
            return;
        }
        // A dialog that cannot be dismissed stays open even after the address was handed over, so
        // the window beneath remains blocked.
        if (dismissible_) accept();
    });
    buttons->addWidget(update);

    // Shown when the address cannot be opened here: the address itself, to copy.
    fallback_ = new QWidget(this);
    fallback_->setObjectName(u"downloadFallback"_s);
    auto* fallbackColumn = new QVBoxLayout(fallback_);
    fallbackColumn->setContentsMargins(0, 0, 0, 0);
    // Without an address only the note is built, with no field and no copy button;
    // showAddressToCopy allows for the missing field.
    const bool noAddress = offer_.downloadUrl.isEmpty();
    auto* why = text(noAddress ? orvo::tr(u"No download address was given."_s)
                               : orvo::tr(u"The download page could not be opened. Copy its address and open it in your browser:"_s),
                     fallback_);
    why->setObjectName(u"downloadFallbackNote"_s);
    fallbackColumn->addWidget(why);
    if (!noAddress) {
        auto* row = new QHBoxLayout;
        auto* address = new QLineEdit(offer_.downloadUrl, fallback_);
        address->setObjectName(u"downloadAddress"_s);
        address->setReadOnly(true);
        // Shows a long address from its beginning instead of scrolled to its end.
        address->setCursorPosition(0);
        row->addWidget(address, 1);
        auto* copy = new QPushButton(MaterialIcon::icon(u"content_copy"_s, palette().color(QPalette::ButtonText), 16),
                                     orvo::tr(u"Copy"_s), fallback_);
        copy->setObjectName(u"copyDownloadAddress"_s);
        connect(copy, &QPushButton::clicked, this, [this, address] {
            QGuiApplication::clipboard()->setText(offer_.downloadUrl);
            address->selectAll();
            address->setFocus();
            ToastNotification::show(this, orvo::tr(u"Link copied to clipboard"_s), ToastType::success);
        });
        row->addWidget(copy);
        fallbackColumn->addLayout(row);
    }
    // Built up front but hidden, so it takes no room in the column until showAddressToCopy reveals
    // it above the buttons.
    fallback_->hide();
    column->addWidget(fallback_);
    column->addLayout(buttons);
}

// Reveals the panel before focusing the field, as a hidden widget cannot take the focus, and
// selects the address ready for copying. The size is adjusted last, once the panel counts in the
// layout.
void UpdateDialog::showAddressToCopy()
{
    fallback_->show();
    if (auto* address = fallback_->findChild<QLineEdit*>(u"downloadAddress"_s)) {
        address->selectAll();
        address->setFocus();
    }
    adjustSize();
}

// QDialog routes Escape and closing through here, so ignoring the call keeps a mandatory dialog
// open. accept() is not guarded, so code in this class must check dismissible_ before calling it.
void UpdateDialog::reject()
{
    if (dismissible_) QDialog::reject();
}

void UpdateDialog::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape && !dismissible_) {
        // Accepted so that the key stops here and is not passed on to the parent.
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

// Covers the window system's close request as well as a call to close(); ignoring the event leaves
// the dialog on screen, and WA_DeleteOnClose does not take effect.
void UpdateDialog::closeEvent(QCloseEvent* event)
{
    if (!dismissible_) {
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

}  // namespace orvo
