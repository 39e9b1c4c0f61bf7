#pragma once

#include <QJsonObject>
#include <QUrl>
#include <QWidget>
#include <QCoro/QCoroTask>
#include <optional>

class QGridLayout;
class QLabel;

namespace orvo {

class LandingHeader;

// The public start and download page: header, two promotional placeholders, the downloads for
// each platform and a footer with the backend's version.
class LandingScreen : public QWidget {
    Q_OBJECT
public:
    struct PlatformCard {
        QString title;  // text key, except "macOS" and "iOS"
        QString icon;
        QString description;
        QString size;
        QString requirement;
        bool available = false;
        QString action;  // "/login", a download path, or empty
    };
    static QList<PlatformCard> platformCards();

    explicit LandingScreen(QWidget* parent = nullptr);

    bool versionLoading() const { return versionLoading_; }
    // "v1.4.0 • production"; empty while there is nothing to show.
    QString versionChipText() const;
    // Whether a download address may be opened: https on the backend's or the web site's origin.
    static bool isAllowedDownload(const QUrl& url);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    QCoro::Task<void> launchDownload(QUrl url);
    QCoro::Task<void> loadVersionInfo();
    void activateCard(int index);
    void rebuildGrid();
    void refreshFooter();

    std::optional<QJsonObject> version_;
    bool versionLoading_ = true;
    bool mobileGrid_ = false;
    QWidget* background_;
    QWidget* scroll_;
    LandingHeader* header_;
    QLabel* heading_;
    QLabel* subheading_;
    QWidget* gridHolder_;
    QGridLayout* grid_;
    QLabel* chip_;
    QLabel* notice_;
    QLabel* internal_;
};

}  // namespace orvo
