#pragma once
// Says once that the first screen has settled: every window that shows has painted, and then the
// screen has not changed for a while (pictures a window waits for from its workers are part of it).
// Work that must not compete with the first screen (the preview build) starts on it.
#include <QElapsedTimer>
#include <QObject>
#include <QSet>
#include <QTimer>

class QWidget;

class C_FirstScreenWatch : public QObject {
    Q_OBJECT
public:
    // How long no window may paint before the screen counts as settled.
    static constexpr int kQuietMs = 500;
    // A window that never paints (shown minimised, say) holds nothing back for longer than this.
    static constexpr int kLongestWaitMs = 10000;

    explicit C_FirstScreenWatch(QObject* oParent = nullptr);

signals:
    void Settled();

protected:
    bool eventFilter(QObject* oWatched, QEvent* oEvent) override;

private:
    void fl_Check();
    void fl_Settle();

    QSet<const QWidget*> m_painted;
    QElapsedTimer m_sinceLastPaint;
    QTimer m_check;
    bool m_bSettled = false;
};
