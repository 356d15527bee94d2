// The game clock: whole seconds on the monotonic clock, shown "h:nn:ss" and never wrapped, so
// neither midnight nor a change of the system time disturbs it.
#include "C_TCounter.h"
#include "TMahJong_interface.h"

#include <QStringList>
#include <algorithm>
#include <limits>

namespace {
constexpr int64_t kMsPerSecond = 1000;
const QString kTimeLabel = QStringLiteral("Time:");
} // namespace

// Start and current time must both come from here, since a difference between two clocks would
// mean nothing.
int64_t TMahJong_interface::fnNowMs() const
{
    return m_fnNowMs ? m_fnNowMs() : fnGetTickCount();
}

// Hours are neither padded nor limited: 3725 gives "1:02:05" and 90000 gives "25:00:00". Negative
// input shows as zero.
QString TMahJong_interface::fnClockText(int iSeconds)
{
    iSeconds = std::max(iSeconds, 0);
    return QStringLiteral("%1:%2:%3")
        .arg(iSeconds / 3600)
        .arg(iSeconds / 60 % 60, 2, 10, QLatin1Char('0'))
        .arg(iSeconds % 60, 2, 10, QLatin1Char('0'));
}

void TMahJong_interface::Timer1Timer()
{
    if (m_bStartTime) {
        // Counted from the start time on each tick, so late or missed ticks lose nothing; 1999 ms
        // still shows as one second.
        const int64_t iElapsed = std::max<int64_t>(fnNowMs() - m_dStartTime, 0) / kMsPerSecond;
        m_sTime = fnClockText(static_cast<int>(std::min<int64_t>(iElapsed, std::numeric_limits<int>::max())));
    }
    // With the clock stopped, m_sTime keeps its last text and is shown again unchanged.
    if (m_oShowTime)
        m_oShowTime(QStringLiteral("Time: ") + m_sTime);
}

void TMahJong_interface::fnUpdateTime()
{
    Timer1Timer();
}

// Reads the seconds back from the shown text, with or without its label: "1:02:05" gives 3725.
// Malformed text gives 0.
int TMahJong_interface::fnTimeEndGame() const
{
    // The whole text is read: a game of ten hours or more keeps its hours.
    QString sTime = m_sTime.trimmed();
    if (sTime.startsWith(kTimeLabel))
        sTime = sTime.mid(kTimeLabel.size()).trimmed();
    const QStringList parts = sTime.split(QLatin1Char(':'));
    if (parts.size() != 3)
        return 0;
    bool okHours = false, okMinutes = false, okSeconds = false;
    const int iHours = parts[0].toInt(&okHours);
    const int iMinutes = parts[1].toInt(&okMinutes);
    const int iSeconds = parts[2].toInt(&okSeconds);
    // The hour limit leaves room for 59:59 on top, 3599 seconds, so the sum below cannot overflow
    // an int.
    if (!okHours || !okMinutes || !okSeconds || iHours < 0 || iMinutes < 0 || iMinutes > 59 || iSeconds < 0 || iSeconds > 59
        || iHours > (std::numeric_limits<int>::max() - 3599) / 3600)
        return 0;
    return iHours * 3600 + iMinutes * 60 + iSeconds;
}

// Expects plain seconds, not clock text, and sets the clock running as if started that long ago:
// "90" puts the start 90000 ms back and shows "0:01:30". Text that is no number counts as 0.
bool TMahJong_interface::fnTimeStrToDate(const QString& sTime)
{
    m_bStartTime = true;
    bool ok = false;
    const int iSeconds = std::max(sTime.trimmed().toInt(&ok), 0);
    m_dStartTime = fnNowMs() - (ok ? iSeconds : 0) * kMsPerSecond;
    m_sTime = fnClockText(ok ? iSeconds : 0);
    return true;
}

// A running clock is measured afresh, because m_sTime is only as recent as the last tick; a
// stopped one has only its text.
int TMahJong_interface::fnGameSeconds() const
{
    if (!m_bStartTime)
        return fnTimeEndGame();
    const int64_t iElapsed = std::max<int64_t>(fnNowMs() - m_dStartTime, 0) / kMsPerSecond;
    return static_cast<int>(std::min<int64_t>(iElapsed, std::numeric_limits<int>::max()));
}
