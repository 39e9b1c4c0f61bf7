#pragma once

#include <QImage>
#include <QUrl>
#include <QWidget>
#include <optional>

namespace orvo {

// A user's round avatar: the user's picture when there is one (fetched without the session
// cookie), the initials on a soft gradient otherwise, while loading and when loading fails.
class UserAvatar : public QWidget {
    Q_OBJECT
public:
    UserAvatar(std::optional<QString> imageUrl, QString name, int size = 56, QWidget* parent = nullptr);

    void setUser(std::optional<QString> imageUrl, QString name);
    // "?" for a blank name; one word: its first character; more: first and last words' first characters.
    static QString initials(const QString& name);
    bool showsImage() const { return !image_.isNull(); }

    QSize sizeHint() const override { return {size_, size_}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void startLoad();

    std::optional<QString> imageUrl_;
    QString name_;
    int size_;
    QUrl url_;
    QImage image_;
};

}  // namespace orvo
