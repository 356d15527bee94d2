// The cover-flow picker on its own: groups and the displayed list, the strip's rest places and moves,
// the quick first display, cover sizes, and the track bar.
#include "C_PictureLoader.h"
#include "C_TCoverFlowStrip.h"
#include "TfrmSelectImageFlow.h"
#include "WaitFor.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPaintEngine>
#include <QPaintEvent>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QTest>
#include <QPushButton>
#include <QSlider>
#include <QTemporaryDir>
#include <QWidget>
#include <gtest/gtest.h>
#include <cmath>
#include <memory>

namespace {

class CoverFlow : public ::testing::Test {
protected:
    void SetUp() override { m_form = std::make_unique<TfrmSelectImageFlow>(); }

    // A picture file of that size.
    QString pictureFile(const QString& name, QSize size)
    {
        QImage picture(size, QImage::Format_ARGB32_Premultiplied);
        picture.fill(Qt::darkGreen);
        const QString path = m_folder.path() + "/" + name + ".png";
        EXPECT_TRUE(picture.save(path));
        return path;
    }
    // Items "i00".."iNN" of one group; their pictures are not needed for the geometry.
    void addItems(int iCount, const QString& sGroup = "Group")
    {
        for (int i = 0; i < iCount; ++i)
            m_form->fSelImageList.AddItem_File(QStringLiteral("i%1").arg(i, 2, 10, QLatin1Char('0')), QStringLiteral("Item %1").arg(i), sGroup,
                                               QString());
    }
    TfrmSelectImageFlow& form() { return *m_form; }
    C_TCoverFlowStrip& strip() { return *m_form->Viewport3D1; }
    const C_TCoverFlowStrip::TCover& cover(int i) const
    {
        return *m_form->GetCoverByID(QStringLiteral("i%1").arg(i, 2, 10, QLatin1Char('0')));
    }
    QStringList visibleIDs() const
    {
        QStringList ids;
        for (const C_TCoverFlowStrip::TCover* c : m_form->Viewport3D1->DisplayedCovers())
            ids << c->sID;
        return ids;
    }
    static QString id(int i) { return QStringLiteral("i%1").arg(i, 2, 10, QLatin1Char('0')); }

    QTemporaryDir m_folder;
    std::unique_ptr<TfrmSelectImageFlow> m_form;
};

} // namespace

TEST_F(CoverFlow, RestPlacesAndAMoveOfThreeCovers)
{
    addItems(10);
    form().CreateVars();
    form().FirstDisplayReduced(QString());
    ASSERT_EQ(form().CoverIndex, 0);
    const double middle = strip().width() / 2.0;
    const double s = strip().Step();
    const double back = 2.0 * strip().Unit();
    // The first cover in the middle; the others on the right, the first of them two steps out.
    EXPECT_DOUBLE_EQ(cover(0).X.dTo, middle);
    EXPECT_DOUBLE_EQ(cover(1).X.dTo, middle + 2 * s);
    EXPECT_DOUBLE_EQ(cover(4).X.dTo, middle + 5 * s);
    EXPECT_EQ(cover(4).Z.dTo, back);
    EXPECT_EQ(cover(4).Rot.dTo, C_TCoverFlowStrip::kSideAngle);

    form().SetCoverIndex(3, false);
    for (int i = 0; i <= 2; ++i) {
        EXPECT_EQ(cover(i).Rot.dTo, -C_TCoverFlowStrip::kSideAngle) << i;
        EXPECT_EQ(cover(i).Z.dTo, back) << i;
        EXPECT_LT(cover(i).X.dTo, middle) << i;
    }
    EXPECT_DOUBLE_EQ(cover(3).X.dTo, middle);
    EXPECT_EQ(cover(3).Z.dTo, 0);
    EXPECT_EQ(cover(3).Rot.dTo, 0);
    // Every other cover three steps further left than it stood.
    EXPECT_DOUBLE_EQ(cover(6).X.dTo, middle + 7 * s - 3 * s);
    EXPECT_DOUBLE_EQ(cover(0).X.dTo, middle - 4 * s);
    EXPECT_EQ(form().fImageSelected, "i03");
    EXPECT_EQ(form().lblImageName->text(), "Item 3");
    EXPECT_EQ(form().TrackBar1->value(), 3);

    // Targets outside the strip take the nearest end.
    form().SetCoverIndex(25, false);
    EXPECT_EQ(form().fImageSelected, "i09");
    form().SetCoverIndex(-4, false);
    EXPECT_EQ(form().fImageSelected, "i00");
}

TEST_F(CoverFlow, AnimatedMoveSettlesTheNearestPassedCoverFirst)
{
    addItems(8);
    form().CreateVars();
    form().show();
    QApplication::processEvents();
    ASSERT_EQ(form().CoverIndex, 0);
    form().SetCoverIndex(4, true);
    EXPECT_TRUE(strip().Animating());
    EXPECT_LT(cover(3).X.iDurationMs, cover(0).X.iDurationMs);
    EXPECT_EQ(cover(6).X.iDurationMs, C_TCoverFlowStrip::kMoveMs);
    EXPECT_EQ(cover(0).X.iDurationMs, int(std::lround(500 * 0.7 * (4.0 / 4 + 0.1))));
    strip().FinishAnimations();
    EXPECT_FALSE(strip().Animating());
    EXPECT_DOUBLE_EQ(cover(4).X.Value(0), strip().width() / 2.0);
}

TEST_F(CoverFlow, QuickFirstDisplayShowsSevenEachSideThenAll)
{
    addItems(20);
    form().fImageSelected = id(11);
    form().CreateVars();
    form().FirstDisplayItems(true, id(11));
    QStringList near;
    for (int i = 4; i <= 18; ++i)
        near << id(i);
    EXPECT_EQ(visibleIDs(), near);
    EXPECT_EQ(form().fImageSelected, id(11));
    EXPECT_EQ(form().TrackBar1->maximum(), 14);
    form().FirstDisplayItems(false, id(11));
    EXPECT_EQ(visibleIDs().size(), 20);
    EXPECT_EQ(form().CoverIndex, 11);
    EXPECT_EQ(form().TrackBar1->value(), 11);
    EXPECT_EQ(form().TrackBar1->maximum(), 19);
    EXPECT_DOUBLE_EQ(cover(11).X.dTo, strip().width() / 2.0);
}

TEST_F(CoverFlow, APictureIsNeverWiderThanItselfUnlessEnlargingIsAllowed)
{
    form().fSelImageList.AddItem_File("narrow", "Narrow", "Group", pictureFile("narrow", QSize(50, 40)));
    form().fSelImageList.AddItem_File("missing", "Missing", "Group", m_folder.path() + "/none.png");
    form().resize(1400, 900);
    form().CreateVars();
    form().show();
    QApplication::processEvents();
    strip().FinishAnimations();
    strip().repaint();
    // The pictures are read on workers and come back through the event loop.
    ASSERT_TRUE(C_PictureLoader::Instance().WaitUntilIdle(10000));
    QApplication::processEvents();
    const C_TCoverFlowStrip::TCover& narrow = *form().GetCoverByID("narrow");
    ASSERT_TRUE(narrow.bPictureAsked);
    EXPECT_EQ(narrow.oPictureSize, QSize(50, 40));
    EXPECT_EQ(strip().FaceSize(narrow), QSizeF(50, 40));
    EXPECT_LE(strip().PictureQuad(narrow).boundingRect().width(), 50.5);
    // A picture that cannot be read is a blank cover of 100 x 100.
    const C_TCoverFlowStrip::TCover& missing = *form().GetCoverByID("missing");
    EXPECT_TRUE(missing.oPictureSize.isEmpty());
    EXPECT_EQ(strip().FaceSize(missing), QSizeF(100, 100));

    strip().fAllowEnlargePreview = true;
    EXPECT_GT(strip().FaceSize(narrow).width(), 50);
    EXPECT_LE(strip().FaceSize(narrow).width(), strip().CoverWidth());
}

TEST_F(CoverFlow, GroupsAllImagesMyImagesAndTheDeleteButton)
{
    form().fCreateAllImagesFolder = true;
    form().fSelImageList.AddItem_File("a1", "A1", "Animals", QString());
    form().fSelImageList.AddItem_File("p1", "P1", "People", QString());
    form().fSelImageList.AddItem_File("a2", "A2", "Animals", QString());
    form().fSelImageList.AddItem_Imported("01001", m_folder.path() + "/01001.png");
    form().fGroups << "Extra" << "People";
    form().fImageSelected = "p1";
    form().CreateVars();
    QStringList groups;
    for (int i = 0; i < form().lbGroups->count(); ++i)
        groups << form().lbGroups->item(i)->text();
    EXPECT_EQ(groups, QStringList({"All Images", "Animals", "People", "Extra", "My Images"}));
    // A chosen picture that is not imported opens on "All Images", which never shows imported ones.
    EXPECT_EQ(form().SelectedGroup(), "All Images");
    EXPECT_EQ(form().fImagesDisplayed, QStringList({"a1", "p1", "a2"}));
    form().show();
    QApplication::processEvents();
    EXPECT_EQ(form().fImageSelected, "p1");
    EXPECT_FALSE(form().btnDeleteImportedImage->isEnabled());

    form().lbGroups->setCurrentRow(1);
    EXPECT_EQ(form().fImagesDisplayed, QStringList({"a1", "a2"}));
    EXPECT_EQ(form().fImageSelected, "a1") << "a group opens on its first picture";
    EXPECT_FALSE(form().btnDeleteImportedImage->isEnabled());

    form().lbGroups->setCurrentRow(4);
    EXPECT_EQ(form().fImagesDisplayed, QStringList({"01001"}));
    EXPECT_EQ(form().fImageSelected, "01001");
    EXPECT_TRUE(form().btnDeleteImportedImage->isEnabled()) << "only in \"My Images\"";

    form().lbGroups->setCurrentRow(3);
    EXPECT_TRUE(form().fImagesDisplayed.isEmpty());
    EXPECT_EQ(form().lblImageName->text(), "No data to display");
}

TEST_F(CoverFlow, AnImportedPictureOpensOnMyImagesAndTheSizeIsKept)
{
    QTemporaryDir settings;
    const QString ini = settings.path() + "/cnfg.dat";
    form().fSelImageList.AddItem_File("a1", "A1", "Animals", QString());
    form().fSelImageList.AddItem_Imported("01001", QString());
    form().fImageSelected = "01001";
    form().fIniFileName = ini;
    form().fIniSection = "FormsData";
    form().fIniIdent = "SelectPlayerFlow";
    form().fDisplayImageName = false;
    form().CreateVars();
    EXPECT_EQ(form().SelectedGroup(), "My Images");
    form().show();
    QApplication::processEvents();
    EXPECT_TRUE(form().lblImageName->text().isEmpty()) << "names are not shown";
    form().resize(640, 420);
    form().reject();

    TfrmSelectImageFlow again;
    again.fIniFileName = ini;
    again.fIniSection = "FormsData";
    again.fIniIdent = "SelectPlayerFlow";
    again.CreateVars();
    EXPECT_EQ(again.size(), QSize(640, 420));
    EXPECT_EQ(again.FWindowState, Qt::WindowNoState);
}

namespace {

// A strip of covers 0 .. iCount - 1 laid out around iMiddle; set its picture callbacks first.
void layOutCovers(C_TCoverFlowStrip& strip, QSize size, int iCount, int iMiddle)
{
    strip.FFactor = 0.7;
    strip.resize(size);
    for (int i = 0; i < iCount; ++i)
        strip.AddCover(QString::number(i), i);
    strip.LayOut(iMiddle);
}

} // namespace

TEST(CoverFlowStrip, PicturesAreAskedForOnlyForCoversInViewAndComeLater)
{
    C_TCoverFlowStrip strip;
    QStringList asked;
    strip.OnRequestPicture = [&asked](const QString& sID) { asked << sID; };
    layOutCovers(strip, QSize(900, 500), 163, 80);
    QImage frame(strip.size(), QImage::Format_ARGB32_Premultiplied);
    {
        QPainter painter(&frame);
        strip.Render(painter);
    }
    // The middle one first, and only a handful: the covers far out are never drawn.
    ASSERT_FALSE(asked.isEmpty());
    EXPECT_EQ(asked.first(), "80");
    EXPECT_LT(asked.size(), 30);
    for (const QString& sID : asked)
        EXPECT_TRUE(strip.CoverInView(*strip.GetCoverByID(sID))) << sID.toStdString();
    const C_TCoverFlowStrip::TCover& middle = *strip.GetCoverByID("80");
    EXPECT_TRUE(middle.bPictureWaiting);

    QImage picture(320, 208, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::red);
    strip.SetPicture("80", picture);
    EXPECT_FALSE(middle.bPictureWaiting);
    EXPECT_EQ(middle.oPictureSize, QSize(320, 208));
    const QPointF centre = strip.PictureQuad(middle).boundingRect().center();
    {
        QPainter painter(&frame);
        strip.Render(painter);
    }
    // Its face is made on a worker: until the worker hands it over the cover shows its card.
    EXPECT_NE(frame.pixelColor(centre.toPoint()), QColor(Qt::red)) << "the face was made on the UI thread";
    ASSERT_TRUE(QTest::qWaitFor([&strip] { return !strip.MakingFaces(); }, 10000));
    // The worker also drew it under the cover's perspective: the next frame only copies it.
    EXPECT_FALSE(middle.oSprite.oImage.isNull());
    EXPECT_EQ(middle.oSprite.iFace, middle.oFace.cacheKey());
    {
        QPainter painter(&frame);
        strip.Render(painter);
    }
    EXPECT_EQ(frame.pixelColor(centre.toPoint()), QColor(Qt::red));
    // Covers still waiting take the size of the pictures that came.
    EXPECT_EQ(strip.FaceSize(*strip.GetCoverByID(asked.last())), strip.FaceSize(middle));
    // Asked once only.
    const qsizetype count = asked.size();
    {
        QPainter painter(&frame);
        strip.Render(painter);
    }
    EXPECT_EQ(asked.size(), count);
}

namespace {

// A paint device that counts the pictures drawn onto it under a perspective transform.
class PerspectiveCount : public QPaintDevice {
public:
    explicit PerspectiveCount(QSize size, int iRatio) : m_size(size), m_iRatio(iRatio) {}
    QPaintEngine* paintEngine() const override { return &m_engine; }
    int Count() const { return m_engine.m_iPerspective; }

protected:
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case PdmWidth: return m_size.width() * m_iRatio;
        case PdmHeight: return m_size.height() * m_iRatio;
        case PdmDevicePixelRatio: return m_iRatio;
        case PdmDevicePixelRatioScaled: return int(m_iRatio * devicePixelRatioFScale());
        case PdmDepth: return 32;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY: return 96;
        default: return 1;
        }
    }

private:
    struct Engine : QPaintEngine {
        // Every feature: the painter hands the transforms over rather than drawing around them.
        Engine() : QPaintEngine(AllFeatures) {}
        bool begin(QPaintDevice*) override { return true; }
        bool end() override { return true; }
        void updateState(const QPaintEngineState& state) override
        {
            if (state.state() & DirtyTransform)
                m_bPerspective = state.transform().type() == QTransform::TxProject;
        }
        void drawImage(const QRectF&, const QImage&, const QRectF&, Qt::ImageConversionFlags) override { m_iPerspective += m_bPerspective; }
        void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override { m_iPerspective += m_bPerspective; }
        void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
        void drawPath(const QPainterPath&) override {}
        Type type() const override { return User; }
        bool m_bPerspective = false;
        int m_iPerspective = 0;
    };
    mutable Engine m_engine;
    QSize m_size;
    int m_iRatio;
};

// A strip of 41 covers around the middle one, their pictures read at once.
void fillStrip(C_TCoverFlowStrip& strip, QSize size)
{
    strip.OnLoadPicture = [](const QString&) {
        QImage picture(320, 208, QImage::Format_ARGB32_Premultiplied);
        picture.fill(Qt::darkGreen);
        return picture;
    };
    layOutCovers(strip, size, 41, 20);
}

} // namespace

TEST(CoverFlowStrip, CoversStandingStillAreNotDrawnUnderTheirPerspectiveOnEachFrame)
{
    for (const int iRatio : {1, 2}) {
        C_TCoverFlowStrip strip;
        fillStrip(strip, QSize(1200, 700));
        // A few pictures are read per frame: until every cover in view has its own.
        for (int i = 0; i < 10; ++i) {
            PerspectiveCount loading(strip.size(), iRatio);
            QPainter painter(&loading);
            strip.Render(painter);
        }
        PerspectiveCount first(strip.size(), iRatio);
        {
            QPainter painter(&first);
            strip.Render(painter);
        }
        const C_TCoverFlowStrip::TCover& side = *strip.GetCoverByID("22");
        ASSERT_TRUE(strip.CoverInView(side));
        const qint64 iSprite = side.oSprite.oImage.cacheKey();
        // Half-way through the opening's fade-in, and at rest again: the covers drawn are copies.
        for (const auto& cover : strip.Covers())
            cover->Opacity.Set(0.5);
        PerspectiveCount fading(strip.size(), iRatio);
        {
            QPainter painter(&fading);
            strip.Render(painter);
        }
        EXPECT_EQ(first.Count(), 0) << iRatio;
        EXPECT_EQ(fading.Count(), 0) << iRatio;
        EXPECT_EQ(side.oSprite.oImage.cacheKey(), iSprite) << "made again on the next frame";

        // Nor are the covers on the move: they are drawn in upright bands.
        strip.MoveCovers(20, 21, true);
        PerspectiveCount moving(strip.size(), iRatio);
        {
            QPainter painter(&moving);
            strip.Render(painter);
        }
        EXPECT_EQ(moving.Count(), 0) << iRatio;
    }
}

TEST(CoverFlowStrip, MovingCoversLookAsUnderTheirPerspective)
{
    for (const int iRatio : {1, 2}) {
        C_TCoverFlowStrip strip;
        fillStrip(strip, QSize(1200, 700));
        // Pictures with detail across and down, so a column taken from the wrong place shows.
        strip.OnLoadPicture = [](const QString& sID) {
            QImage picture(320, 208, QImage::Format_ARGB32_Premultiplied);
            for (int y = 0; y < picture.height(); ++y)
                for (int x = 0; x < picture.width(); ++x)
                    picture.setPixel(x, y, qRgb(x * 255 / 320, y * 255 / 208, int(128 + 120 * std::sin((x + sID.toInt() * 7) / 9.0))));
            return picture;
        };
        QImage frame(strip.size() * iRatio, QImage::Format_ARGB32_Premultiplied);
        frame.setDevicePixelRatio(iRatio);
        const auto render = [&] {
            QPainter painter(&frame);
            strip.Render(painter);
            painter.end();
            return frame.copy();
        };
        for (int i = 0; i < 10; ++i)
            render();
        // Each cover held part-way through a move, turning and set back, as it stands mid-move.
        const auto hold = [](C_TCoverFlowStrip::TAnimatedValue& value, double dAt, bool bMoving) {
            value.Set(dAt);
            value.iDurationMs = bMoving ? 1000000 : 0;
        };
        const auto pose = [&](bool bMoving) {
            for (C_TCoverFlowStrip::TCover* cover : strip.DisplayedCovers()) {
                const int offset = cover->iTag - 20;
                hold(cover->X, strip.RestX(offset) - 0.4 * strip.Step(), bMoving);
                hold(cover->Z, offset == 0 ? 0.6 * strip.Unit() : 2.0 * strip.Unit(), bMoving);
                hold(cover->Rot, offset == 0 ? 20.0 : 0.7 * C_TCoverFlowStrip::RestRot(offset), bMoving);
            }
        };
        pose(true);
        const QImage moving = render();
        pose(false);
        const QImage still = render();
        ASSERT_EQ(moving.size(), still.size());
        // Off by more than a few levels only along the covers' edges, a few hundredths of the pixels.
        int iCover = 0, iOff = 0;
        for (int y = 0; y < still.height(); ++y)
            for (int x = 0; x < still.width(); ++x) {
                const QRgb a = moving.pixel(x, y), b = still.pixel(x, y);
                const int diff = std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))});
                iCover += qGreen(b) > 40;
                iOff += diff > 6;
            }
        ASSERT_GT(iCover, still.width() * still.height() / 20) << iRatio;
        EXPECT_LT(iOff, iCover / 30) << iRatio << ": " << iOff << " of " << iCover;
    }
}

TEST(CoverFlowStrip, MovingCoversInAWindowLandWhereItPaintsThemAndNowhereElse)
{
    for (const int iRatio : {1, 2}) {
        // The same strip on its own and inside a window, away from the window's corner; both painted
        // as widgets, on pictures of that pixel ratio.
        C_TCoverFlowStrip alone;
        fillStrip(alone, QSize(900, 500));
        QWidget window;
        window.resize(1000, 600);
        auto* inWindow = new C_TCoverFlowStrip(&window);
        inWindow->move(40, 30);
        fillStrip(*inWindow, QSize(900, 500));
        QImage expected(QSize(900, 500) * iRatio, QImage::Format_ARGB32_Premultiplied);
        expected.setDevicePixelRatio(iRatio);
        QImage painted(QSize(1000, 600) * iRatio, QImage::Format_ARGB32_Premultiplied);
        painted.setDevicePixelRatio(iRatio);
        for (int i = 0; i < 10; ++i) {
            alone.render(&expected);
            window.render(&painted);
        }
        // Both held part-way through the same move.
        for (C_TCoverFlowStrip* strip : {&alone, inWindow}) {
            strip->MoveCovers(20, 22, true);
            for (C_TCoverFlowStrip::TCover* cover : strip->DisplayedCovers())
                for (C_TCoverFlowStrip::TAnimatedValue* value : {&cover->X, &cover->Z, &cover->Rot})
                    if (value->iDurationMs > 0)
                        value->iDurationMs = 1000000000;
        }
        alone.render(&expected);
        // Only a part of the window is painted, as when covers move under a label.
        const QRect part(300, 200, 320, 150);
        painted.fill(Qt::magenta);
        window.render(&painted, part.topLeft(), QRegion(part));
        int iOff = 0, iOutside = 0;
        for (int y = 0; y < painted.height(); ++y)
            for (int x = 0; x < painted.width(); ++x) {
                const QPoint logical(x / iRatio, y / iRatio);
                const QRgb p = painted.pixel(x, y);
                if (!part.contains(logical)) {
                    iOutside += p != QColor(Qt::magenta).rgba();
                    continue;
                }
                const QRgb e = expected.pixel(x - 40 * iRatio, y - 30 * iRatio);
                iOff += std::max({std::abs(qRed(p) - qRed(e)), std::abs(qGreen(p) - qGreen(e)), std::abs(qBlue(p) - qBlue(e))}) > 2;
            }
        EXPECT_EQ(iOff, 0) << iRatio;
        EXPECT_EQ(iOutside, 0) << iRatio;
    }
}

TEST(CoverFlowStrip, PicturesArrivingOneByOnePaintOncePerFrameAndOnlyWhereCoversStand)
{
    C_TCoverFlowStrip strip;
    QStringList asked;
    strip.OnRequestPicture = [&asked](const QString& sID) { asked << sID; };
    layOutCovers(strip, QSize(640, 420), 41, 20);
    strip.show();
    ASSERT_TRUE(waitFor([&asked] { return asked.size() >= 8; }));

    struct PaintCount : QObject {
        int iPaints = 0;
        QRegion oPainted;
        bool eventFilter(QObject*, QEvent* event) override
        {
            if (event->type() == QEvent::Paint) {
                ++iPaints;
                oPainted |= static_cast<QPaintEvent*>(event)->region();
            }
            return false;
        }
    } count;
    strip.installEventFilter(&count);
    QImage picture(64, 40, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::red);
    // The picture loader answers one cover at a time, each face made before the next answer.
    QElapsedTimer clock;
    clock.start();
    for (const QString& sID : asked) {
        strip.SetPicture(sID, picture);
        ASSERT_TRUE(waitFor([&strip] { return !strip.MakingFaces(); }));
    }
    const qint64 iElapsed = clock.elapsed();
    ASSERT_TRUE(waitFor([&count] { return count.iPaints > 0; }));
    // Let any last frame come.
    waitFor([] { return false; }, 3 * 15);
    EXPECT_LE(count.iPaints, iElapsed / 15 + 2) << asked.size() << " pictures in " << iElapsed << " ms";
    // The sky above the covers is never painted again.
    EXPECT_FALSE(count.oPainted.intersects(QRect(0, 0, strip.width(), 30))) << count.oPainted.boundingRect().top();
}

TEST(CoverFlowStrip, APictureComingBeforeItsCoverWasDrawnShowsTheCardUntilItsFaceIsMade)
{
    const auto centreOfMiddle = [](C_TCoverFlowStrip& strip) {
        QImage frame(strip.size(), QImage::Format_ARGB32_Premultiplied);
        QPainter painter(&frame);
        strip.Render(painter);
        painter.end();
        return frame.pixelColor(strip.PictureQuad(*strip.GetCoverByID("80")).boundingRect().center().toPoint());
    };
    QImage picture(320, 208, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::red);
    // A cover that waits for its picture shows its card; in both strips another cover's picture came
    // first, so the cards take the pictures' size.
    C_TCoverFlowStrip waiting;
    waiting.OnRequestPicture = [](const QString&) {};
    layOutCovers(waiting, QSize(900, 500), 163, 80);
    waiting.SetPicture("81", picture);
    const QColor card = centreOfMiddle(waiting);

    // The loader answered before the cover was ever drawn: its face is made on a worker, which hands
    // it over through the event loop, so these frames come before it.
    C_TCoverFlowStrip early;
    early.OnRequestPicture = [](const QString&) {};
    layOutCovers(early, QSize(900, 500), 163, 80);
    early.SetPicture("81", picture);
    early.SetPicture("80", picture);
    EXPECT_EQ(centreOfMiddle(early), card) << "not the card of a cover whose picture is on its way";
    EXPECT_EQ(centreOfMiddle(early), card);
    ASSERT_TRUE(waitFor([&early] { return !early.MakingFaces(); }));
    EXPECT_EQ(centreOfMiddle(early), QColor(Qt::red));
}

TEST(CoverFlowStrip, CoversWaitingForTheirPicturesAreCardsAtEveryCoverSize)
{
    C_TCoverFlowStrip strip;
    strip.OnRequestPicture = [](const QString&) {};
    layOutCovers(strip, QSize(900, 500), 163, 80);
    const auto frame = [&strip] {
        QImage picture(strip.size(), QImage::Format_ARGB32_Premultiplied);
        QPainter painter(&picture);
        strip.Render(painter);
        return picture;
    };
    const auto centreOf = [&](const QString& sID) {
        return frame().pixelColor(strip.PictureQuad(*strip.GetCoverByID(sID)).boundingRect().center().toPoint());
    };
    const QColor card(0x2A, 0x1C, 0x18);
    EXPECT_EQ(centreOf("80"), card);
    // A cover set back: its card in the shade, over the sky.
    const QColor side = centreOf("82");
    EXPECT_NE(side, frame().pixelColor(5, 5));

    // A picture of another shape comes: the covers still waiting take its size and stay cards.
    QImage picture(400, 150, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::red);
    strip.SetPicture("81", picture);
    ASSERT_TRUE(waitFor([&strip] { return !strip.MakingFaces(); }));
    EXPECT_EQ(centreOf("80"), card);
    EXPECT_EQ(centreOf("82"), side);
    // So at another strip size.
    strip.resize(1400, 800);
    strip.LayOut(80);
    EXPECT_EQ(centreOf("80"), card);
    EXPECT_EQ(centreOf("82"), side);
}
