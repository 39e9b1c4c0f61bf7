#pragma once

#include "session/user.h"
#include "ui/responsive_helper.h"

#include <QList>
#include <QPointer>
#include <QWidget>
#include <functional>

class QHBoxLayout;
class QLabel;
class QToolButton;
class QVariantAnimation;
class QVBoxLayout;

namespace orvo {

class BrandMark;
class UserAvatar;
class LanguageSelector;

// The frame around every "/app/" page: the header (brand mark, the features' header widgets such as
// the notification bell, theme toggle, language menu, account chip opening the account sheet), the
// registered menu entries of the user's role as a collapsible sidebar (or a bottom bar below
// 768 px) and the routed page. What it shows of the features comes from the shell's registry.
class AppLayout : public QWidget {
    Q_OBJECT
public:
    static constexpr int kHeaderHeight = 64;
    static constexpr int kSidebarExpanded = 205;
    static constexpr int kSidebarCollapsed = 64;
    static constexpr int kSidebarMs = 350;
    static constexpr int kBottomBarHeight = 80;
    static constexpr int kProfileSheetWidth = 380;
    static constexpr int kChipAvatarSize = 36;
    // How long after the frame is made the account sheet is built ahead (see prepareProfileSheet).
    static constexpr int kPrepareSheetMs = 2500;

    AppLayout(QWidget* pageArea, QWidget* parent = nullptr);

    // The faces the frame and the first pages draw with (the body family in its weights and sizes,
    // the display family, the icon glyphs), each opened and drawn once off screen, one step per
    // face: on the window's thread, whose font caches they fill.
    static QList<std::function<void()>> warmUpSteps();

    bool sidebarCollapsed() const { return collapsed_; }
    bool isNarrow() const { return width() < ResponsiveHelper::kSidebarFrom; }
    QWidget* pageArea() const { return pageArea_; }
    QWidget* sidebar() const { return sidebar_; }
    QWidget* bottomBar() const { return bottomBar_; }
    QWidget* header() const { return header_; }
    // The entries drawn right now (sidebar or bottom bar), for tests.
    QList<QWidget*> menuEntries() const;

protected:
    // A key that the header, the menu or the frame did not use goes to the page shown, so that the
    // page's own keys (F5, Ctrl+R) work wherever the focus is in the window.
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void toggleSidebar();
    void openProfile();
    // Builds the account sheet once, hidden, on turns of their own a while after the frame is
    // shown, and lets it go: the faces, shapes, style rules, pictures and glyphs its first opening
    // would make are made then, and the click that opens it only builds and shows it.
    void prepareProfileSheet();
    void rebuild();
    void rebuildOffline();
    void rebuildMenu();
    void orderTabs(const QString& focusedPath);
    void applySidebarWidth(int width);
    QString currentPath() const;

    QWidget* pageArea_;
    bool forwarding_ = false;     // a key is on its way to the page
    bool unusedByPage_ = false;   // it came back up from the page unused
    bool collapsed_ = false;
    bool sheetPrepared_ = false;  // built once ahead, or opened already
    int sidebarWidth_ = kSidebarExpanded;
    QVariantAnimation* sidebarAnimation_ = nullptr;  // owned, made on the first toggle

    QWidget* header_;
    QWidget* headerLine_;
    BrandMark* mark_;
    QWidget* offline_;
    QLabel* offlineIcon_;
    QLabel* offlineText_;
    QToolButton* themeToggle_;
    LanguageSelector* language_;
    QWidget* chip_;
    UserAvatar* avatar_;
    QWidget* chipText_;
    QLabel* chipName_;
    QLabel* chipRole_;
    QLabel* chipArrow_;

    QWidget* sidebar_;
    QVBoxLayout* sidebarEntries_;
    QToolButton* collapseToggle_;
    QWidget* bottomBar_;
    QHBoxLayout* bottomEntries_;
    QList<QWidget*> entries_;
    // What the entries were made for (the user, the items and the one selected, the width's kind,
    // the sidebar's state, the language): the same set is not made again.
    QStringList entriesMadeFor_;
    bool hasWidth_ = false;
};

}  // namespace orvo
