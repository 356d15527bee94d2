#pragma once
// A small resource library of plain-coloured tile sets, overlays and backgrounds, so tests can tell
// from one pixel which picture lies on top; and a configuration that reads from it.
#include "C_App_Config.h"
#include "C_ResLibrary.h"
#include "C_ResourceBlockWriter.h"
#include "TMahJong_graphic.h"
#include "TGraphicsPack.h"
#include "ScopedGraphicsPacks.h"
#include "TestMainSetup.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QStringEncoder>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace boardtest {

inline QColor faceColour(int front)
{
    return QColor(20 + 5 * front, 40, 200 - 3 * front);
}
inline const QColor kBlankFrontColour(240, 235, 220);
inline QColor edgeColour(int style)
{
    return QColor(60 * style, 90, 60);
}
inline const QColor kSelectColour(255, 0, 255);
inline const QColor kHighlightColour(0, 255, 255);
inline const QColor kHintColour(255, 255, 0);
inline const QColor kBackgroundColour(0, 100, 0);
inline const QColor kSheetLineColour(0, 0, 0);

inline QByteArray png(const QImage& picture)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    return bytes;
}

inline QImage solid(int w, int h, QColor colour)
{
    QImage picture(w, h, QImage::Format_ARGB32_Premultiplied);
    picture.fill(colour);
    return picture;
}

// A frame `width` pixels wide, transparent inside.
inline QImage frame(int w, int h, QColor colour, int width = 4)
{
    QImage picture = solid(w, h, Qt::transparent);
    QPainter painter(&picture);
    painter.fillRect(0, 0, w, width, colour);
    painter.fillRect(0, h - width, w, width, colour);
    painter.fillRect(0, 0, width, h, colour);
    painter.fillRect(w - width, 0, width, h, colour);
    return picture;
}

// 9 x 5 cells of w0 x h0 framed by 1-pixel lines; cell k (row by row, skipping 34, 35 and 44) in
// the colour of front k.
inline QImage faceSheet(int w0, int h0)
{
    QImage sheet = solid(9 * w0 + 10, 5 * h0 + 6, kSheetLineColour);
    QPainter painter(&sheet);
    int front = 0;
    for (int cell = 0; cell < 45; ++cell) {
        if (cell == 34 || cell == 35 || cell == 44)
            continue;
        const int c = cell % 9, r = cell / 9;
        painter.fillRect(c * w0 + c + 1, r * h0 + r + 1, w0, h0, faceColour(++front));
    }
    return sheet;
}

// A body: the blank front over the top-left w x h, the edge colour of its style elsewhere.
inline QImage body(int w, int h, int b, int style)
{
    QImage picture = solid(w + b, h + b, edgeColour(style));
    QPainter painter(&picture);
    painter.fillRect(0, 0, w, h, kBlankFrontColour);
    return picture;
}

inline void addTileSet(C_ResourceBlockWriter& writer, const QString& code, int w0, int h0, int b)
{
    writer.addNamed(QStringLiteral("tiles_x_") + code, png(faceSheet(w0, h0)));
    for (int style = 1; style <= 3; ++style)
        writer.addNamed(QStringLiteral("tiles_x_%1_%2_3d_border").arg(code).arg(style), png(body(w0, h0, b, style)));
}

inline QByteArray buildFixtureBlock()
{
    C_ResourceBlockWriter writer;
    addTileSet(writer, QStringLiteral("001"), 82, 110, 22);
    addTileSet(writer, QStringLiteral("004"), 88, 120, 22);
    addTileSet(writer, QStringLiteral("505"), 88, 120, 22);
    addTileSet(writer, QStringLiteral("506"), 88, 88, 22);
    for (const char* family : {"0001", "0002"}) {
        const bool square = QByteArray(family) == "0002";
        const int w = square ? 100 : 108, h = square ? 100 : 140, shadow = square ? 135 : 140, shadowH = square ? 135 : 175;
        const QString layer = QStringLiteral("layer_%1_").arg(QLatin1String(family));
        writer.addNamed(layer + "select", png(frame(w, h, kSelectColour)));
        writer.addNamed(layer + "highlight", png(frame(w, h, kHighlightColour)));
        writer.addNamed(layer + "suggestmove", png(frame(w, h, kHintColour)));
        writer.addNamed(layer + "shadow", png(solid(shadow, shadowH, QColor(0, 0, 0, 90))));
    }
    writer.addNamed("tile_pointer", png(solid(98, 130, Qt::red)));
    writer.addNamed("b413", png(solid(600, 400, kBackgroundColour)));
    writer.addNamed("b258", png(frame(50, 50, Qt::white, 25)));
    return writer.build();
}

// Built once per run: encoding the pictures is the slow part.
inline const QByteArray& fixtureBlock()
{
    static const QByteArray block = buildFixtureBlock();
    return block;
}

// Opens the fixture library as the program's resource library, with a configuration whose main
// window has already shown.
class BoardLibraryTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_handle = fnOpenResourceBlock(fixtureBlock());
        ASSERT_NE(m_handle, 0u);
        if (!fnAppConfig())
            fnAppInitialize(QStringLiteral("Tessaline/"), QStringLiteral("Tessaline/Common"), QString(), 2);
        fnAppConfig()->m_hDllHandle = m_handle;
        fnAppConfig()->m_bFirstActivate = false;
    }
    void TearDown() override
    {
        fnAppConfig()->m_hDllHandle = 0;
        fnFreeLibrary(m_handle);
    }

    // An engine with a 1000 x 700 board, the default background and set 4 at "X".
    static void prepare(TMahJong_graphic& engine, int iTileSet = 4, const QString& sSize = QStringLiteral("X"))
    {
        engine.m_iScreenWidth = 1200;
        engine.m_iScreenHeight = 800;
        engine.m_iWindowClientWidth = 1000;
        engine.m_iWindowBoardHeight = 700;
        engine.m_iBackgroundBmp = 413;
        engine.fnLoadTilesSet(iTileSet, sSize);
    }

    TLibHandle m_handle = 0;
};

using ::ScopedGraphicsPacks;

inline QColor pixel(const QImage& picture, int x, int y)
{
    const qreal ratio = picture.devicePixelRatio();
    return QColor::fromRgba(picture.pixel(qRound(x * ratio), qRound(y * ratio)));
}

} // namespace boardtest
