// The favourite backgrounds file: every text reads back as it was written, whatever it holds, and a text
// an INI key can hold is written as its own key.
#include "C_Files.h"
#include "C_RandomBackgroundFile.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

QList<TRandomBackgroundEntry> entriesOf(const QStringList& texts)
{
    QList<TRandomBackgroundEntry> entries;
    for (qsizetype i = 0; i < texts.size(); ++i)
        entries << TRandomBackgroundEntry{texts.at(i), (i % 2 ? QStringLiteral("y ") : QStringLiteral("n ")) + QString::number(-102 - i)};
    return entries;
}

} // namespace

TEST(RandomBackgroundFile, EveryTextReadsBackAsWritten)
{
    const QStringList texts = {
        QStringLiteral("Bamboo Clearing"),
        QStringLiteral("photo.jpg (/home/ann/Pictures/2024=summer/)"),
        QStringLiteral("a\rb.jpg (/p/)"),
        QStringLiteral("a\nb.jpg (/p/)"),
        QStringLiteral("a\r\nb.jpg (/p/)"),
        QStringLiteral("[draft].jpg (/p/)"),
        QStringLiteral("[Backgrounds]"),
        QStringLiteral(";old.jpg (/p/)"),
        QStringLiteral("  lead.jpg (/p/)"),
        QStringLiteral("trail.jpg (/p/) \t"),
        QStringLiteral("Photo.jpg (/p/)"),
        QStringLiteral("photo.jpg (/p/)"),
        QStringLiteral("PHOTO.JPG (/p/)"),
        QStringLiteral("%41.jpg (/p/)"),
        QStringLiteral("%"),
        QString(),
        QString::fromUtf8("\u0444\u043e\u0442\u043e.jpg (/p/)"),
        QString::fromUtf8("\U0001F600 caf\u00e9.jpg (/p/)"),
        QString::fromUtf8("Caf\u00c9 \u20ac.jpg (/p/)"),
        QString::fromUtf8("caf\u00e9 \u20ac.jpg (/p/)"),
        QStringLiteral("tab\there.jpg (/p/)"),
        QStringLiteral("x\x01y\x7f.jpg (/p/)"),
    };
    QTemporaryDir dir;
    const QString path = dir.filePath("rnd_cfg.dat");
    const QList<TRandomBackgroundEntry> written = entriesOf(texts);
    ASSERT_TRUE(C_RandomBackgroundFile::Write(path, written));
    const QList<TRandomBackgroundEntry> read = C_RandomBackgroundFile::Read(path);
    ASSERT_EQ(read.size(), written.size());
    for (qsizetype i = 0; i < read.size(); ++i) {
        EXPECT_EQ(read.at(i).sText, written.at(i).sText) << i;
        EXPECT_EQ(read.at(i).sValue, written.at(i).sValue) << i;
    }

    // What an INI key holds is written as it is, so the file stays an ordinary favourites file.
    const QString text = QString::fromLatin1(fnReadWholeFile(path));
    EXPECT_TRUE(text.startsWith("[Backgrounds]\nBamboo Clearing=n -102\n")) << text.toStdString();
    EXPECT_TRUE(text.contains("\nPhoto.jpg (/p/)=n -112\n"));
    EXPECT_TRUE(text.contains("\n%photo.jpg (/home/ann/Pictures/2024%3Dsummer/)=y -103\n")) << "readable where it can be";
    EXPECT_EQ(text.count('\n'), written.size() + 2) << "one line per entry";
}

TEST(RandomBackgroundFile, KeysAreWrittenOnlyOnce)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("rnd_cfg.dat");
    ASSERT_TRUE(C_RandomBackgroundFile::Write(path, {{"a.jpg (/p/)", "n -102"}, {"A.jpg (/p/)", "y -102"}, {"a.jpg (/p/)", "y -102"}}));
    const QList<TRandomBackgroundEntry> read = C_RandomBackgroundFile::Read(path);
    ASSERT_EQ(read.size(), 2) << "a text given twice is one entry, the first";
    EXPECT_EQ(read.at(0).sText, "a.jpg (/p/)");
    EXPECT_EQ(read.at(0).sValue, "n -102");
    EXPECT_EQ(read.at(1).sText, "A.jpg (/p/)");
    EXPECT_EQ(read.at(1).sValue, "y -102");
}

TEST(RandomBackgroundFile, KeysOfOtherWritersAreTheirOwnText)
{
    // Written by hand or by an older program: a "%" that starts no byte escape, or escapes that are
    // not UTF-8, leave the key as it is.
    for (const char* key : {"%%zz.jpg (/p/)", "%a%4", "%FF%FE", "50% off.jpg (/p/)"})
        EXPECT_EQ(C_RandomBackgroundFile::TextOfKey(QString::fromLatin1(key)), QString::fromLatin1(key)) << key;
    EXPECT_EQ(C_RandomBackgroundFile::TextOfKey("%a%3Db"), "a=b");
    EXPECT_EQ(C_RandomBackgroundFile::TextOfKey("%a%3db"), "a=b") << "hex digits of either case";
}
