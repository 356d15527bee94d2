#pragma once
// Says once that the first screen has settled: every window that shows has painted, and the event
// loop has run out of work and is about to wait. Work that must not compete with the first screen
// (the preview build) starts on it.
#include <QObject>
#include <QPointer>
#include <QSet>

class QWidget;

class C_FirstScreenWatch : public QObject {
    Q_OBJECT
public:
    // A window that never paints (shown minimised, say) holds nothing back for longer than this.
    static constexpr int kLongestWaitMs = 10000;

    explicit C_FirstScreenWatch(QObject* oParent = nullptr);

signals:
    void Settled();

protected:
    bool eventFilter(QObject* oWatched, QEvent* oEvent) override;

private:
    void fl_AboutToBlock();
    void fl_Settle();

    QSet<const QWidget*> m_painted;
    bool m_bSettled = false;
};
