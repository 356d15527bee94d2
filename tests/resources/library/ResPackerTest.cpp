// The packer as the build runs it: the dependency file that lets an unchanged build skip it, and the
// outputs it leaves alone when nothing changed.

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

namespace {

// Runs the packer as a separate process on a small manifest in a temporary folder and judges it by
// its exit code and the files it leaves behind. SetUp writes the inputs but not the output folder,
// so a test creates that before calling pack(). The members share one temporary folder whose paths
// are built from m_dir, which therefore has to be declared before them.
class ResPacker : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        // A space and a '#' in the folder: both must be escaped in the dependency file.
        m_assets = m_dir.path() + "/my assets#1";
        ASSERT_TRUE(QDir().mkpath(m_assets));
        write(m_assets + "/a.txt", "alpha");
        write(m_assets + "/b.txt", "beta");
        // Each manifest line is a name, a tab and a path. The first path is relative to the
        // manifest's own folder and the second is absolute, so both forms are covered.
        write(m_manifest, "first\ta.txt\nsecond\t" + (m_assets + "/b.txt").toUtf8() + "\n");
    }
    static void write(const QString& path, const QByteArray& bytes)
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(file.write(bytes), bytes.size());
    }
    static QByteArray read(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    int pack()
    {
        QProcess packer;
        packer.start(RESPACKER, {"--block", m_block, "--source", m_source, "--depfile", m_depfile, "--stamp", m_stamp, m_manifest});
        // EXPECT rather than ASSERT, because a fatal assertion cannot be used in a function that
        // returns a value.
        EXPECT_TRUE(packer.waitForFinished(60000));
        return packer.exitCode();
    }
    static QDateTime modified(const QString& path) { return QFileInfo(path).fileTime(QFileDevice::FileModificationTime); }

    QTemporaryDir m_dir;
    QString m_assets;
    QString m_manifest = m_dir.path() + "/my assets#1/res.manifest";
    QString m_block = m_dir.path() + "/out/block.bin";
    QString m_source = m_dir.path() + "/out/block.cpp";
    QString m_depfile = m_dir.path() + "/out/block.d";
    QString m_stamp = m_dir.path() + "/out/block.stamp";
};

TEST_F(ResPacker, DependencyFileNamesTheManifestAndEveryFileItPacks)
{
    ASSERT_TRUE(QDir().mkpath(m_dir.path() + "/out"));
    ASSERT_EQ(pack(), 0);
    EXPECT_TRUE(QFileInfo::exists(m_stamp));
    // Only the assets folder carries the space and the '#'. The stamp's path gets neither from the
    // fixture, so it is expected unescaped.
    const QByteArray escapedFolder = QFile::encodeName(m_assets).replace(' ', "\\ ").replace('#', "\\#");
    // A make rule with the stamp as target, then the manifest, then the packed files in manifest
    // order, one per continued line.
    const QByteArray expected = QFile::encodeName(m_stamp) + ": \\\n  " + escapedFolder + "/res.manifest \\\n  " + escapedFolder
                              + "/a.txt \\\n  " + escapedFolder + "/b.txt\n";
    EXPECT_EQ(read(m_depfile), expected);
}

TEST_F(ResPacker, UnchangedInputsLeaveTheOutputsAloneAndAChangedFileRewritesTheBlock)
{
    ASSERT_TRUE(QDir().mkpath(m_dir.path() + "/out"));
    ASSERT_EQ(pack(), 0);
    const QByteArray block = read(m_block);
    const QDateTime blockTime = modified(m_block);
    const QDateTime sourceTime = modified(m_source);
    const QDateTime stampTime = modified(m_stamp);
    // Far enough apart for any file system's time stamps.
    QThread::msleep(1100);

    ASSERT_EQ(pack(), 0);
    EXPECT_EQ(modified(m_block), blockTime) << "nothing to relink";
    EXPECT_EQ(modified(m_source), sourceTime);
    EXPECT_GT(modified(m_stamp), stampTime) << "the stamp says the packer ran";

    write(m_assets + "/a.txt", "alpha, changed");
    ASSERT_EQ(pack(), 0);
    EXPECT_NE(read(m_block), block);
    EXPECT_TRUE(read(m_block).contains("alpha, changed"));
}

TEST_F(ResPacker, AMissingFileFailsWithoutAStamp)
{
    ASSERT_TRUE(QDir().mkpath(m_dir.path() + "/out"));
    // The manifest still lists b.txt, so the packer meets a name whose file is gone.
    QFile::remove(m_assets + "/b.txt");
    EXPECT_NE(pack(), 0);
    EXPECT_FALSE(QFileInfo::exists(m_stamp)) << "the next build tries again";
}

} // namespace
