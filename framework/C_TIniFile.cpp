/*
 * Keeps INI files in memory as ordered sections of key and value texts and writes them back when
 * they have changed. Objects opened on the same path share one C_TIniDocument, found through
 * sharedDocument, so a value written by one is seen at once by the others. Writes and erasures
 * only mark the document dirty; UpdateFile, or the destruction of an object, puts it on disk.
 * Opening a file again rereads it if it changed on disk, unless unsaved changes are waiting. Typed
 * reads and writes are conversions on top of the stored text.
 */
#include "C_TIniFile.h"

#include "C_Files.h"
#include "CodePage1252.h"
#include "Util1.h"

#include <QDateTime>
#include <QFileInfo>
#include <QHash>
#include <QList>
#include <QPair>
#include <QSet>

// The in-memory copy of one file. Section names are unique without regard to case, and so are the
// keys inside a section: parse merges repeated sections and drops repeated keys, and write looks
// for a match before it appends. The searches that stop at the first match rely on this.
class C_TIniDocument {
public:
    explicit C_TIniDocument(const QString& path) : m_sPath(path) { reloadIfChanged(); }

    const QString& path() const { return m_sPath; }

    void reloadIfChanged()
    {
        // Unsaved changes win over the disk: a reload here would throw them away.
        if (m_bDirty)
            return;
        const QFileInfo info(m_sPath);
        const Stamp stamp{info.exists(), info.exists() ? info.lastModified().toMSecsSinceEpoch() : 0, info.exists() ? info.size() : 0};
        if (m_bLoaded && stamp == m_stamp)
            return;
        m_stamp = stamp;
        m_bLoaded = true;
        parse(fn8BitToStr(fnReadWholeFile(m_sPath)));
    }

    // The pointer leads into the document's own list, so it is to be used before the next write,
    // deletion or reload. Null means that the key is missing, while a key with an empty value
    // gives a pointer to an empty text.
    const QString* find(const QString& section, const QString& key) const
    {
        const Section* s = findSection(section);
        if (!s)
            return nullptr;
        for (const auto& entry : s->entries)
            if (entry.first.compare(key, Qt::CaseInsensitive) == 0)
                return &entry.second;
        return nullptr;
    }

    void write(const QString& section, const QString& key, const QString& value)
    {
        Section* s = findSection(section);
        if (!s) {
            m_sections.append(Section{section, {}});
            s = &m_sections.last();
        }
        for (auto& entry : s->entries) {
            if (entry.first.compare(key, Qt::CaseInsensitive) == 0) {
                // Writing the value already stored does not mark the document dirty, so it causes
                // no save. The key keeps the spelling it was first stored with.
                if (entry.second != value) {
                    entry.second = value;
                    m_bDirty = true;
                }
                return;
            }
        }
        s->entries.append({key, value});
        m_bDirty = true;
    }

    QStringList sections() const
    {
        QStringList names;
        for (const auto& s : m_sections)
            names << s.name;
        return names;
    }

    // The section's values by case-folded key; the first of keys that differ only in case wins, as in find().
    QHash<QString, QString> valuesByKey(const QString& section) const
    {
        QHash<QString, QString> values;
        if (const Section* s = findSection(section))
            for (const auto& entry : s->entries) {
                const QString key = entry.first.toCaseFolded();
                if (!values.contains(key))
                    values.insert(key, entry.second);
            }
        return values;
    }

    QStringList keys(const QString& section) const
    {
        QStringList names;
        if (const Section* s = findSection(section))
            for (const auto& entry : s->entries)
                names << entry.first;
        return names;
    }

    void eraseSection(const QString& section)
    {
        for (qsizetype i = 0; i < m_sections.size(); ++i) {
            if (m_sections[i].name.compare(section, Qt::CaseInsensitive) == 0) {
                m_sections.removeAt(i);
                m_bDirty = true;
                return;
            }
        }
    }

    void deleteKey(const QString& section, const QString& key)
    {
        if (Section* s = findSection(section)) {
            for (qsizetype i = 0; i < s->entries.size(); ++i) {
                if (s->entries[i].first.compare(key, Qt::CaseInsensitive) == 0) {
                    s->entries.removeAt(i);
                    m_bDirty = true;
                    return;
                }
            }
        }
    }

    // Rebuilds the whole text from the sections, in their order. Comment lines and other lines
    // that parse skips are not held in memory, so they are absent from the new text. On failure
    // the document stays dirty, and the next UpdateFile or destructor tries again.
    bool save()
    {
        if (!m_bDirty)
            return true;
        QString text;
        for (const auto& s : m_sections) {
            text += QLatin1Char('[') + s.name + QStringLiteral("]\n");
            for (const auto& entry : s.entries)
                text += entry.first + QLatin1Char('=') + entry.second + QLatin1Char('\n');
            text += QLatin1Char('\n');
        }
        fnForceDirectories(m_sPath);
        if (!fnWriteFileAtomic(m_sPath, fnStrTo8Bit(text)))
            return false;
        m_bDirty = false;
        const QFileInfo info(m_sPath);
        // The stamp of the file just written keeps reloadIfChanged from taking this save for an
        // outside change.
        m_stamp = Stamp{true, info.lastModified().toMSecsSinceEpoch(), info.size()};
        return true;
    }

private:
    struct Section {
        QString name;
        QList<QPair<QString, QString>> entries;
    };
    struct Stamp {
        bool exists = false;
        qint64 modified = 0;
        qint64 size = 0;
        bool operator==(const Stamp&) const = default;
    };

    Section* findSection(const QString& name)
    {
        for (auto& s : m_sections)
            if (s.name.compare(name, Qt::CaseInsensitive) == 0)
                return &s;
        return nullptr;
    }
    const Section* findSection(const QString& name) const { return const_cast<C_TIniDocument*>(this)->findSection(name); }

    void parse(const QString& text)
    {
        m_sections.clear();
        // Case-folded keys met so far, by section index: a long section (thousands of favourites) is read
        // in one pass, not compared key by key.
        QList<QSet<QString>> known;
        qsizetype current = -1;
        for (QString line : text.split(QLatin1Char('\n'))) {
            if (line.endsWith(QLatin1Char('\r')))
                line.chop(1);
            const QString trimmed = line.trimmed();
            if (trimmed.isEmpty() || trimmed.startsWith(QLatin1Char(';')))
                continue;
            if (trimmed.startsWith(QLatin1Char('[')) && trimmed.endsWith(QLatin1Char(']'))) {
                const QString name = trimmed.mid(1, trimmed.size() - 2);
                const Section* existing = findSection(name);
                // Kept as an index because appending a section may move the list's elements and
                // leave a pointer dangling. A section that appears twice goes on filling its first
                // occurrence.
                current = existing ? existing - m_sections.constData() : -1;
                if (current < 0) {
                    m_sections.append(Section{name, {}});
                    // Grows in step with m_sections, since current indexes both.
                    known.append(QSet<QString>());
                    current = m_sections.size() - 1;
                }
                continue;
            }
            // Only the first equals sign separates: "a = b = c" becomes key "a" with value "b =
            // c". Lines without the sign, or ahead of the first section header, are skipped.
            const qsizetype equals = line.indexOf(QLatin1Char('='));
            if (current < 0 || equals < 0)
                continue;
            const QString key = line.left(equals).trimmed();
            const QString lowerKey = key.toCaseFolded();
            if (known[current].contains(lowerKey))
                continue;
            known[current].insert(lowerKey);
            m_sections[current].entries.append({key, line.mid(equals + 1).trimmed()});
        }
    }

    QString m_sPath;
    QList<Section> m_sections;
    Stamp m_stamp;
    bool m_bLoaded = false;
    bool m_bDirty = false;
};

namespace {
// Gives the live document for a path, or loads a new one. The table holds weak pointers, so a
// document is freed with its last C_TIniFile, and its expired entry is replaced at the next
// opening.
std::shared_ptr<C_TIniDocument> sharedDocument(const QString& path)
{
    static QHash<QString, std::weak_ptr<C_TIniDocument>> documents;
    // Relative and absolute spellings of one path must meet in the same document.
    const QString key = QFileInfo(path).absoluteFilePath();
    if (auto existing = documents.value(key).lock()) {
        existing->reloadIfChanged();
        return existing;
    }
    auto document = std::make_shared<C_TIniDocument>(key);
    documents.insert(key, document);
    return document;
}
}

C_TIniFile::C_TIniFile(const QString& path) : m_oDocument(sharedDocument(path)) {}

C_TIniFile::~C_TIniFile()
{
    // Saves for callers that do not call UpdateFile themselves. The result is lost here, so a
    // caller that has to know of a failure must make the call before the object goes.
    UpdateFile();
}

QString C_TIniFile::FileName() const
{
    return m_oDocument->path();
}

QString C_TIniFile::ReadString(const QString& section, const QString& key, const QString& defaultValue) const
{
    const QString* value = m_oDocument->find(section, key);
    return value ? *value : defaultValue;
}

void C_TIniFile::WriteString(const QString& section, const QString& key, const QString& value)
{
    m_oDocument->write(section, key, value);
}

int C_TIniFile::ReadInteger(const QString& section, const QString& key, int defaultValue) const
{
    const QString* value = m_oDocument->find(section, key);
    if (!value)
        return defaultValue;
    bool ok = false;
    const int number = value->trimmed().toInt(&ok);
    return ok ? number : defaultValue;
}

int C_TIniFile::ReadInteger(const QString& section, const QString& key, int defaultValue, int low, int high) const
{
    const int number = ReadInteger(section, key, defaultValue);
    // The default is returned as given, without a range check, so a caller can pass one outside
    // the range to recognise a missing or unusable value.
    return number >= low && number <= high ? number : defaultValue;
}

void C_TIniFile::WriteInteger(const QString& section, const QString& key, int value)
{
    WriteString(section, key, QString::number(value));
}

bool C_TIniFile::ReadBool(const QString& section, const QString& key, bool defaultValue) const
{
    // Yes is exactly "Y": any other text, "y" included, is No.
    return ReadString(section, key, defaultValue ? QStringLiteral("Y") : QStringLiteral("N")) == QLatin1String("Y");
}

void C_TIniFile::WriteBool(const QString& section, const QString& key, bool value)
{
    WriteString(section, key, value ? QStringLiteral("Y") : QStringLiteral("N"));
}

bool C_TIniFile::ValueExists(const QString& section, const QString& key) const
{
    return m_oDocument->find(section, key) != nullptr;
}

bool C_TIniFile::SectionExists(const QString& section) const
{
    return m_oDocument->sections().contains(section, Qt::CaseInsensitive);
}

QStringList C_TIniFile::ReadSections() const
{
    return m_oDocument->sections();
}

QStringList C_TIniFile::ReadSection(const QString& section) const
{
    return m_oDocument->keys(section);
}

QStringList C_TIniFile::ReadNumberedValues(const QString& section, const QString& prefix, int digits) const
{
    QStringList values;
    // Nine digits end at 999999999, which still fits an int; ten nines would overflow it.
    if (digits <= 0 || digits > 9)
        return values;
    int last = 9;
    for (int i = 1; i < digits; ++i)
        last = last * 10 + 9;
    const QHash<QString, QString> byKey = m_oDocument->valuesByKey(section);
    const QString lowerPrefix = prefix.toCaseFolded();
    for (int i = 0; i <= last; ++i) {
        // valuesByKey folds the case of its keys, so the prefix is folded too: with prefix "Item"
        // and 2 digits, index 7 looks up "item07". A missing key gives an empty text here and ends
        // the list just as an empty value does.
        const QString value = byKey.value(lowerPrefix + fnIntToStrZero(i, digits));
        if (value.isEmpty())
            break;
        values << value;
    }
    return values;
}

void C_TIniFile::EraseSection(const QString& section)
{
    m_oDocument->eraseSection(section);
}

void C_TIniFile::DeleteKey(const QString& section, const QString& key)
{
    m_oDocument->deleteKey(section, key);
}

bool C_TIniFile::UpdateFile()
{
    return m_oDocument->save();
}
