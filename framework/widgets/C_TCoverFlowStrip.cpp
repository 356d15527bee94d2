#include "C_TCoverFlowStrip.h"

#include "C_CoverColumns.h"
#include "C_ReflectionPicture.h"

#include <QEasingCurve>
#include <QMouseEvent>
#include <QPaintEngine>
#include <QPainter>
#include <QRadialGradient>
#include <QWheelEvent>
#include <algorithm>
#include <atomic>
#include <cmath>
#include <condition_variable>
#include <mutex>

namespace {

constexpr double kPi = 3.14159265358979323846;
// The viewer stands this many strip heights in front of the screen: a 45-degree field of view.
constexpr double kFocalPerHeight = 1.2071;
// Pictures asked for per frame, so a quick run through many covers keeps its pace.
constexpr int kLoadsPerFrame = 3;
constexpr int kTickMs = 15;
// Columns of the moving covers drawn by one thread at a time: a cover's column is read in one run.
constexpr int kColumnsPerShare = 32;
// Covers still looking at the player edge-on beyond this many positions are never in view.
constexpr int kReachPositions = 40;
// How dark a cover set back at the side is drawn.
constexpr double kSideShade = 0.38;
// The card of a cover whose picture has not come yet.
const QColor kCardColour(0x2A, 0x1C, 0x18);

const QEasingCurve& easing()
{
    static const QEasingCurve curve(QEasingCurve::OutCubic);
    return curve;
}

// The mark of a card's face, whose pixels are unset.
const QString kCardKey = QStringLiteral("card");

// A picture at its size on the cover, with its mirror picture under it.
QImage fl_ComposeFace(const QImage& oPicture)
{
    const QImage mirror = fnReflectionPicture(oPicture, C_TCoverFlowStrip::kReflectionLength, C_TCoverFlowStrip::kReflectionOpacity);
    QImage face(oPicture.width(), oPicture.height() + mirror.height(), QImage::Format_ARGB32_Premultiplied);
    face.fill(Qt::transparent);
    QPainter compose(&face);
    compose.drawImage(0, 0, oPicture);
    if (!mirror.isNull())
        compose.drawImage(0, oPicture.height(), mirror);
    compose.end();
    return face;
}

// Covers set back are in the shade: the picture is drawn partly see-through over black.
void fl_DrawFace(QPainter& painter, const QImage& oFace, double dOpacity, double dShade)
{
    if (dShade > 0) {
        painter.setOpacity(dOpacity);
        painter.fillRect(QRectF(0, 0, oFace.width(), oFace.height() / (1.0 + C_TCoverFlowStrip::kReflectionLength)), Qt::black);
    }
    painter.setOpacity(dOpacity * (1.0 - dShade));
    painter.drawImage(QPointF(0, 0), oFace);
}

// The picture a painter draws into when its pixels can be written straight, in place: the raster
// engine's own picture, with no clipping of the painter's own and no turn or shear.
QImage* fl_RasterTarget(QPainter& painter)
{
    QPaintEngine* engine = painter.paintEngine();
    if (!engine || engine->type() != QPaintEngine::Raster || painter.hasClipping())
        return nullptr;
    QPaintDevice* device = engine->paintDevice();
    if (!device || device->devType() != QInternal::Image)
        return nullptr;
    auto* image = static_cast<QImage*>(device);
    const QTransform& transform = painter.deviceTransform();
    if (transform.type() > QTransform::TxScale)
        return nullptr;
    return image->format() == QImage::Format_RGB32 || image->format() == QImage::Format_ARGB32_Premultiplied ? image : nullptr;
}

// A card is one colour with its mirror fading out under it: two fills under the face's transform,
// the same as drawing its picture and far cheaper than sampling it.
void fl_DrawCard(QPainter& painter, const QImage& oFace, int iPictureHeight, const QColor& colour, double dOpacity, double dShade)
{
    if (dShade > 0) {
        painter.setOpacity(dOpacity);
        painter.fillRect(QRectF(0, 0, oFace.width(), oFace.height() / (1.0 + C_TCoverFlowStrip::kReflectionLength)), Qt::black);
    }
    painter.setOpacity(dOpacity * (1.0 - dShade));
    painter.fillRect(QRectF(0, 0, oFace.width(), iPictureHeight), colour);
    QLinearGradient mirror(0, iPictureHeight, 0, oFace.height());
    QColor start = colour;
    start.setAlphaF(float(C_TCoverFlowStrip::kReflectionOpacity));
    mirror.setColorAt(0, start);
    mirror.setColorAt(1, Qt::transparent);
    painter.fillRect(QRectF(0, iPictureHeight, oFace.width(), oFace.height() - iPictureHeight), mirror);
}

// The transform that lays the face with its mirror picture onto the quad on the screen.
bool fl_FaceTransform(const QImage& oFace, const QPolygonF& quad, QTransform& transform)
{
    const QPolygonF source({QPointF(0, 0), QPointF(oFace.width(), 0), QPointF(oFace.width(), oFace.height()), QPointF(0, oFace.height())});
    return QTransform::quadToQuad(source, quad, transform);
}

// The strip's sky: a dark gradient with a soft light behind the middle cover.
void fl_PaintSky(QPainter& painter, const QSize& size, const QPointF& glowCentre)
{
    const QRect rect(QPoint(0, 0), size);
    QLinearGradient sky(0, 0, 0, size.height());
    sky.setColorAt(0.0, QColor(0x2B, 0x0D, 0x09));
    sky.setColorAt(0.62, QColor(0x12, 0x06, 0x05));
    sky.setColorAt(1.0, QColor(0x05, 0x02, 0x02));
    painter.fillRect(rect, sky);
    QRadialGradient glow(glowCentre, std::max(size.width(), size.height()) * 0.45);
    glow.setColorAt(0.0, QColor(0x8A, 0x2C, 0x20, 70));
    glow.setColorAt(1.0, QColor(0x8A, 0x2C, 0x20, 0));
    painter.fillRect(rect, glow);
}

QImage fl_MakeBackground(const QSize& size, double dRatio, const QPointF& glowCentre)
{
    const QSize pixels(std::max(1, int(size.width() * dRatio)), std::max(1, int(size.height() * dRatio)));
    // Opaque: each frame starts with a plain copy of it, not a blend.
    QImage background(pixels, QImage::Format_RGB32);
    background.setDevicePixelRatio(dRatio);
    QPainter painter(&background);
    fl_PaintSky(painter, size, glowCentre);
    return background;
}

// A loaded picture scaled to the face's pixels.
QImage fl_ScaledPicture(const QImage& oPicture, const QSize& pixels)
{
    QImage picture = oPicture.size() == pixels ? oPicture : oPicture.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    picture = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    picture.setDevicePixelRatio(1.0);
    return picture;
}

} // namespace

// ---------------------------------------------------------------- animated values

double C_TCoverFlowStrip::TAnimatedValue::Value(qint64 iNowMs) const
{
    if (!Running(iNowMs))
        return dTo;
    const double t = std::clamp(double(iNowMs - iStartMs) / iDurationMs, 0.0, 1.0);
    return dFrom + (dTo - dFrom) * easing().valueForProgress(t);
}

void C_TCoverFlowStrip::TAnimatedValue::AnimateTo(double dTarget, int iDuration, qint64 iNowMs)
{
    dFrom = Value(iNowMs);
    dTo = dTarget;
    iStartMs = iNowMs;
    iDurationMs = std::max(0, iDuration);
}

void C_TCoverFlowStrip::TAnimatedValue::Set(double dValue)
{
    dFrom = dTo = dValue;
    iDurationMs = 0;
}

// ---------------------------------------------------------------- covers

C_TCoverFlowStrip::C_TCoverFlowStrip(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setCursor(Qt::PointingHandCursor);
    m_oClock.start();
    m_oTick.setInterval(kTickMs);
    m_oTick.setTimerType(Qt::PreciseTimer);
    connect(&m_oTick, &QTimer::timeout, this, [this] {
        if (!Animating())
            m_oTick.stop();
        fl_UpdateCovers();
    });
    m_oFrame.setInterval(kTickMs);
    m_oFrame.setSingleShot(true);
    connect(&m_oFrame, &QTimer::timeout, this, [this] {
        update(m_oDirty);
        m_oDirty = QRegion();
    });
    m_oFacePool.setMaxThreadCount(2);
}

C_TCoverFlowStrip::~C_TCoverFlowStrip()
{
    m_oFacePool.clear();
    m_oFacePool.waitForDone();
}

void C_TCoverFlowStrip::Clear()
{
    m_oCovers.clear();
    m_iCentre = 0;
    update();
}

C_TCoverFlowStrip::TCover& C_TCoverFlowStrip::AddCover(const QString& sID, int iPosition)
{
    auto cover = std::make_unique<TCover>();
    cover->sID = sID;
    cover->iTag = iPosition;
    cover->Opacity.Set(1.0);
    PlaceAtRest(*cover, iPosition);
    m_oCovers.push_back(std::move(cover));
    update();
    return *m_oCovers.back();
}

C_TCoverFlowStrip::TCover* C_TCoverFlowStrip::GetCoverByID(const QString& sID) const
{
    for (const auto& cover : m_oCovers)
        if (cover->sID == sID)
            return cover.get();
    return nullptr;
}

std::vector<C_TCoverFlowStrip::TCover*> C_TCoverFlowStrip::DisplayedCovers() const
{
    std::vector<TCover*> shown;
    for (const auto& cover : m_oCovers)
        if (cover->bVisible)
            shown.push_back(cover.get());
    std::stable_sort(shown.begin(), shown.end(), [](const TCover* a, const TCover* b) { return a->iTag < b->iTag; });
    return shown;
}

// ---------------------------------------------------------------- geometry

int C_TCoverFlowStrip::StripHeight() const
{
    return std::min(height(), kStripHeight);
}

double C_TCoverFlowStrip::StripTop() const
{
    return std::trunc((height() - StripHeight()) / 2.0);
}

int C_TCoverFlowStrip::Unit() const
{
    return int(std::lround(StripHeight() * FFactor));
}

double C_TCoverFlowStrip::Step() const
{
    return FDivFac > 0 ? Unit() / FDivFac : Unit();
}

int C_TCoverFlowStrip::CoverWidth() const
{
    return int(std::lround(StripHeight() * FFactorCoverWidth));
}

int C_TCoverFlowStrip::CoverHeight() const
{
    return std::min(int(std::lround(StripHeight() * FFactorCoverHeight)), kMaxCoverHeight);
}

double C_TCoverFlowStrip::CoverY() const
{
    return StripTop() + std::trunc((Unit() + StripHeight()) / 2.5);
}

double C_TCoverFlowStrip::RestX(int iOffset) const
{
    const double middle = width() / 2.0;
    if (iOffset == 0)
        return middle;
    // The first neighbour stands two steps out, every further one a step beyond it.
    const double distance = Step() * (std::abs(iOffset) + 1);
    return iOffset > 0 ? middle + distance : middle - distance;
}

void C_TCoverFlowStrip::PlaceAtRest(TCover& cover, int iOffset)
{
    cover.X.Set(RestX(iOffset));
    cover.Z.Set(RestZ(iOffset, Unit()));
    cover.Rot.Set(RestRot(iOffset));
}

QSizeF C_TCoverFlowStrip::FaceSize(const TCover& cover) const
{
    const double boxWidth = std::max(1, CoverWidth());
    const double boxHeight = std::max(1, CoverHeight() / 2);
    QSizeF picture(kBlankSide, kBlankSide);
    if (!cover.oPictureSize.isEmpty())
        picture = QSizeF(cover.oPictureSize);
    else if ((!cover.bPictureAsked || cover.bPictureWaiting) && !m_oTypicalPictureSize.isEmpty())
        picture = QSizeF(m_oTypicalPictureSize);
    // As wide as the picture at the box's height, within the cover's width and, unless enlarging is
    // allowed, within the picture's own width; the picture keeps its proportions inside.
    double w = std::round(picture.width() * boxHeight / picture.height());
    w = std::min(w, boxWidth);
    if (!fAllowEnlargePreview)
        w = std::min(w, picture.width());
    double h = w * picture.height() / picture.width();
    if (h > boxHeight) {
        h = boxHeight;
        w = h * picture.width() / picture.height();
    }
    return QSizeF(std::max(1.0, w), std::max(1.0, h));
}

// ---------------------------------------------------------------- moving

void C_TCoverFlowStrip::LayOut(int iCentre)
{
    m_iCentre = iCentre;
    for (TCover* cover : DisplayedCovers())
        PlaceAtRest(*cover, cover->iTag - iCentre);
    update();
}

void C_TCoverFlowStrip::MoveCovers(int iOld, int iNew, bool bAnimate)
{
    m_iCentre = iNew;
    const qint64 now = fl_Now();
    const int unit = Unit();
    const int distance = std::abs(iNew - iOld);
    for (TCover* cover : DisplayedCovers()) {
        const int p = cover->iTag;
        const int offset = p - iNew;
        if (!bAnimate) {
            PlaceAtRest(*cover, offset);
            continue;
        }
        // Covers the middle passes over turn to the side they end on and go back; the nearer the
        // target, the sooner they settle.
        const bool bPassed = distance > 0 && (iNew > iOld ? p >= iOld && p < iNew : p <= iOld && p > iNew);
        int iMoveMs = kMoveMs;
        if (bPassed)
            iMoveMs = int(std::lround(kMoveMs * 0.7 * (double(std::abs(p - iNew)) / distance + 0.1)));
        cover->X.AnimateTo(RestX(offset), iMoveMs, now);
        if (bPassed || p == iNew || cover->Rot.dTo != RestRot(offset)) {
            cover->Rot.AnimateTo(RestRot(offset), kMoveMs, now);
            cover->Z.AnimateTo(RestZ(offset, unit), kMoveMs, now);
        }
    }
    if (bAnimate)
        fl_StartTicking();
    update();
}

void C_TCoverFlowStrip::FadeIn(TCover& cover)
{
    cover.Opacity.Set(0.01);
    cover.Opacity.AnimateTo(1.0, kFadeInMs, fl_Now());
    fl_StartTicking();
}

void C_TCoverFlowStrip::FinishAnimations()
{
    for (const auto& cover : m_oCovers)
        for (TAnimatedValue* value : {&cover->X, &cover->Z, &cover->Rot, &cover->Opacity})
            value->Set(value->dTo);
    m_oTick.stop();
    update();
}

bool C_TCoverFlowStrip::Animating() const
{
    const qint64 now = fl_Now();
    for (const auto& cover : m_oCovers)
        if (cover->X.Running(now) || cover->Z.Running(now) || cover->Rot.Running(now) || cover->Opacity.Running(now))
            return true;
    return false;
}

void C_TCoverFlowStrip::fl_StartTicking()
{
    if (!m_oTick.isActive())
        m_oTick.start();
}

// ---------------------------------------------------------------- projection

QPointF C_TCoverFlowStrip::fl_Project(const TCover& cover, double lx, double ly, qint64 iNow) const
{
    const double angle = cover.Rot.Value(iNow) * kPi / 180.0;
    // Turned about its vertical axis: on a cover to the right the edge towards the middle goes back.
    const double x = cover.X.Value(iNow) + lx * std::cos(angle);
    const double y = CoverY() + ly;
    const double z = cover.Z.Value(iNow) - lx * std::sin(angle);
    const double focal = kFocalPerHeight * std::max(1, StripHeight());
    const double k = focal / std::max(focal + z, 1.0);
    const QPointF centre(width() / 2.0, height() / 2.0);
    return QPointF(centre.x() + (x - centre.x()) * k, centre.y() + (y - centre.y()) * k);
}

QPolygonF C_TCoverFlowStrip::fl_Quad(const TCover& cover, const QSizeF& face, double top, double bottom, qint64 iNow) const
{
    const double half = face.width() / 2.0;
    return QPolygonF({fl_Project(cover, -half, top, iNow), fl_Project(cover, half, top, iNow), fl_Project(cover, half, bottom, iNow),
                      fl_Project(cover, -half, bottom, iNow)});
}

QPolygonF C_TCoverFlowStrip::PictureQuad(const TCover& cover) const
{
    const QSizeF face = FaceSize(cover);
    // The picture sits in the middle of the cover's upper half.
    const double boxHeight = CoverHeight() / 2;
    const double top = -CoverHeight() / 2.0 + (boxHeight - face.height()) / 2.0;
    return fl_Quad(cover, face, top, top + face.height(), fl_Now());
}

QPolygonF C_TCoverFlowStrip::ReflectionQuad(const TCover& cover) const
{
    const QSizeF face = FaceSize(cover);
    const double boxHeight = CoverHeight() / 2;
    const double bottom = -CoverHeight() / 2.0 + (boxHeight + face.height()) / 2.0;
    return fl_Quad(cover, face, bottom, bottom + face.height() * kReflectionLength, fl_Now());
}

QPolygonF C_TCoverFlowStrip::fl_DrawnQuad(const TCover& cover, qint64 iNow) const
{
    // A face made for another size is drawn at the size it was made for until its new one comes.
    return fl_FaceQuad(cover, cover.oFace.isNull() ? FaceSize(cover) : cover.oFaceSize, iNow);
}

QPolygonF C_TCoverFlowStrip::fl_FaceQuad(const TCover& cover, const QSizeF& face, qint64 iNow) const
{
    const double top = -CoverHeight() / 2.0 + (CoverHeight() / 2 - face.height()) / 2.0;
    return fl_Quad(cover, face, top, top + face.height() * (1.0 + kReflectionLength), iNow);
}

double C_TCoverFlowStrip::fl_Shade(const TCover& cover, qint64 iNow) const
{
    return kSideShade * std::clamp(cover.Z.Value(iNow) / std::max(1.0, 2.0 * Unit()), 0.0, 1.0);
}

bool C_TCoverFlowStrip::fl_Moving(const TCover& cover, qint64 iNow)
{
    return cover.X.Running(iNow) || cover.Z.Running(iNow) || cover.Rot.Running(iNow);
}

QRect C_TCoverFlowStrip::fl_Bounds(const QPolygonF& quad)
{
    // The smoothed edges reach into the pixels around.
    return quad.boundingRect().toAlignedRect().adjusted(-1, -1, 1, 1);
}

bool C_TCoverFlowStrip::CoverInView(const TCover& cover) const
{
    if (!cover.bVisible || std::abs(cover.iTag - m_iCentre) > kReachPositions)
        return false;
    const QRectF bounds = PictureQuad(cover).boundingRect().united(ReflectionQuad(cover).boundingRect());
    return bounds.intersects(QRectF(rect()));
}

C_TCoverFlowStrip::TCover* C_TCoverFlowStrip::CoverAt(const QPointF& point, bool& bOnPicture) const
{
    // The drawing order backwards: the cover drawn last is on top.
    std::vector<TCover*> shown = DisplayedCovers();
    const qint64 now = fl_Now();
    const double middle = width() / 2.0;
    std::stable_sort(shown.begin(), shown.end(), [&](const TCover* a, const TCover* b) {
        const double za = a->Z.Value(now), zb = b->Z.Value(now);
        if (za != zb)
            return za < zb;
        return std::abs(a->X.Value(now) - middle) < std::abs(b->X.Value(now) - middle);
    });
    for (TCover* cover : shown) {
        if (std::abs(cover->iTag - m_iCentre) > kReachPositions)
            continue;
        if (PictureQuad(*cover).containsPoint(point, Qt::OddEvenFill)) {
            bOnPicture = true;
            return cover;
        }
        if (ReflectionQuad(*cover).containsPoint(point, Qt::OddEvenFill)) {
            bOnPicture = false;
            return cover;
        }
    }
    bOnPicture = false;
    return nullptr;
}

// ---------------------------------------------------------------- drawing

void C_TCoverFlowStrip::fl_LoadVisiblePictures()
{
    if (!OnLoadPicture && !OnRequestPicture)
        return;
    std::vector<TCover*> waiting;
    for (TCover* cover : DisplayedCovers())
        if (!cover->bPictureAsked && CoverInView(*cover))
            waiting.push_back(cover);
    std::stable_sort(waiting.begin(), waiting.end(),
                     [this](const TCover* a, const TCover* b) { return std::abs(a->iTag - m_iCentre) < std::abs(b->iTag - m_iCentre); });
    int loads = 0;
    for (TCover* cover : waiting) {
        cover->bPictureAsked = true;
        if (OnRequestPicture) {
            cover->bPictureWaiting = true;
            OnRequestPicture(cover->sID);
            continue;
        }
        if (loads == kLoadsPerFrame) {
            // The rest on the next frame.
            cover->bPictureAsked = false;
            QTimer::singleShot(0, this, qOverload<>(&QWidget::update));
            break;
        }
        fl_TakePicture(*cover, OnLoadPicture(cover->sID));
        ++loads;
    }
}

void C_TCoverFlowStrip::fl_NotePicture(TCover& cover, const QImage& oPicture)
{
    cover.bPictureAsked = true;
    cover.bPictureWaiting = false;
    cover.oPictureSize = oPicture.isNull() ? QSize() : oPicture.size() / oPicture.devicePixelRatio();
    if (!cover.oPictureSize.isEmpty())
        m_oTypicalPictureSize = cover.oPictureSize;
}

void C_TCoverFlowStrip::fl_TakePicture(TCover& cover, const QImage& oPicture)
{
    fl_NotePicture(cover, oPicture);
    fl_MakeFace(cover, oPicture);
}

void C_TCoverFlowStrip::SetPicture(const QString& sID, const QImage& oPicture)
{
    TCover* cover = GetCoverByID(sID);
    if (!cover)
        return;
    fl_UpdateCover(*cover);
    if (oPicture.isNull()) {
        fl_TakePicture(*cover, oPicture);
        fl_UpdateCover(*cover);
        return;
    }
    // Covers still waiting take the size of this picture.
    if (m_oTypicalPictureSize != oPicture.size() / oPicture.devicePixelRatio()) {
        fl_MarkCovers();
        fl_ScheduleFrame();
    }
    fl_NotePicture(*cover, oPicture);
    // Scaling and mirroring a picture costs a few milliseconds; many come at once when the strip
    // opens or runs: the UI thread only takes the faces made.
    cover->bFaceMaking = true;
    ++m_iFacesMaking;
    // A cover not drawn yet shows its card meanwhile.
    if (cover->oFace.isNull())
        fl_MakeFace(*cover, QImage());
    const QSizeF size = FaceSize(*cover);
    const QSize pixels = fl_FacePixels(size);
    // A cover standing still gets its picture drawn under its perspective there too.
    const qint64 now = fl_Now();
    const bool bStill = !fl_Moving(*cover, now);
    const QPolygonF quad = fl_FaceQuad(*cover, size, now);
    const double shade = fl_Shade(*cover, now);
    const double ratio = fl_Ratio();
    m_oFacePool.start([this, sID, oPicture, pixels, size, bStill, quad, shade, ratio] {
        const QImage face = fl_ComposeFace(fl_ScaledPicture(oPicture, pixels));
        const TCover::TSprite sprite = bStill ? fl_DrawSprite(face, quad, shade, ratio) : TCover::TSprite();
        // What a cover set back is drawn from while it moves.
        const TCover::TColumns half{C_CoverColumns::Columns(face, true), face.cacheKey()};
        QMetaObject::invokeMethod(this, [this, sID, face, size, sprite, half] { fl_FaceMade(sID, face, size, sprite, half); }, Qt::QueuedConnection);
    });
}

void C_TCoverFlowStrip::fl_FaceMade(const QString& sID, const QImage& oFace, const QSizeF& oSize, const TCover::TSprite& oSprite,
                                    const TCover::TColumns& oHalfColumns)
{
    --m_iFacesMaking;
    TCover* cover = GetCoverByID(sID);
    // A cover forgotten or made again since waits for a picture of its own.
    if (!cover || !cover->bFaceMaking)
        return;
    cover->bFaceMaking = false;
    fl_UpdateCover(*cover);
    cover->oFace = oFace;
    cover->oFaceSize = oSize;
    cover->oSprite = oSprite;
    cover->oSprite.iFace = oFace.cacheKey();
    cover->oHalfColumns = oHalfColumns;
    fl_UpdateCover(*cover);
}

double C_TCoverFlowStrip::fl_Ratio() const
{
    return m_dPaintRatio > 0 ? m_dPaintRatio : devicePixelRatioF();
}

QSize C_TCoverFlowStrip::fl_FacePixels(const QSizeF& size) const
{
    const double ratio = fl_Ratio();
    return QSize(std::max(1, int(std::lround(size.width() * ratio))), std::max(1, int(std::lround(size.height() * ratio))));
}

void C_TCoverFlowStrip::fl_MakeFace(TCover& cover, const QImage& oPicture)
{
    const QSizeF size = FaceSize(cover);
    const QSize pixels = fl_FacePixels(size);
    QImage picture;
    if (!cover.bPictureAsked || cover.bPictureWaiting || cover.bFaceMaking) {
        // Not loaded yet: a dim card that the picture replaces when it comes, the same for every
        // cover of that size.
        if (m_oCard.isNull() || m_oCardPixels != pixels) {
            // A card is drawn as fills over a face's place: only the size of its face counts. Its
            // pixels are never set, nor read: filling and mirroring them was fresh memory on the
            // first frame (several milliseconds at 200 %).
            const int iMirror = fnReflectionHeight(pixels.height(), kReflectionLength);
            m_oCard = QImage(pixels.width(), pixels.height() + iMirror, QImage::Format_ARGB32_Premultiplied);
            m_oCard.setText(kCardKey, kCardKey);
            m_oCardPixels = pixels;
        }
        cover.oFace = m_oCard;
        cover.oFaceSize = size;
        return;
    }
    if (oPicture.isNull()) {
        picture = QImage(pixels, QImage::Format_ARGB32_Premultiplied);
        picture.fill(QColor(0x3A, 0x2C, 0x28));
        QPainter frame(&picture);
        frame.setPen(QColor(0x6A, 0x55, 0x4A));
        frame.drawRect(picture.rect().adjusted(0, 0, -1, -1));
    } else {
        picture = fl_ScaledPicture(oPicture, pixels);
    }
    cover.oFace = fl_ComposeFace(picture);
    cover.oFaceSize = size;
}

const QImage& C_TCoverFlowStrip::fl_FaceColumns(TCover& cover, const QImage& oFace, bool bHalf)
{
    TCover::TColumns& columns = bHalf ? cover.oHalfColumns : cover.oColumns;
    if (columns.iFace != oFace.cacheKey()) {
        columns.oImage = C_CoverColumns::Columns(oFace, bHalf);
        columns.iFace = oFace.cacheKey();
    }
    return columns.oImage;
}

const QImage& C_TCoverFlowStrip::fl_Face(TCover& cover)
{
    // A face made for a screen of another pixel ratio is made again, like one of another size.
    if (!cover.oFace.isNull() && cover.oFaceSize == FaceSize(cover) && cover.oFace.width() == fl_FacePixels(cover.oFaceSize).width())
        return cover.oFace;
    if (cover.bFaceMaking && !cover.oFace.isNull())
        return cover.oFace;
    if (cover.bPictureAsked && !cover.oPictureSize.isEmpty() && !cover.bFaceMaking) {
        // The cover changed size since its picture came: the picture is asked for again.
        if (!OnRequestPicture) {
            fl_TakePicture(cover, OnLoadPicture ? OnLoadPicture(cover.sID) : QImage());
            return cover.oFace;
        }
        if (!cover.bPictureWaiting) {
            cover.bPictureWaiting = true;
            OnRequestPicture(cover.sID);
        }
        // Drawn at the new size meanwhile.
        if (!cover.oFace.isNull())
            return cover.oFace;
    }
    fl_MakeFace(cover, QImage());
    return cover.oFace;
}

void C_TCoverFlowStrip::fl_ForgetFarFaces()
{
    for (const auto& cover : m_oCovers)
        if (!cover->oFace.isNull() && std::abs(cover->iTag - m_iCentre) > kReachPositions) {
            cover->oFace = QImage();
            cover->oSprite = {};
            cover->oColumns = {};
            cover->oHalfColumns = {};
            cover->bPictureAsked = false;
            cover->bPictureWaiting = false;
            cover->bFaceMaking = false;
        }
}

QSize C_TCoverFlowStrip::fl_BackgroundPixels() const
{
    const double ratio = fl_Ratio();
    return QSize(std::max(1, int(width() * ratio)), std::max(1, int(height() * ratio)));
}

void C_TCoverFlowStrip::fl_PrepareBackground()
{
    const QSize pixels = fl_BackgroundPixels();
    if (m_oBackground.size() == pixels || (m_oBackgroundMaking.valid() && m_oBackgroundMakingPixels == pixels))
        return;
    // A large new picture costs tens of milliseconds at 200 % (over a hundred for a whole screen),
    // most of it the system handing over fresh memory: it is made on a worker, which the strip does
    // not wait for when it closes, while the first frames paint the sky themselves.
    auto promise = std::make_shared<std::promise<QImage>>();
    m_oBackgroundMaking = promise->get_future().share();
    m_oBackgroundMakingPixels = pixels;
    QThreadPool::globalInstance()->start(
        [promise, size = size(), ratio = fl_Ratio(), glow = fl_GlowCentre()] { promise->set_value(fl_MakeBackground(size, ratio, glow)); });
}

QPointF C_TCoverFlowStrip::fl_GlowCentre() const
{
    return QPointF(width() / 2.0, CoverY() - CoverHeight() / 4.0);
}

void C_TCoverFlowStrip::fl_PaintBackground(QPainter& painter)
{
    if (m_oBackground.size() != fl_BackgroundPixels()) {
        fl_PrepareBackground();
        if (m_oBackgroundMaking.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
            fl_PaintSky(painter, size(), fl_GlowCentre());
            return;
        }
        try {
            m_oBackground = m_oBackgroundMaking.get();
        } catch (const std::future_error&) {
            // Its worker was dropped unrun.
            m_oBackground = fl_MakeBackground(size(), fl_Ratio(), fl_GlowCentre());
        }
        m_oBackgroundMaking = {};
    }
    painter.drawImage(0, 0, m_oBackground);
}

std::vector<C_TCoverFlowStrip::TCover*> C_TCoverFlowStrip::fl_CoversInDrawingOrder(qint64 iNow) const
{
    const double middle = width() / 2.0;
    std::vector<TCover*> shown;
    for (TCover* cover : DisplayedCovers())
        if (CoverInView(*cover))
            shown.push_back(cover);
    // Far covers first, and of those the ones farther out; the middle cover last.
    std::stable_sort(shown.begin(), shown.end(), [&](const TCover* a, const TCover* b) {
        const double za = a->Z.Value(iNow), zb = b->Z.Value(iNow);
        if (za != zb)
            return za > zb;
        return std::abs(a->X.Value(iNow) - middle) > std::abs(b->X.Value(iNow) - middle);
    });
    return shown;
}

void C_TCoverFlowStrip::fl_MarkCovers()
{
    const qint64 now = fl_Now();
    m_oDirty |= m_oCoversDrawn;
    for (const TCover* cover : fl_CoversInDrawingOrder(now))
        m_oDirty |= fl_Bounds(fl_DrawnQuad(*cover, now));
}

void C_TCoverFlowStrip::fl_UpdateCovers()
{
    fl_MarkCovers();
    m_oFrame.stop();
    update(m_oDirty);
    m_oDirty = QRegion();
}

void C_TCoverFlowStrip::fl_UpdateCover(const TCover& cover)
{
    m_oDirty |= fl_Bounds(fl_DrawnQuad(cover, fl_Now()));
    fl_ScheduleFrame();
}

void C_TCoverFlowStrip::fl_ScheduleFrame()
{
    // While the covers move, the next tick paints what changed.
    if (!m_oTick.isActive() && !m_oFrame.isActive())
        m_oFrame.start();
}

C_TCoverFlowStrip::TCover::TSprite C_TCoverFlowStrip::fl_DrawSprite(const QImage& oFace, const QPolygonF& quad, double dShade, double ratio)
{
    TCover::TSprite sprite;
    QTransform transform;
    if (!fl_FaceTransform(oFace, quad, transform))
        return sprite;
    const QRectF bounds = quad.boundingRect();
    const QRect pixels = QRectF(bounds.topLeft() * ratio, bounds.size() * ratio).toAlignedRect().adjusted(-1, -1, 1, 1);
    sprite.oImage = QImage(pixels.size(), QImage::Format_ARGB32_Premultiplied);
    sprite.oImage.fill(Qt::transparent);
    sprite.oAt = pixels.topLeft();
    sprite.oQuad = quad;
    sprite.iFace = oFace.cacheKey();
    sprite.dShade = dShade;
    sprite.dRatio = ratio;
    QPainter painter(&sprite.oImage);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setRenderHint(QPainter::Antialiasing);
    // The same placement on the screen's pixels as drawn straight onto the strip.
    painter.setTransform(transform * QTransform::fromTranslate(-pixels.x() / ratio, -pixels.y() / ratio) * QTransform::fromScale(ratio, ratio));
    fl_DrawFace(painter, oFace, 1.0, dShade);
    return sprite;
}

void C_TCoverFlowStrip::fl_DrawColumns(QPainter& painter, std::vector<C_CoverColumns>& covers)
{
    C_CoverColumns::HideBehind(covers);
    QRect bounds;
    for (const C_CoverColumns& cover : covers)
        bounds |= cover.Bounds();
    if (bounds.isEmpty())
        return;
    QImage* target = fl_RasterTarget(painter);
    if (!target) {
        // Another kind of device: drawn apart, then copied pixel for pixel.
        QImage part(bounds.size(), QImage::Format_ARGB32_Premultiplied);
        part.fill(Qt::transparent);
        for (const C_CoverColumns& cover : covers)
            cover.Draw(part, bounds.topLeft(), bounds);
        painter.save();
        painter.setTransform(painter.deviceTransform().inverted() * painter.worldTransform());
        painter.setOpacity(1.0);
        painter.drawImage(bounds.topLeft(), part);
        painter.restore();
        return;
    }
    // Only where the painter may draw: a widget's paint draws only what changed.
    QRegion clip = painter.paintEngine()->systemClip();
    clip = clip.isEmpty() ? QRegion(bounds & target->rect()) : clip & bounds & target->rect();
    if (clip.isEmpty())
        return;
    // Columns apart draw apart: the pool's threads take shares of columns with this one, and a thread
    // that comes when every share is taken has nothing to do, so the frame never waits for a busy pool.
    struct TShares {
        std::atomic<int> iNext{0};
        int iCount = 0;
        int iDone = 0;
        std::mutex oLock;
        std::condition_variable oAllDone;
        std::function<void(int)> fnDraw;
        void Work()
        {
            int done = 0;
            for (int i = iNext++; i < iCount; i = iNext++) {
                fnDraw(i);
                ++done;
            }
            if (done == 0)
                return;
            const std::lock_guard<std::mutex> guard(oLock);
            iDone += done;
            if (iDone == iCount)
                oAllDone.notify_all();
        }
    };
    auto shares = std::make_shared<TShares>();
    const QRect area = clip.boundingRect();
    shares->iCount = (area.width() + kColumnsPerShare - 1) / kColumnsPerShare;
    shares->fnDraw = [&clip, &covers, target, area](int iShare) {
        const QRect band(area.left() + iShare * kColumnsPerShare, area.top(), kColumnsPerShare, area.height());
        for (const QRect& rect : clip & band)
            for (const C_CoverColumns& cover : covers)
                cover.Draw(*target, QPoint(), rect);
    };
    for (int i = 0; i < m_oFacePool.maxThreadCount() && i + 1 < shares->iCount; ++i)
        if (!m_oFacePool.tryStart([shares] { shares->Work(); }))
            break;
    shares->Work();
    std::unique_lock<std::mutex> lock(shares->oLock);
    shares->oAllDone.wait(lock, [&shares] { return shares->iDone == shares->iCount; });
}

void C_TCoverFlowStrip::Render(QPainter& painter, const QRegion& oDirty)
{
    m_dPaintRatio = painter.device() ? painter.device()->devicePixelRatioF() : 0.0;
    fl_ForgetFarFaces();
    fl_LoadVisiblePictures();
    fl_PaintBackground(painter);
    const qint64 now = fl_Now();
    const double ratio = fl_Ratio();
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setRenderHint(QPainter::Antialiasing);
    const QTransform toDevice = painter.deviceTransform();
    // Moving covers one after another are drawn together, the farthest first.
    std::vector<C_CoverColumns> moving;
    const auto drawMoving = [&] {
        fl_DrawColumns(painter, moving);
        moving.clear();
    };
    QRect drawn;
    for (TCover* cover : fl_CoversInDrawingOrder(now)) {
        const QImage& face = fl_Face(*cover);
        const QPolygonF quad = fl_DrawnQuad(*cover, now);
        const QRect bounds = fl_Bounds(quad);
        drawn |= bounds;
        if (!oDirty.isEmpty() && !oDirty.intersects(bounds))
            continue;
        const double opacity = std::clamp(cover->Opacity.Value(now), 0.0, 1.0);
        const double shade = fl_Shade(*cover, now);
        // Also a card made for another size, which covers may still hold.
        const bool bCard = !face.text(kCardKey).isEmpty();
        if (!bCard && fl_Moving(*cover, now)) {
            cover->oSprite = {};
            QTransform transform;
            if (fl_FaceTransform(face, quad, transform))
            {
                const QTransform faceToDevice = transform * toDevice;
                const bool bHalf = C_CoverColumns::Shrunk(face.size(), faceToDevice);
                moving.emplace_back(fl_FaceColumns(*cover, face, bHalf), bHalf, face.size(), face.height() / (1.0 + kReflectionLength),
                                    faceToDevice, opacity, shade);
            }
            continue;
        }
        drawMoving();
        painter.save();
        if (bCard) {
            cover->oSprite = {};
            QTransform transform;
            if (fl_FaceTransform(face, quad, transform)) {
                painter.setTransform(transform);
                fl_DrawCard(painter, face, m_oCardPixels.height(), kCardColour, opacity, shade);
            }
        } else {
            // The whole face on its side is made again when the cover next moves large (a few
            // covers at a time); kept for every cover it would double the faces' memory.
            cover->oColumns = {};
            // Fading in, the cover in its shade fades as one picture.
            const TCover::TSprite& sprite = cover->oSprite;
            if (sprite.oImage.isNull() || sprite.oQuad != quad || sprite.iFace != face.cacheKey() || sprite.dShade != shade || sprite.dRatio != ratio)
                cover->oSprite = fl_DrawSprite(face, quad, shade, ratio);
            // A plain copy in the screen's pixels.
            painter.setTransform(QTransform::fromScale(1.0 / ratio, 1.0 / ratio));
            painter.setOpacity(opacity);
            painter.drawImage(sprite.oAt, sprite.oImage);
        }
        painter.restore();
    }
    drawMoving();
    m_oCoversDrawn = drawn;
}

void C_TCoverFlowStrip::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    Render(painter, event->region());
}

void C_TCoverFlowStrip::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // The rest places and the cover sizes follow the strip's size; faces are made again when drawn.
    LayOut(m_iCentre);
    fl_PrepareBackground();
}

void C_TCoverFlowStrip::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !OnCoverMouseDown)
        return;
    bool bOnPicture = false;
    if (TCover* cover = CoverAt(event->position(), bOnPicture))
        OnCoverMouseDown(*cover, bOnPicture);
}

void C_TCoverFlowStrip::wheelEvent(QWheelEvent* event)
{
    event->accept();
    // Fine-grained wheels and touch pads add up to whole notches.
    m_iWheelRemainder += event->angleDelta().y();
    const int notches = m_iWheelRemainder / 120;
    m_iWheelRemainder -= notches * 120;
    if (notches != 0 && OnWheel)
        OnWheel(notches);
}
