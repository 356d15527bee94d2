#pragma once
// The one way in for pictures from outside the program (player pictures, the player's own backgrounds,
// graphics-pack and resource pictures). Decoders may leave pixels of a short stream unwritten and indexed
// pictures may use indexes past their colour table; what comes out of here is always 32-bit premultiplied
// ARGB with every pixel defined, so drawing or scaling it cannot read outside the picture.
#include <QByteArray>
#include <QHash>
#include <QImage>
#include <QObject>
#include <QPointer>
#include <QSize>
#include <QString>
#include <QThreadPool>

#include <atomic>
#include <functional>
#include <memory>
#include <optional>

// The most pixels a picture may have to be decoded: 32 x 1024 x 1024 (8192 x 4096).
constexpr qint64 kPictureMaxPixels = 32LL * 1024 * 1024;

// What a picture file is, read from its header without decoding its pixels (cheap enough for the
// user-interface thread).
enum class TPictureFileState { Missing, NotAPicture, TooLarge, Readable };
struct TPictureFileCheck {
    TPictureFileState eState = TPictureFileState::Missing;
    // The picture's size where the header gives it.
    QSize size;
};
TPictureFileCheck fnCheckPictureFile(const QString& sPath);
// Why a picture of that size is refused: "It is 9000 x 6000 pixels; at most 33,554,432 pixels are
// accepted (8192 x 4096, for example)."
QString fnPictureTooLargeText(const QSize& size);

// The picture in the file at sPath (format taken from the content); a null image when it is not a
// regular file, not a picture, or too large to decode. With a valid scaledSize the picture is decoded
// straight to that size (the aspect ratio is the caller's), which for JPEG skips most of the work.
QImage fnLoadPictureFile(const QString& sPath, const QSize& scaledSize = QSize());
// The same for picture bytes held in memory.
QImage fnLoadPictureData(const QByteArray& data);

// Pictures decoded off the user-interface thread, so that a large picture never holds up the window;
// the last ones decoded are kept for when they are asked for again. Used from the user-interface
// thread only; the jobs run on workers.
class C_PictureLoader : public QObject {
public:
    using TJob = std::function<QImage()>;
    using TDone = std::function<void(const QImage&)>;

    static C_PictureLoader& Instance();
    ~C_PictureLoader() override;

    // A key naming the file as it is now (a changed file gets another key) and the size asked for.
    static QString FileKey(const QString& sPath, const QSize& size);
    // What the job of that key gave (a null picture when the file could not be decoded), or nothing
    // when it never ran or is no longer kept.
    std::optional<QImage> Result(const QString& sKey);
    // Runs the job on a worker, unless the same key is being decoded already, and calls done with its
    // picture on this thread, unless context is gone by then. A job nobody waits for any more when its
    // turn comes is not run.
    void Request(const QString& sKey, TJob job, QObject* context, TDone done);
    // What the job of that key gave when it is kept; else nothing, and the job is asked for as Request does.
    std::optional<QImage> ResultOrRequest(const QString& sKey, TJob job, QObject* context, TDone done);
    bool Busy() const { return !m_pending.isEmpty(); }
    // Runs events until every request is answered; false when that took longer than the time given.
    bool WaitUntilIdle(int iMilliseconds);

private:
    C_PictureLoader();
    struct TWaiter {
        QPointer<QObject> context;
        bool bHasContext = false;
        QMetaObject::Connection gone;
        TDone done;
    };
    struct TPending {
        TJob job;
        QList<TWaiter> waiters;
        // Waiters whose context still lives; read by the worker when the job's turn comes.
        std::shared_ptr<std::atomic<int>> wanted;
    };
    void fl_Start(const QString& sKey, TPending& pending);
    void fl_Arrived(const QString& sKey, const QImage& picture, bool bRan);
    void fl_Keep(const QString& sKey, const QImage& picture);

    QHash<QString, TPending> m_pending;
    // Most recently used last.
    QList<std::pair<QString, QImage>> m_kept;
    QThreadPool m_pool;
};
