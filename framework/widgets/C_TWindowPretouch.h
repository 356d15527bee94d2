#pragma once
// A window's screen picture is new memory the first time the window shows (13 MB for a picker at
// twice the pixels, 37 MB for the main window), and on a virtual machine each first touch of a page
// of it costs several microseconds: the window's first paint then spends most of its time in page
// faults. When a large window is shown, its screen picture is made at once and worker threads touch
// its pages while the window manager maps the window; the first paint finds them ready.
//
// The workers touch Qt's own memory, so they are stopped and waited for before Qt can let it go:
// at the first event that may repaint, resize, hide or destroy the window, and when a window that
// never showed is deleted (its children go before its screen picture does; no event comes first).
#include <QObject>

#include <map>
#include <memory>

class QApplication;
class QWidget;

class C_TWindowPretouch : public QObject {
    Q_OBJECT
public:
    explicit C_TWindowPretouch(QObject* parent = nullptr);
    ~C_TWindowPretouch() override;
    // Installs one on the application (owned by it); returns it.
    static C_TWindowPretouch* Install(QApplication& app);
    // For a window about to show at its present size: its screen picture is made now and touched
    // while the caller still works, and the X server makes its side of it meanwhile. Does nothing
    // when no pretouch is installed or the window shows already.
    static void PrepareBeforeShowing(QWidget* window);

    // Screen pictures smaller than this (menus, tool tips, small dialogs) are left alone.
    static constexpr qsizetype kLeastBytes = qsizetype(1) << 20;
    // Whether the window's screen picture at its present size is at least that large.
    static bool IsLarge(const QWidget& window);

    // Pages touched so far, over all windows (tests).
    qint64 TouchedPages() const;
    // Workers wait before each page until released or stopped (tests).
    static void HoldWorkers(bool bHold);
    // Whether the window's pages are being touched, or wait to be (tests).
    bool IsTouching(const QObject* window) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Job;
    class DeleteGuard;
    bool fl_Keeps(const QObject* watched, const QEvent* event) const;
    void fl_Start(QWidget* window);
    void fl_Stop(const QObject* watched);

    std::map<const QObject*, std::shared_ptr<Job>> m_jobs;
    std::shared_ptr<std::atomic<qint64>> m_touched;
};
