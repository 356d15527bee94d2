#include "C_PictureLoader.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QImageReader>
#include <QList>
#include <QLocale>
#include <QThread>

#include <utility>

namespace {

constexpr QImage::Format kSafeFormat = QImage::Format_ARGB32_Premultiplied;

// As much as Qt's own readers take: 128 MB at 32 bits.
static_assert(kPictureMaxPixels == 8192LL * 4096);

bool tooLarge(const QSize& size)
{
    return qint64(size.width()) * size.height() > kPictureMaxPixels;
}

// A picture the file asks to be turned a quarter is read with its sides swapped.
bool turnedAQuarter(const QImageReader& reader)
{
    return reader.autoTransform() && (reader.transformation() & QImageIOHandler::TransformationRotate90);
}

bool isIndexed(QImage::Format format)
{
    return format == QImage::Format_Mono || format == QImage::Format_MonoLSB || format == QImage::Format_Indexed8;
}

QImage safePicture(QImage picture)
{
    if (isIndexed(picture.format())) {
        // Every possible index gets a colour: one past the table would otherwise be read from outside it.
        QList<QRgb> table = picture.colorTable();
        const qsizetype entries = qsizetype(1) << picture.depth();
        if (table.size() < entries) {
            table.resize(entries, qRgb(0, 0, 0));
            picture.setColorTable(table);
        }
    }
    // In place where the kinds allow it (a decoded photo): no second copy of a large picture.
    picture.convertTo(kSafeFormat);
    picture.setDevicePixelRatio(1.0);
    return picture;
}

QImage decode(QImageReader& reader, const QSize& scaledSize = QSize())
{
    reader.setDecideFormatFromContent(true);
    reader.setAutoTransform(true);
    QImage picture;
    const QSize size = reader.size();
    const bool bScaled = scaledSize.isValid() && !scaledSize.isEmpty() && size.isValid() && scaledSize != size;
    if (size.isValid()) {
        if (size.isEmpty() || tooLarge(size))
            return QImage();
        if (bScaled)
            reader.setScaledSize(turnedAQuarter(reader) ? scaledSize.transposed() : scaledSize);
        // Decoders write into a buffer of the right shape they are given: a cleared one leaves no pixel
        // undefined when the stream ends early. A decoder that scales as it reads is given one of the
        // scaled size; the others read at full size and are scaled afterwards.
        const QImage::Format format = reader.imageFormat();
        if (format != QImage::Format_Invalid) {
            const bool bHandlerScales = bScaled && reader.supportsOption(QImageIOHandler::ScaledSize);
            picture = QImage(bHandlerScales ? reader.scaledSize() : size, format);
            if (picture.isNull())
                return QImage();
            picture.fill(0);
        }
    }
    if (!reader.read(&picture) || picture.isNull())
        return QImage();
    if (tooLarge(picture.size()))
        return QImage();
    return safePicture(std::move(picture));
}

} // namespace

TPictureFileCheck fnCheckPictureFile(const QString& sPath)
{
    const QFileInfo info(sPath);
    if (sPath.isEmpty() || !info.exists())
        return {TPictureFileState::Missing, QSize()};
    if (!info.isFile())
        return {TPictureFileState::NotAPicture, QSize()};
    QImageReader reader(sPath);
    reader.setDecideFormatFromContent(true);
    if (!reader.canRead())
        return {TPictureFileState::NotAPicture, QSize()};
    reader.setAutoTransform(true);
    const QSize size = turnedAQuarter(reader) ? reader.size().transposed() : reader.size();
    if (size.isValid() && size.isEmpty())
        return {TPictureFileState::NotAPicture, size};
    if (size.isValid() && tooLarge(size))
        return {TPictureFileState::TooLarge, size};
    return {TPictureFileState::Readable, size};
}

QString fnPictureTooLargeText(const QSize& size)
{
    const QLocale locale;
    return QStringLiteral("It is %1 x %2 pixels; at most %3 pixels are accepted (8192 x 4096, for example).")
        .arg(size.width())
        .arg(size.height())
        .arg(locale.toString(kPictureMaxPixels));
}

QImage fnLoadPictureFile(const QString& sPath, const QSize& scaledSize)
{
    // Only regular files: a folder has nothing to read and a pipe or device would never end.
    if (sPath.isEmpty() || !QFileInfo(sPath).isFile())
        return QImage();
    QImageReader reader(sPath);
    return decode(reader, scaledSize);
}

QImage fnLoadPictureData(const QByteArray& data)
{
    if (data.isEmpty())
        return QImage();
    QBuffer buffer;
    buffer.setData(data);
    if (!buffer.open(QIODevice::ReadOnly))
        return QImage();
    QImageReader reader(&buffer);
    return decode(reader);
}

// ---------------------------------------------------------------- decoding off the user-interface thread

namespace {

// Two workers: a large picture and a few small ones at a time, leaving the other cores to the game.
constexpr int kWorkers = 2;
// What the kept pictures may take: a few screen-sized backgrounds and many thumbnails.
constexpr qint64 kKeptBytes = 160LL * 1024 * 1024;

C_PictureLoader* g_pLoader = nullptr;

void fl_DeleteLoader()
{
    delete g_pLoader;
    g_pLoader = nullptr;
}

} // namespace

C_PictureLoader& C_PictureLoader::Instance()
{
    if (!g_pLoader) {
        g_pLoader = new C_PictureLoader;
        // Gone with the application object, after its workers have finished.
        qAddPostRoutine(fl_DeleteLoader);
    }
    return *g_pLoader;
}

C_PictureLoader::C_PictureLoader()
{
    m_pool.setMaxThreadCount(kWorkers);
}

C_PictureLoader::~C_PictureLoader()
{
    for (TPending& pending : m_pending)
        pending.wanted->store(0);
    m_pool.waitForDone();
}

QString C_PictureLoader::FileKey(const QString& sPath, const QSize& size)
{
    const QFileInfo info(sPath);
    return QStringLiteral("%1|%2|%3|%4x%5")
        .arg(info.absoluteFilePath())
        .arg(info.exists() ? info.lastModified().toMSecsSinceEpoch() : 0)
        .arg(info.exists() ? info.size() : -1)
        .arg(size.width())
        .arg(size.height());
}

std::optional<QImage> C_PictureLoader::Result(const QString& sKey)
{
    for (qsizetype i = 0; i < m_kept.size(); ++i)
        if (m_kept.at(i).first == sKey) {
            m_kept.move(i, m_kept.size() - 1);
            return m_kept.last().second;
        }
    return std::nullopt;
}

std::optional<QImage> C_PictureLoader::ResultOrRequest(const QString& sKey, TJob job, QObject* context, TDone done)
{
    if (std::optional<QImage> ready = Result(sKey))
        return ready;
    Request(sKey, std::move(job), context, std::move(done));
    return std::nullopt;
}

void C_PictureLoader::Request(const QString& sKey, TJob job, QObject* context, TDone done)
{
    const bool bNew = !m_pending.contains(sKey);
    TPending& pending = m_pending[sKey];
    if (bNew) {
        pending.job = std::move(job);
        pending.wanted = std::make_shared<std::atomic<int>>(0);
    }
    TWaiter waiter{context, context != nullptr, {}, std::move(done)};
    ++*pending.wanted;
    if (context) {
        const std::shared_ptr<std::atomic<int>> wanted = pending.wanted;
        waiter.gone = connect(context, &QObject::destroyed, this, [wanted] { --*wanted; });
    }
    pending.waiters << waiter;
    if (bNew)
        fl_Start(sKey, pending);
}

void C_PictureLoader::fl_Start(const QString& sKey, TPending& pending)
{
    m_pool.start([this, sKey, job = pending.job, wanted = pending.wanted] {
        const bool bRun = wanted->load() > 0;
        const QImage picture = bRun ? job() : QImage();
        QMetaObject::invokeMethod(this, [this, sKey, picture, bRun] { fl_Arrived(sKey, picture, bRun); }, Qt::QueuedConnection);
    });
}

void C_PictureLoader::fl_Arrived(const QString& sKey, const QImage& picture, bool bRan)
{
    const auto found = m_pending.find(sKey);
    if (found == m_pending.end())
        return;
    if (!bRan) {
        // Skipped for want of waiters; one may have come since.
        if (found->wanted->load() > 0)
            fl_Start(sKey, *found);
        else
            m_pending.erase(found);
        return;
    }
    const QList<TWaiter> waiters = found->waiters;
    m_pending.erase(found);
    fl_Keep(sKey, picture);
    for (const TWaiter& waiter : waiters)
        disconnect(waiter.gone);
    for (const TWaiter& waiter : waiters)
        if (!waiter.bHasContext || waiter.context)
            waiter.done(picture);
}

void C_PictureLoader::fl_Keep(const QString& sKey, const QImage& picture)
{
    m_kept.removeIf([&sKey](const auto& kept) { return kept.first == sKey; });
    m_kept.append({sKey, picture});
    qint64 bytes = 0;
    for (const auto& kept : m_kept)
        bytes += kept.second.sizeInBytes();
    while (m_kept.size() > 1 && bytes > kKeptBytes) {
        bytes -= m_kept.front().second.sizeInBytes();
        m_kept.removeFirst();
    }
}

bool C_PictureLoader::WaitUntilIdle(int iMilliseconds)
{
    QElapsedTimer clock;
    clock.start();
    while (Busy()) {
        if (clock.elapsed() > iMilliseconds)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        if (Busy())
            QThread::msleep(1);
    }
    return true;
}
