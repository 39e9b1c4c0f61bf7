#pragma once

#include "display_modes/intro_pager.h"

#include <QPixmap>
#include <QPointF>
#include <QSize>
#include <QString>
#include <QThreadPool>
#include <QWidget>

#include <optional>
#include <utility>

class QPushButton;
class QVariantAnimation;

namespace orvo {
class LanguageSelector;

// The page a signed-out user meets: four chapters that present the service, one per page, turned
// by a drag, the arrow keys or the main button, and ending in the choice between signing in and
// requesting access. The chapters, the grid, the halo and the drawn phone are painted from the
// pager's position; the buttons and the language menu are widgets.
class IntroScreen : public QWidget {
    Q_OBJECT
public:
    // Where the chapter bars are painted, above the main button.
    QRectF footerBarsRect() const;
    explicit IntroScreen(QWidget* parent = nullptr);
    ~IntroScreen() override;

    // The pager's position in pages, fractional while it moves.
    double page() const { return page_; }
    int chapterIndex() const { return intro_pager::index(page_); }
    // The chapters as they are painted now (in the language of the last change).
    const QList<intro_pager::Chapter>& chapters() const { return chapters_; }
    // Sizes of the chapter's texts: smaller on a low window.
    struct Sizes {
        double icon;
        double title;
        double body;
        double bodyLineHeight;
    };
    Sizes sizes() const;
    // How chapter `k` stands when it is in front: the height its texts take at `scale` and the room
    // it has between the top bar and the chapter bars, and whether its title lines fit the column.
    // Texts that would not fit at the window's sizes are drawn smaller (scale below 1) until they
    // do: a chapter never scrolls, and never hides a line.
    struct ChapterFit {
        double scale = 1;
        double height = 0;
        double room = 0;
        bool titleWhole = true;
    };
    ChapterFit chapterFit(int k) const;
    // Turns to chapter `k` (slides in 520 ms while motion is on).
    void goToChapter(int k);
    // What the drawn phone's picture depends on.
    struct PhoneScene {
        QSize size;
        qreal ratio = 1;
        bool low = false;
        double page = 0;
        double loop = 0;
        QString icon;
        bool operator==(const PhoneScene&) const = default;
    };
    // Whether a picture of the phone drawn by a worker for the page's size is laid over it (tests).
    bool phonePictureReady() const { return face_ && face_->scene.size == size(); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    void setPage(double page);
    void slideTo(double page, int ms);
    void next();
    void retranslate();
    void placeChildren();
    void updateFooter();
    bool low() const { return intro_pager::lowWindow(height()); }
    int margin() const;
    QRectF chapterArea() const { return chapterArea(page_); }
    // Where the chapter stands with the pager at `page` (the footer grows on the last chapter).
    QRectF chapterArea(double page) const;
    QRectF footerBarsRect(double page) const;
    // A chapter's texts laid out for the column at `scale` of the window's sizes.
    struct ChapterLayout;
    void layOutChapter(ChapterLayout& out, int k, double scale) const;
    QRectF phoneBounds() const;

    void paintGrid(QPainter& p);
    void paintHalo(QPainter& p);
    void paintPhone(QPainter& p);
    // Has a worker draw the phone's picture for the page as it stands now (again once the one
    // being drawn is back).
    void drawFaceAhead();
    void paintTopBar(QPainter& p);
    void paintChapter(QPainter& p, int k);
    void paintProgress(QPainter& p);

    QList<intro_pager::Chapter> chapters_;
    // Each chapter's fit, measured again after a change of size or language.
    mutable QList<ChapterFit> fits_;
    double page_ = 0;
    double loop_ = 0;        // the 9-second loop's progress
    double loopDrawn_ = -1;  // the progress the phone was last drawn at
    QVariantAnimation* slide_;
    QVariantAnimation* float_;
    LanguageSelector* language_;
    QPushButton* skip_;
    QPushButton* main_;
    QPushButton* requestAccess_;
    QWidget* expiredNotice_ = nullptr;  // the account's "session expired" notice, when registered
    // The grid's lines, each a picture of its own pixels and where it stands, drawn again only when
    // their offset, the window's size or its pixel ratio changes.
    PhoneScene phoneScene() const;
    // The phone's newest picture from a worker, where it lies in the page before any mirroring.
    struct Face {
        PhoneScene scene;
        QRect area;
        QPixmap picture;
    };
    std::optional<Face> face_;
    PhoneScene faceShown_;  // the phone as the last paint showed it
    bool faceDrawing_ = false;
    bool faceWanted_ = false;
    // The one thread that draws the phone's pictures (see drawFaceAhead()).
    QThreadPool phonePainter_;
    QList<std::pair<QPointF, QPixmap>> gridLines_;
    QSize gridSize_;
    qreal gridRatio_ = 0;
    double gridDrawnAt_ = -1;
    // A drag of the pager: where it began and the position then.
    std::optional<QPointF> pressAt_;
    double pressPage_ = 0;
    bool dragging_ = false;
};

}  // namespace orvo
