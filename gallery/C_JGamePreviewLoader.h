#pragma once
// Game previews for windows, without freezing them: each preview is read from the cache, or drawn
// and cached when it is missing or damaged, on worker threads, and handed to the UI thread by the
// signal PreviewReady. A window shows fnPlaceholder() in the meantime.
//
//   connect(&fnGamePreviewLoader(), &C_JGamePreviewLoader::PreviewReady, this, [this](int iGame, const QImage& p) {...});
//   fnGamePreviewLoader().fnRequest(iGame);
//
// The program's loader also builds the missing previews at start-up and redraws the preview of a
// custom layout when it is saved.
#include <QImage>
#include <QHash>
#include <QList>
#include <QObject>
#include <QSet>
#include <QThreadPool>

#include <memory>
#include <mutex>
#include <vector>

class C_JGamePreviewEngine;

class C_JGamePreviewLoader : public QObject {
    Q_OBJECT
public:
    // iThreads 0: as many as the machine has cores, at most 4.
    explicit C_JGamePreviewLoader(int iThreads = 0, QObject* parent = nullptr);
    // Drops what has not started and waits for what has.
    ~C_JGamePreviewLoader() override;

    // The preview of iGame: PreviewReady follows (a premultiplied 32-bit picture, as read from the
    // cache), with a null picture when the game has none (its layout cannot be read). A game already asked for and not yet answered is answered once.
    // sFile: the cache file to read and write, when not the program's preview folder's.
    void fnRequest(int iGame, const QString& sFile = QString());
    // Draws iGame again and replaces its cache file even if one exists (a custom layout was saved);
    // PreviewReady follows with the new picture.
    void fnRecreate(int iGame);
    // Start-up: when the last built-in game has no cache file, every missing preview is built
    // (built-in games, then custom layouts) by at most two workers at a lower priority; windows'
    // requests have workers of their own. The preview engines are freed once nothing is left to do.
    void fnCheckGamePreviews();
    // Requests of windows not yet started are dropped (a window closed or turned its page); builds
    // of the start-up check go on.
    void fnCancelRequests();
    // Whether nothing is waiting or running.
    bool fnIdle() const { return m_pending.isEmpty(); }
    // Drops every job not yet started (start-up builds too), waits for those running and frees the
    // preview engines; nothing more is answered. The program's loader stops so before the
    // configuration is freed.
    void fnStop();
    // Runs the event loop until every job has been answered; false when iMilliseconds passed first.
    bool fnWaitForDone(int iMilliseconds = -1);

    // The picture a window shows until the preview comes: the preview frame, empty.
    static QImage fnPlaceholder();

signals:
    void PreviewReady(int iGame, const QImage& oPicture);

private:
    enum class EJob { Read, Build, Redraw };
    enum class EResult { Picture, NoPreview, Skipped };
    struct TEngines;
    class TJob;

    void fl_Queue(int iGame, EJob eJob, const QString& sFile = QString());
    void fl_Done(int iGame, EJob eJob, EResult eResult, const QImage& oPicture);

    QThreadPool m_oPool;
    // The start-up build's workers, at a lower priority.
    QThreadPool m_oBuildPool;
    std::shared_ptr<TEngines> m_oEngines;
    // Jobs queued or running by game, and the games a window asked for (the others are start-up builds).
    QHash<int, int> m_pending;
    QSet<int> m_wanted;
    // Redraws queued or running by game: each answers a window that wants the game.
    QHash<int, int> m_redraws;
};

// The program's loader, made on first use on the UI thread and ended with the application.
C_JGamePreviewLoader& fnGamePreviewLoader();
