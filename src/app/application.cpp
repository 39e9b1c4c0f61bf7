#include "application.h"

#include "core/api_errors.h"
#include "core/bundled_fonts.h"
#include "core/stack_trace.h"
#include "ui/frame_log.h"

#include <QClipboard>
#include <QDropEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>

namespace orvo {

Application::Application(int& argc, char** argv) : QApplication(argc, argv)
{
    if (FrameLog::requested()) frameLog_ = std::make_unique<FrameLog>();
}

Application::~Application()
{
    // The window is gone by now, and what waited on its parts (a panel's close, a dialog's answer)
    // was told so through a queued call: those calls run here, so that every suspended coroutine
    // finishes and frees its frame instead of staying parked when the event loop has ended. A
    // coroutine that goes on may post calls of its own, which a later round runs.
    constexpr int kExitRounds = 4;
    for (int round = 0; round < kExitRounds; ++round) QCoreApplication::sendPostedEvents();
}

namespace {

// Text a person brings in (typed, composed, pasted, dropped) in a script whose face is registered
// on demand brings its face along before the field shows it.
void loadFontsForIncomingText(QEvent* event)
{
    if (BundledFonts::everyScriptLoaded()) return;
    switch (event->type()) {
    case QEvent::KeyPress: {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->matches(QKeySequence::Paste)) {
            if (const QClipboard* clipboard = QGuiApplication::clipboard()) BundledFonts::loadForText(clipboard->text());
        } else if (!key->text().isEmpty()) {
            BundledFonts::loadForText(key->text());
        }
        break;
    }
    case QEvent::InputMethod: {
        const auto* input = static_cast<QInputMethodEvent*>(event);
        BundledFonts::loadForText(input->preeditString());
        BundledFonts::loadForText(input->commitString());
        break;
    }
    case QEvent::Drop:
        if (const QMimeData* data = static_cast<QDropEvent*>(event)->mimeData(); data && data->hasText())
            BundledFonts::loadForText(data->text());
        break;
    default: break;
    }
}

}  // namespace

bool Application::notify(QObject* receiver, QEvent* event)
{
    loadFontsForIncomingText(event);
    if (frameLog_) return frameLog_->deliver(receiver, event, [&] { return deliver(receiver, event); });
    return deliver(receiver, event);
}

bool Application::deliver(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& e) {
        logUncaught(errorText(e));
    } catch (...) {
        logUncaught(QStringLiteral("unknown exception"));
    }
    return false;
}

}  // namespace orvo
