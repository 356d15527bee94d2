#pragma once
// The strip of the cover-flow picker: pictures standing as covers in a row, the middle one facing the
// viewer, the others turned away to both sides and set back, each with a mirror picture under it.
// Covers at rest are drawn once under their perspective and copied; moving covers are drawn column by
// column straight into the frame's pixels. Only covers inside the strip are drawn, and a
// cover's picture is asked for only when the cover first comes into view.
//
// Positions are in the strip's pixels: X across, Y down, Z away from the viewer (0 is the screen's
// plane, where a cover is drawn at its own size); the rotation turns a cover about its vertical axis.
#include <QElapsedTimer>
#include <QImage>
#include <QPolygonF>
#include <QRegion>
#include <QThreadPool>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <future>
#include <memory>
#include <vector>

class C_CoverColumns;

class C_TCoverFlowStrip : public QWidget {
public:
    // A property that moves from one value to another over a time.
    struct TAnimatedValue {
        double dFrom = 0;
        double dTo = 0;
        qint64 iStartMs = 0;
        int iDurationMs = 0;

        double Value(qint64 iNowMs) const;
        bool Running(qint64 iNowMs) const { return iDurationMs > 0 && iNowMs < iStartMs + iDurationMs; }
        // Goes on from where it stands now.
        void AnimateTo(double dTarget, int iDurationMs, qint64 iNowMs);
        void Set(double dValue);
    };

    struct TCover {
        QString sID;
        // Display position among the shown covers.
        int iTag = 0;
        bool bVisible = true;
        TAnimatedValue X, Z, Rot, Opacity;
        // The picture was asked for; its size as loaded, empty for a picture that could not be read.
        bool bPictureAsked = false;
        // Asked for and not answered yet.
        bool bPictureWaiting = false;
        // The picture came and its face is being made on a worker; the card shows meanwhile.
        bool bFaceMaking = false;
        QSize oPictureSize;
        // The picture at its size on the cover with its mirror picture, at the screen's pixel ratio.
        QImage oFace;
        QSizeF oFaceSize;
        // The face turned on its side, whole and at half its size, as moving covers are drawn from;
        // made from the face iFace when first needed.
        struct TColumns {
            QImage oImage;
            qint64 iFace = 0;
        } oColumns, oHalfColumns;
        // The cover as it stands still, drawn once under its perspective and in its shade in the
        // screen's pixels from oAt: a frame copies it, so a fade or a picture arriving next to it costs
        // a copy, not another perspective drawing. Made again when the cover moves or its face changes.
        struct TSprite {
            QImage oImage;
            QPoint oAt;
            // What it was drawn from.
            QPolygonF oQuad;
            qint64 iFace = 0;
            double dShade = 0;
            double dRatio = 0;
        } oSprite;
    };

    static constexpr int kMoveMs = 500;
    static constexpr int kFadeInMs = 500;
    static constexpr double kSideAngle = 50.0;
    static constexpr int kMaxCoverHeight = 500;
    static constexpr int kStripHeight = 560;
    // The mirror picture: its share of the picture's height and its opacity where it starts.
    static constexpr double kReflectionLength = 0.5;
    static constexpr double kReflectionOpacity = 0.6;
    // Side of the blank cover of a picture that cannot be read.
    static constexpr int kBlankSide = 100;

    explicit C_TCoverFlowStrip(QWidget* parent = nullptr);
    // Waits for the faces still being made.
    ~C_TCoverFlowStrip() override;

    // ---- the host's settings
    // The spacing unit is the strip's height times FFactor; neighbouring covers stand this unit
    // divided by FDivFac apart.
    double FFactor = 0.8;
    double FDivFac = 2.0;
    // Cover width, and cover height with its mirror picture, as parts of the strip's height.
    double FFactorCoverWidth = 0.8;
    double FFactorCoverHeight = 1.5;
    // When false a cover is never wider than its picture.
    bool fAllowEnlargePreview = false;

    // The picture of a cover, asked for once when the cover first comes into view.
    std::function<QImage(const QString& sID)> OnLoadPicture;
    // In place of OnLoadPicture: asks for the picture without waiting for it; the host hands it over
    // with SetPicture when it is ready, and the cover shows a placeholder until then.
    std::function<void(const QString& sID)> OnRequestPicture;
    // A press on a cover: bOnPicture when the press was on the picture itself (not its mirror).
    std::function<void(TCover& cover, bool bOnPicture)> OnCoverMouseDown;
    // Whole wheel notches, positive away from the player.
    std::function<void(int iNotches)> OnWheel;

    // ---- the covers
    void Clear();
    // A new cover at its rest place for display position iPosition counted from the middle.
    TCover& AddCover(const QString& sID, int iPosition);
    TCover* GetCoverByID(const QString& sID) const;
    const std::vector<std::unique_ptr<TCover>>& Covers() const { return m_oCovers; }
    // The shown covers in display order.
    std::vector<TCover*> DisplayedCovers() const;
    // A picture asked for through OnRequestPicture (null: the picture cannot be read). Its face is
    // made on a worker (scaled, with its mirror picture); the cover shows its card until then.
    void SetPicture(const QString& sID, const QImage& oPicture);
    // Whether faces of pictures that came are still being made.
    bool MakingFaces() const { return m_iFacesMaking > 0; }

    // ---- geometry, in the strip's pixels
    // The covers stand in a band of this height across the middle of the strip (the whole strip
    // when it is lower), so they keep their size and spacing in a large window.
    int StripHeight() const;
    double StripTop() const;
    int Unit() const;
    double Step() const;
    int CoverWidth() const;
    int CoverHeight() const;
    double CoverY() const;
    // Rest place of a cover iOffset display positions from the middle one.
    double RestX(int iOffset) const;
    static double RestZ(int iOffset, int iUnit) { return iOffset == 0 ? 0.0 : 2.0 * iUnit; }
    static double RestRot(int iOffset) { return iOffset == 0 ? 0.0 : iOffset > 0 ? kSideAngle : -kSideAngle; }
    void PlaceAtRest(TCover& cover, int iOffset);
    // The size the cover's picture takes on the cover (its mirror picture excluded).
    QSizeF FaceSize(const TCover& cover) const;

    // ---- moving
    // Display position of the middle cover.
    int CentreIndex() const { return m_iCentre; }
    // Puts every shown cover at its rest place around display position iCentre, at once.
    void LayOut(int iCentre);
    // Brings display position iNew to the middle from iOld: the covers passed turn to the other side
    // and move back, the nearest settling first; the new middle cover turns to the front and comes
    // forward; every other cover slides along.
    void MoveCovers(int iOld, int iNew, bool bAnimate);
    // Fades a cover in.
    void FadeIn(TCover& cover);
    // Ends every movement at its end.
    void FinishAnimations();
    bool Animating() const;

    // ---- drawing and hit testing
    // The cover's picture and its mirror picture on the screen, where a cover stands now.
    QPolygonF PictureQuad(const TCover& cover) const;
    QPolygonF ReflectionQuad(const TCover& cover) const;
    // The topmost cover under the point, or nullptr.
    TCover* CoverAt(const QPointF& point, bool& bOnPicture) const;
    // Whether any part of the cover lies inside the strip now.
    bool CoverInView(const TCover& cover) const;
    // Draws the strip as it stands now; with oDirty, only the covers that reach into it.
    void Render(QPainter& painter, const QRegion& oDirty = QRegion());

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    qint64 fl_Now() const { return m_oClock.elapsed(); }
    // Screen point of a point on the cover plane (lx, ly from the cover's centre).
    QPointF fl_Project(const TCover& cover, double lx, double ly, qint64 iNow) const;
    QPolygonF fl_Quad(const TCover& cover, const QSizeF& face, double top, double bottom, qint64 iNow) const;
    // Where the cover's face with its mirror picture is drawn now, and the pixels that touches.
    QPolygonF fl_DrawnQuad(const TCover& cover, qint64 iNow) const;
    QPolygonF fl_FaceQuad(const TCover& cover, const QSizeF& face, qint64 iNow) const;
    double fl_Shade(const TCover& cover, qint64 iNow) const;
    static bool fl_Moving(const TCover& cover, qint64 iNow);
    static QRect fl_Bounds(const QPolygonF& quad);
    // Asks for the pictures of covers coming into view, a few per frame, nearest the middle first.
    void fl_LoadVisiblePictures();
    void fl_MakeFace(TCover& cover, const QImage& oPicture);
    // The pixel ratio of what the strip was drawn on last (the screen's before the first frame).
    double fl_Ratio() const;
    // The pixels of a face of that size on this screen.
    QSize fl_FacePixels(const QSizeF& size) const;
    void fl_FaceMade(const QString& sID, const QImage& oFace, const QSizeF& oSize, const TCover::TSprite& oSprite,
                     const TCover::TColumns& oHalfColumns);
    // The cover has its picture (null: it cannot be read); its face is made apart.
    void fl_NotePicture(TCover& cover, const QImage& oPicture);
    // A picture has come for the cover: its size is noted and its face made.
    void fl_TakePicture(TCover& cover, const QImage& oPicture);
    const QImage& fl_Face(TCover& cover);
    // The face turned on its side (see C_CoverColumns), made once for each face.
    static const QImage& fl_FaceColumns(TCover& cover, const QImage& oFace, bool bHalf);
    // Forgets the faces of covers far from the middle; they are asked for again when they come back.
    void fl_ForgetFarFaces();
    // The sky as made on its worker, or painted here while it is being made.
    void fl_PaintBackground(QPainter& painter);
    QSize fl_BackgroundPixels() const;
    QPointF fl_GlowCentre() const;
    // Starts making the sky for the strip's size on a worker.
    void fl_PrepareBackground();
    void fl_StartTicking();
    // The covers in view now, the farthest first.
    std::vector<TCover*> fl_CoversInDrawingOrder(qint64 iNow) const;
    // Repaints only where covers are or were: the sky behind them does not change.
    void fl_MarkCovers();
    void fl_UpdateCovers();
    // A cover's face changed: repainted with the others that change before the next frame.
    void fl_UpdateCover(const TCover& cover);
    void fl_ScheduleFrame();
    // Draws the moving covers, in their order, straight into the pixels of what the painter paints on.
    void fl_DrawColumns(QPainter& painter, std::vector<C_CoverColumns>& covers);
    // Thread-safe: also made on a worker with the face.
    static TCover::TSprite fl_DrawSprite(const QImage& oFace, const QPolygonF& quad, double dShade, double ratio);

    std::vector<std::unique_ptr<TCover>> m_oCovers;
    int m_iCentre = 0;
    QElapsedTimer m_oClock;
    QTimer m_oTick;
    // Covers whose face changed wait for this frame timer, so a burst of pictures paints once.
    QTimer m_oFrame;
    QRegion m_oDirty;
    // Where the covers were drawn on the last frame.
    QRect m_oCoversDrawn;
    QImage m_oBackground;
    std::shared_future<QImage> m_oBackgroundMaking;
    QSize m_oBackgroundMakingPixels;
    // The card of covers waiting for their pictures.
    QImage m_oCard;
    QSize m_oCardPixels;
    // The size of the pictures loaded last: covers whose picture is not there yet take it.
    QSize m_oTypicalPictureSize;
    int m_iWheelRemainder = 0;
    double m_dPaintRatio = 0;
    int m_iFacesMaking = 0;
    // Last: it waits for its workers before anything they hand back to is gone.
    QThreadPool m_oFacePool;
};
