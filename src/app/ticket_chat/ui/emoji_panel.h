#pragma once

#include <QWidget>

class QLineEdit;
class QListWidget;
class QTabBar;
class QToolButton;
class QLabel;

namespace orvo {

struct Emoji;

// The panel under the composer: recent emojis first, then Unicode's groups, a search by name and
// the five skin tones, drawn with the colour emoji font. A pick is handed out with picked(); the
// panel stays open.
class EmojiPanel : public QWidget {
    Q_OBJECT
public:
    static constexpr int kRecentLimit = 28;
    explicit EmojiPanel(QWidget* parent = nullptr);

    // The font emojis are drawn with.
    static QFont emojiFont(int pixelSize);
    // The recent emojis of this run, newest first.
    static QStringList recents();

    int toneIndex() const { return tone_; }
    QListWidget* grid() const { return grid_; }

signals:
    void picked(const QString& emoji);

protected:
    void changeEvent(QEvent* event) override;

private:
    void showGroup(int tab);
    void showList(const QList<Emoji>& emojis);
    void retranslate();

    QLineEdit* search_ = nullptr;
    QTabBar* tabs_ = nullptr;
    QListWidget* grid_ = nullptr;
    QToolButton* toneButton_ = nullptr;
    QLabel* empty_ = nullptr;
    int tone_ = 0;
    bool applying_ = false;
};

}  // namespace orvo
