#pragma once
// The first time a large window reaches the screen, the X server reads the whole of its picture from
// shared memory; on a virtual machine its first touch of each page makes that tens of milliseconds at
// 200 %. Qt waits for the server before it paints over what it sent the server before, so a repaint
// just after that first painting (a focus frame, a picture that arrived, the main window going
// inactive) would keep the UI thread waiting. Repaints are held instead until the server has answered
// a question sent after the first painting: the UI thread is free meanwhile, and they cost no wait.
// Windows too small for the pretouch are left alone: the server reads them at once.
#include <QElapsedTimer>
#include <QObject>
#include <QPointer>

#include <functional>
#include <map>
#include <vector>

class QApplication;
class QTimer;
class QWidget;

class C_TFirstPictureHold : public QObject {
    Q_OBJECT
public:
    // Where the answers come from: Ask sends a question answered once all sent before it is done and
    // gives its number (false: none can be asked), Answered never waits, Forget drops an answer.
    struct TServer {
        std::function<bool(unsigned& uQuestion)> Ask;
        std::function<bool(unsigned uQuestion)> Answered;
        std::function<void(unsigned uQuestion)> Forget;
    };

    explicit C_TFirstPictureHold(TServer oServer, QObject* parent = nullptr);
    ~C_TFirstPictureHold() override;
    // Installs one asking the X server, owned by the application, where the program runs on X.
    static void Install(QApplication& app);

    // Repaints held this long go anyway.
    static constexpr int kMostHoldMs = 250;
    static constexpr int kLookEveryMs = 4;

    // Whether repaints wait for the server (tests).
    bool IsHolding() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct TWait {
        unsigned uQuestion = 0;
        bool bAsked = false;
        QElapsedTimer oSince;
    };
    void fl_FirstPainting(QObject* handle);
    void fl_Ask(const QObject* handle);
    void fl_Look();
    void fl_Release(std::map<const QObject*, TWait>::iterator wait, bool bAnswered);

    TServer m_oServer;
    QTimer* m_pLook;
    // Shown windows waiting for their first painting, by their native window.
    std::map<const QObject*, QPointer<QWidget>> m_shown;
    // Windows painted for the first time, by their native window, until the server has caught up.
    std::map<const QObject*, TWait> m_waits;
    // Windows whose repaints wait meanwhile.
    std::vector<QPointer<QWidget>> m_held;
};
