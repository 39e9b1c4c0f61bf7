#pragma once

#include <QImage>
#include <QUrl>
#include <QWidget>
#include <optional>

class QTimer;

namespace orvo {

// A user's round avatar, the one every screen shows: the user's picture when there is one (fetched
// without the session cookie), the initials on a soft gradient otherwise, while loading and when
// loading fails. With `loadingRing` a small progress ring takes the initials' place while the
// picture loads (the header's account chip).
class UserAvatar : public QWidget {
    Q_OBJECT
public:
    struct Options {
        int size = 56;
        bool loadingRing = false;
    };

    UserAvatar(std::optional<QString> imageUrl, QString name, int size = 56, QWidget* parent = nullptr);
    explicit UserAvatar(Options options, QWidget* parent = nullptr);

    void setUser(std::optional<QString> imageUrl, QString name);
    // "?" for a blank name; one word: its first character; more: first and last words' first characters.
    static QString initials(const QString& name);
    bool showsImage() const { return !image_.isNull(); }
    // A picture is being fetched.
    bool loading() const { return loading_; }

    QSize sizeHint() const override { return {options_.size, options_.size}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void startLoad();
    void finishLoad();

    Options options_;
    std::optional<QString> imageUrl_;
    QString name_;
    QUrl url_;
    QImage image_;
    bool loading_ = false;
    double fraction_ = -1;  // share of the picture received; -1: unknown
    int spin_ = 0;          // angle of the ring while the share is unknown
    QTimer* spinner_ = nullptr;
};

}  // namespace orvo
