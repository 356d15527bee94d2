/*
 * Runs one winning pattern from start to finish and records how it ended. fnWinningAnimations
 * picks the pattern and calls its method, which loops: it works out a position, passes it through
 * fl_Draw to the sink and ends once fl_TimeUp reports that the duration has passed. The shared
 * flag must be set before the run, or no frame is made. A false from fl_Draw tells a pattern to
 * return at once, while the time limit is looked at only after a frame or a whole movement, so a
 * run can last longer than asked.
 */
#include "TThreadWinningAnimation.h"

#include <array>

namespace {

// These names are compared exactly, case included, with the requested one; a name that matches
// none runs no pattern and the run ends at once.
const QString kRandom = QStringLiteral("(Random)");
const QString kLines = QStringLiteral("Lines");
const QString kOpenOrder = QStringLiteral("Open order");
const QString kLeftToRight = QStringLiteral("Left to right");
const QString kUpToDown = QStringLiteral("Up to down");
const QString kFestoons = QStringLiteral("Festoons");
const QString kCircles = QStringLiteral("Circles");

// Stopwatch units between frames.
constexpr int64_t kBaseWait = 5;

// The circle, clockwise from the top, inside a 300 x 300 square.
constexpr std::array<int, 75> kCircleX = {
    150, 196, 215, 230, 241, 250, 258, 265, 271, 276, 281, 285, 288, 291, 293, 295, 296, 297, 298, 298, 297, 297, 295, 294, 292,
    289, 286, 282, 278, 273, 267, 260, 253, 244, 233, 220, 202, 170, 113, 89,  73,  61,  51,  42,  35,  29,  23,  19,  15,  11,
    8,   6,   4,   2,   1,   0,   0,   0,   1,   2,   4,   6,   8,   11,  15,  19,  23,  29,  35,  42,  51,  61,  73,  89,  113};
// Entry i belongs with entry i of kCircleX, so both tables must keep the same length and order.
// The points go by steps of about 8 in height, not by equal angles: the first two are (150, 0) and
// (196, 8), so faces lie further apart near the top and bottom than at the sides.
constexpr std::array<int, 75> kCircleY = {
    0,   8,   16,  24,  32,  40,  48,  56,  64,  72,  80,  88,  96,  104, 112, 120, 128, 136, 144, 152, 160, 168, 176, 184, 192,
    200, 208, 216, 224, 232, 240, 248, 256, 264, 272, 280, 288, 296, 293, 285, 277, 269, 261, 253, 245, 237, 229, 221, 213, 205,
    197, 189, 181, 173, 165, 157, 149, 141, 133, 125, 117, 109, 101, 93,  85,  77,  69,  61,  53,  45,  37,  29,  21,  13,  5};

// Festoons: the fall (vertical step and length of each stage) and the bounce.
constexpr std::array<int, 21> kFallStep = {0, 3, 5, 7, 9, 11, 13, 15, 17, 19, 21, 23, 25, 27, 29, 31, 33, 35, 37, 39, 41};
constexpr std::array<int, 21> kFallLength = {0, 3, 5, 7, 9, 11, 13, 15, 17, 19, 21, 23, 25, 27, 29, 31, 33, 35, 37, 39, 100};
// Negative steps rise and positive ones fall. Four hops follow each other, starting at -38, -30,
// -22 and -14, and the final step of 0 moves the tile level.
constexpr std::array<int, 65> kBounceStep = {-38, -34, -30, -26, -22, -18, -14, -10, -6, -2, 0,   0,  2,   6,   10,  14, 18,
                                             22,  26,  30,  34,  38,  -30, -26, -22, -18, -14, -10, -6, -2, 0,   0,   2,  6,
                                             10,  14,  18,  22,  26,  30,  -22, -18, -14, -10, -6,  -2, 0,   0,   2,   6,  10,
                                             14,  18,  22,  -14, -10, -6,  -2,  0,   0,   2,   6,   10, 14,  0};
// Lengths for the 22 steps of the first hop. With every second count drawn, this table lifts the
// tile 436 pixels and the low one 380; each brings it back down by the same amount, so the next
// hop starts from the landing height.
constexpr std::array<int, 22> kBounceHighStart = {0, 0, 3, 4, 5, 6, 5, 4, 3, 2, 1, 1, 2, 3, 4, 5, 6, 5, 4, 3, 0, 0};
constexpr std::array<int, 22> kBounceLowStart = {0, 0, 2, 3, 4, 5, 4, 3, 2, 1, 0, 0, 1, 2, 3, 4, 5, 4, 3, 2, 0, 0};
// Lengths for the three lower hops, then 1000 for the level run, which is normally cut short when
// the tile leaves the window.
constexpr std::array<int, 43> kBounceRest = {1, 3, 4, 5, 5, 4, 3, 1, 0, 0, 1, 3, 4, 5, 4, 4, 3, 1, 0, 1, 3, 4,
                                             3, 1, 0, 0, 1, 3, 4, 3, 1, 0, 0, 1, 3, 4, 3, 0, 1, 3, 4, 3, 1000};
static_assert(kBounceHighStart.size() + kBounceRest.size() == kBounceStep.size());

} // namespace

// Only a reference to the flag is kept, so the flag must outlive the thread. Negative seconds
// count as 0, and the widening to 64 bits comes before the multiplication so that long durations
// do not overflow.
TThreadWinningAnimation::TThreadWinningAnimation(std::atomic<bool>& bWinningAnimations, const QString& sWhichAnimation,
                                                 int iSeconds, const TWinningAnimationSizes& sizes, quint32 iSeed,
                                                 TFrameSink frameSink, QObject* parent)
    : QThread(parent), m_bWinningAnimations(bWinningAnimations), m_sWhichAnimation(sWhichAnimation),
      m_iDuration(int64_t(std::max(iSeconds, 0)) * 1000), m_oSizes(sizes), m_oRandom(iSeed),
      m_fnFrameSink(std::move(frameSink))
{
}

QString TThreadWinningAnimation::fnChoosePattern(const QString& sName, int r)
{
    if (sName != kRandom)
        return sName;
    // Festoons and circles are not in the draw and run only when asked for by name. An r outside
    // the range is clamped: 7 gives "Up to down".
    static const QString plain[] = {kLines, kOpenOrder, kLeftToRight, kUpToDown};
    return plain[std::clamp(r, 0, 3)];
}

std::vector<QPoint> TThreadWinningAnimation::fl_Create_Circle()
{
    std::vector<QPoint> points;
    points.reserve(kCircleX.size());
    for (size_t i = 0; i < kCircleX.size(); ++i)
        points.emplace_back(kCircleX[i], kCircleY[i]);
    return points;
}

void TThreadWinningAnimation::fnWinningAnimations()
{
    m_iStart = fnGetTickCount();
    // The number is drawn even for a fixed name, so with one seed the later random values are the
    // same whether the pattern was named or drawn.
    m_sPatternRun = fnChoosePattern(m_sWhichAnimation, fl_Random(4));
    if (fl_Running()) {
        if (m_sPatternRun == kLines)
            fnWinningMoveToBorders();
        else if (m_sPatternRun == kOpenOrder)
            fnWinningOpenOrder();
        else if (m_sPatternRun == kLeftToRight)
            fnWinningLeftToRight();
        else if (m_sPatternRun == kUpToDown)
            fnWinningUpToDown();
        else if (m_sPatternRun == kFestoons)
            fnWinningFalling();
        else if (m_sPatternRun == kCircles)
            fnWinningCircle();
    }
    // Reading and clearing in one step leaves no gap for a stop request to be lost: if the flag
    // was already false, someone else cleared it. The flag must be set again before another run.
    m_bInterrupted = !m_bWinningAnimations.exchange(false);
}

bool TThreadWinningAnimation::fl_Draw(int iFace, int iLeft, int iTop, bool bWithShadow)
{
    if (!fl_Running())
        return false;
    // The clock starts before the hand-over, so time spent in the sink counts towards the
    // following fl_Wait.
    m_oFrameClock.Start();
    m_fnFrameSink(TWinningFrame{iFace, iLeft, iTop, bWithShadow});
    return fl_Running();
}

void TThreadWinningAnimation::fl_Wait(int64_t iUnits)
{
    // Sleeps in short slices so that a cleared flag ends the wait early; the caller learns of it
    // from its next flag check.
    while (m_oFrameClock.ReadInteger() < iUnits && fl_Running())
        QThread::usleep(100);
}

bool TThreadWinningAnimation::fl_TimeUp() const
{
    // With a duration of 0 this is true at the first check, so a pattern still shows its first
    // frame or movement.
    return fnGetTickCount() >= m_iStart + m_iDuration;
}

int TThreadWinningAnimation::fl_Random(int n)
{
    return n > 0 ? static_cast<int>(m_oRandom.bounded(static_cast<quint32>(n))) : 0;
}

void TThreadWinningAnimation::fnWinningOpenOrder()
{
    const TWinningAnimationSizes& s = m_oSizes;
    for (int count = 1;; ++count) {
        // A tile may be cut off by the left edge by up to half its width: with a window of 800 and
        // a front of 60, x runs from -30 to 799. The top edge works the same way.
        const int x = fl_Random(s.iWindowWidth + s.iFrontWidth / 2) - s.iFrontWidth / 2;
        const int y = fl_Random(s.iWindowHeight + s.iFrontHeight / 2) - s.iFrontHeight / 2;
        if (!fl_Draw(fl_Face(), x, y, true))
            return;
        // Tiles appear in bursts of five, with a pause only after the fifth.
        if (count % 5 == 0)
            fl_Wait(kBaseWait);
        if (fl_TimeUp())
            return;
    }
}

void TThreadWinningAnimation::fnWinningLeftToRight()
{
    const TWinningAnimationSizes& s = m_oSizes;
    int x = -s.iTile3DWidth, y = 0;
    for (;;) {
        if (!fl_Draw(fl_Face(), x, y, true))
            return;
        // Multiplied first, this gives 110 / 10 = 11 units; dividing 22 by 10 first would give 10.
        fl_Wait(kBaseWait * 22 / 10);
        x += s.iFrontWidth;
        if (x >= s.iWindowWidth) {
            // Each new row starts at a random point beyond the left edge, so the columns of
            // successive rows do not line up.
            x = -fl_Random(s.iTile3DWidth) - 5;
            y += s.iFrontHeight;
        }
        if (y >= s.iStatusBarTop) {
            x = -fl_Random(s.iTile3DWidth) - 5;
            y = 0;
        }
        if (fl_TimeUp())
            return;
    }
}

void TThreadWinningAnimation::fnWinningUpToDown()
{
    const TWinningAnimationSizes& s = m_oSizes;
    int x = 0, y = -s.iTile3DHeight;
    for (;;) {
        if (!fl_Draw(fl_Face(), x, y, true))
            return;
        fl_Wait(15);
        y += s.iFrontHeight;
        if (y >= s.iWindowHeight) {
            y = -fl_Random(s.iTile3DHeight) - 5;
            x += s.iFrontWidth;
        }
        if (x >= s.iWindowWidth) {
            x = -fl_Random(s.iTile3DWidth) - 5;
            // Replaces the y chosen just above, since the sweep starts over at the left with a
            // fresh offset in both directions.
            y = -fl_Random(s.iTile3DHeight) - 5;
        }
        if (fl_TimeUp())
            return;
    }
}

void TThreadWinningAnimation::fnWinningMoveToBorders()
{
    const TWinningAnimationSizes& s = m_oSizes;
    const int w = s.iFrontWidth, h = s.iFrontHeight;
    int x = std::min(fl_Random(s.iWindowWidth), s.iClientWidth - w), y = 0;
    int dx = 1, dy = 1;
    for (;;) {
        // One step of 10 to 13 serves both axes, so the path is diagonal; only the signs carry
        // over from the previous leg.
        const int step = fl_Random(4) + 10;
        dx = dx < 0 ? -step : step;
        dy = dy < 0 ? -step : step;
        const int face = fl_Face();
        // Turns the tile when its next step would reach a border. With a client width of 800 and a
        // front of 60, x = 747 and step 10 give 817, so dx becomes -10.
        if (x + dx <= 0 || x + dx + w >= s.iClientWidth)
            dx = -dx;
        if (y + dy <= 0 || y + dy + h >= s.iBoardHeight)
            dy = -dy;
        // The test comes last because a leg starts on or beyond the border where the former one
        // ended; testing first would stop it before it moved.
        do {
            if (!fl_Draw(face, x, y, false))
                return;
            x += dx;
            y += dy;
            fl_Wait(kBaseWait);
        } while (x > 0 && x + w < s.iClientWidth && y > 0 && y + h < s.iBoardHeight);
        if (fl_TimeUp())
            return;
    }
}

void TThreadWinningAnimation::fnWinningCircle()
{
    const TWinningAnimationSizes& s = m_oSizes;
    const std::vector<QPoint> circle = fl_Create_Circle();
    auto corner = [this](int extent) {
        int v = fl_Random(extent);
        // Keeps at least half of the 300-pixel square inside: for an extent of 800, a draw of 700
        // becomes 650 - 700 = -50, and results run from -149 to 650.
        if (v > extent - 150)
            v = (extent - 150) - v;
        return v;
    };
    auto within = [](int a, int b, int limit) { return (a >= 0 && a <= limit) || (b >= 0 && b <= limit); };
    for (;;) {
        const int oy = corner(s.iClientHeight);
        const int ox = corner(s.iClientWidth);
        const int face = fl_Face();
        for (const QPoint& p : circle) {
            const int x = ox + p.x(), y = oy + p.y();
            // Points whose tile has no edge within the client area are skipped without calling
            // fl_Draw.
            if (within(x, x + s.iFrontWidth, s.iClientWidth) && within(y, y + s.iFrontHeight, s.iClientHeight)
                && !fl_Draw(face, x, y, false))
                return;
        }
        // The flag is checked here too, because skipped points never reach fl_Draw.
        if (!fl_Running() || fl_TimeUp())
            return;
    }
}

void TThreadWinningAnimation::fnWinningFalling()
{
    const TWinningAnimationSizes& s = m_oSizes;
    const int w = s.iFrontWidth, h = s.iFrontHeight;
    for (;;) {
        const int sign = (fl_Random(10) + 1) % 2 == 0 ? 1 : -1;
        const int face = fl_Face();
        int y = 0;
        int x = fl_Random(s.iWindowWidth);
        if (x + w > s.iClientWidth)
            x = s.iClientWidth - w;
        const int dx = (fl_Random(5) + 3) * sign;

        bool landed = false;
        for (size_t k = 0; k < kFallStep.size() && !landed; ++k) {
            for (int i = 0; i <= kFallLength[k]; ++i) {
                if (!fl_Running())
                    return;
                // Only every seventh count and the last one make a frame. Stage 5, of length 11,
                // draws at 0, 7 and 11 and so falls 3 x 11 = 33 pixels.
                if (i % 7 != 0 && i != kFallLength[k])
                    continue;
                if (!fl_Draw(face, x, y, false))
                    return;
                y += kFallStep[k];
                x += dx;
                if (i % 4 == 0)
                    fl_Wait(kBaseWait);
                if (y + h >= s.iBoardHeight) {
                    landed = true;
                    break;
                }
            }
        }
        if (fl_TimeUp())
            return;

        const bool high = (fl_Random(10) + 1) % 2 == 0;
        std::array<int, kBounceStep.size()> length{};
        // The inner copy returns the place after the first 22 lengths, where the outer one
        // continues with the other 43, filling all 65.
        std::copy(kBounceRest.begin(), kBounceRest.end(),
                  std::copy((high ? kBounceHighStart : kBounceLowStart).begin(),
                            (high ? kBounceHighStart : kBounceLowStart).end(), length.begin()));
        bool out = false;
        for (size_t k = 0; k < kBounceStep.size() && !out; ++k) {
            for (int i = 0; i <= length[k]; ++i) {
                if (!fl_Running())
                    return;
                if (i % 2 != 0)
                    continue;
                if (!fl_Draw(face, x, y, false))
                    return;
                y += kBounceStep[k];
                x += dx;
                if (i % 4 == 0)
                    fl_Wait(kBaseWait);
                // Leaving the window on either side ends this tile, and the outer loop starts
                // another with a new face.
                if (x > s.iWindowWidth || x < -w) {
                    out = true;
                    break;
                }
            }
            if (!fl_Running())
                return;
        }
        if (fl_TimeUp())
            return;
    }
}
