#include "C_TIniFile.h"

#include "C_Files.h"
#include "CodePage1252.h"

#include <QDateTime>
#include <QFileInfo>
#include <QHash>
#include <QList>
#include <QPair>

class C_TIniDocument {
public:
    explicit C_TIniDocument(const QString& path) : m_sPath(path) { reloadIfChanged(); }

    const QString& path() const { return m_sPath; }

    void reloadIfChanged()
    {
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
        Section* current = nullptr;
        for (QString line : text.split(QLatin1Char('\n'))) {
            if (line.endsWith(QLatin1Char('\r')))
                line.chop(1);
            const QString trimmed = line.trimmed();
            if (trimmed.isEmpty() || trimmed.startsWith(QLatin1Char(';')))
                continue;
            if (trimmed.startsWith(QLatin1Char('[')) && trimmed.endsWith(QLatin1Char(']'))) {
                const QString name = trimmed.mid(1, trimmed.size() - 2);
                current = findSection(name);
                if (!current) {
                    m_sections.append(Section{name, {}});
                    current = &m_sections.last();
                }
                continue;
            }
            const qsizetype equals = line.indexOf(QLatin1Char('='));
            if (!current || equals < 0)
                continue;
            const QString key = line.left(equals).trimmed();
            const QString value = line.mid(equals + 1).trimmed();
            bool known = false;
            for (const auto& entry : current->entries)
                known = known || entry.first.compare(key, Qt::CaseInsensitive) == 0;
            if (!known)
                current->entries.append({key, value});
        }
    }

    QString m_sPath;
    QList<Section> m_sections;
    Stamp m_stamp;
    bool m_bLoaded = false;
    bool m_bDirty = false;
};

namespace {
std::shared_ptr<C_TIniDocument> sharedDocument(const QString& path)
{
    static QHash<QString, std::weak_ptr<C_TIniDocument>> documents;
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

void C_TIniFile::WriteInteger(const QString& section, const QString& key, int value)
{
    WriteString(section, key, QString::number(value));
}

bool C_TIniFile::ReadBool(const QString& section, const QString& key, bool defaultValue) const
{
    const QString value = ReadString(section, key, defaultValue ? QStringLiteral("Y") : QStringLiteral("N"));
    return value.compare(QStringLiteral("Y"), Qt::CaseInsensitive) == 0;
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
