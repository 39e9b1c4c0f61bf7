#pragma once

#include <QImage>
#include <QUrl>
#include <QWidget>
#include <optional>

namespace orvo {

// The round avatar of the header's account chip (radius 18): the user's picture once loaded, a
// small progress ring while it loads, and the name's first letter ("U" for no name) otherwise.
class HeaderAvatar : public QWidget {
    Q_OBJECT
public:
    static constexpr int kDiameter = 36;
    explicit HeaderAvatar(QWidget* parent = nullptr);
    void setUser(const std::optional<QString>& avatarUrl, const QString& name);
    static QString initial(const QString& name);
    bool loading() const { return loading_; }
    bool showsImage() const { return !image_.isNull(); }

    QSize sizeHint() const override { return {kDiameter, kDiameter}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::optional<QString> avatarUrl_;
    QString name_;
    QUrl url_;
    QImage image_;
    bool loading_ = false;
    double fraction_ = -1;  // -1: unknown
    int spin_ = 0;
};

}  // namespace orvo
