/*
 * Edits an INI text in memory line by line, so that untouched lines keep their text and order. The
 * constructor loads the lines, the read and write methods search them from the top, and Save
 * replaces the whole file if something changed. m_slLines holds the text and m_slCrs the carriage
 * returns cut from the same line, so both lists must keep the same length; insertLine and
 * removeLines change them together. Section and key names are compared with exact case, and the
 * first match counts.
 */
#include "TStatIniText.h"

#include "C_Files.h"
#include "C_TMessages.h"
#include "CodePage1252.h"

#include <QFileInfo>

namespace {
bool isHeader(const QString& line)
{
    return line.startsWith(QLatin1Char('['));
}

// Accepts trailing spaces and a missing bracket: "[00012]  " and "[00012" both give 00012.
QString headerName(const QString& line)
{
    QString name = line;
    while (name.endsWith(QLatin1Char(' ')))
        name.chop(1);
    return name.endsWith(QLatin1Char(']')) ? name.mid(1, name.size() - 2) : name.mid(1);
}

bool usableSection(const QString& name)
{
    return !name.isEmpty() && !name.contains(QLatin1Char(']')) && !name.contains(QLatin1Char('\n')) && !name.contains(QLatin1Char('\r'));
}

// A '=' in a key would move the point where the line is split, a line break would start another
// line, and a leading '[' would turn the entry into a section header.
bool usableKey(const QString& key)
{
    return !key.isEmpty() && !key.contains(QLatin1Char('=')) && !key.contains(QLatin1Char('\n')) && !key.contains(QLatin1Char('\r')) &&
           !key.startsWith(QLatin1Char('[')) && !key.startsWith(QLatin1Char(';'));
}
}

TStatIniText::TStatIniText(const QString& path) : m_sPath(path)
{
    const QFileInfo info(path);
    if (!info.exists())
        return;
    bool ok = false;
    const QByteArray bytes = info.isDir() ? QByteArray() : fnReadWholeFile(path, &ok);
    // This is false for a directory or a failed read, and Save then refuses to replace content
    // that was never loaded.
    m_bReadable = ok;
    if (!ok || bytes.isEmpty())
        return;
    m_slLines = fn8BitToStr(bytes).split(QLatin1Char('\n'));
    // Save ends each line with a line feed, so the empty piece after the last one must not count
    // as a line.
    if (m_slLines.last().isEmpty())
        m_slLines.removeLast();
    // Carriage returns are taken off so that values and header names compare without them; Save
    // puts the same number back.
    for (QString& line : m_slLines) {
        qsizetype crs = 0;
        while (crs < line.size() && line.at(line.size() - 1 - crs) == QLatin1Char('\r'))
            ++crs;
        m_slCrs << line.right(crs);
        line.chop(crs);
    }
}

void TStatIniText::insertLine(qsizetype at, const QString& line)
{
    m_slLines.insert(at, line);
    m_slCrs.insert(at, QString());
}

void TStatIniText::removeLines(qsizetype at, qsizetype count)
{
    m_slLines.remove(at, count);
    m_slCrs.remove(at, count);
}

qsizetype TStatIniText::sectionLine(const QString& section) const
{
    for (qsizetype i = 0; i < m_slLines.size(); ++i)
        if (isHeader(m_slLines[i]) && headerName(m_slLines[i]) == section)
            return i;
    return -1;
}

// Returns the index just past the section: that of the next header, or the line count for the last
// section.
qsizetype TStatIniText::sectionEnd(qsizetype headerLine) const
{
    qsizetype i = headerLine + 1;
    while (i < m_slLines.size() && !isHeader(m_slLines[i]))
        ++i;
    return i;
}

// Accepts the -1 of a failed sectionLine, so the two calls can be nested. The '=' in the prefix
// keeps a search for "Ann" from finding "Anna=".
qsizetype TStatIniText::keyLine(qsizetype headerLine, const QString& key) const
{
    if (headerLine < 0 || key.isEmpty())
        return -1;
    const QString prefix = key + QLatin1Char('=');
    const qsizetype end = sectionEnd(headerLine);
    for (qsizetype i = headerLine + 1; i < end; ++i)
        if (m_slLines[i].startsWith(prefix))
            return i;
    return -1;
}

// The default applies only when the key is missing; a line "key=" gives an empty string.
QString TStatIniText::ReadString(const QString& section, const QString& key, const QString& defaultValue) const
{
    const qsizetype line = keyLine(sectionLine(section), key);
    return line < 0 ? defaultValue : m_slLines[line].mid(key.size() + 1);
}

bool TStatIniText::ValueExists(const QString& section, const QString& key) const
{
    return keyLine(sectionLine(section), key) >= 0;
}

bool TStatIniText::WriteString(const QString& section, const QString& key, const QString& value)
{
    if (!usableSection(section) || !usableKey(key) || value.contains(QLatin1Char('\n')) || value.contains(QLatin1Char('\r')))
        return false;
    const QString newLine = key + QLatin1Char('=') + value;
    const qsizetype header = sectionLine(section);
    if (header < 0) {
        if (!m_slLines.isEmpty() && !m_slLines.last().isEmpty())
            insertLine(m_slLines.size(), QString());
        insertLine(m_slLines.size(), QLatin1Char('[') + section + QLatin1Char(']'));
        insertLine(m_slLines.size(), newLine);
        m_bModified = true;
        return true;
    }
    const qsizetype existing = keyLine(header, key);
    if (existing >= 0) {
        if (m_slLines[existing] != newLine) {
            m_slLines[existing] = newLine;
            m_bModified = true;
        }
        return true;
    }
    // After the section's last line that holds anything, so a blank separator line stays last.
    qsizetype at = sectionEnd(header);
    // With the header at 10, keys at 11 and 12, a blank at 13 and the next header at 14, the
    // position goes from 14 to 13 and the new line lands before the blank. The limit keeps it
    // below the header.
    while (at > header + 1 && m_slLines[at - 1].trimmed().isEmpty())
        --at;
    insertLine(at, newLine);
    m_bModified = true;
    return true;
}

QStringList TStatIniText::ReadSections() const
{
    QStringList names;
    for (const QString& line : m_slLines)
        if (isHeader(line))
            names << headerName(line);
    return names;
}

bool TStatIniText::SectionExists(const QString& section) const
{
    return sectionLine(section) >= 0;
}

QStringList TStatIniText::ReadSectionKeys(const QString& section) const
{
    QStringList keys;
    const qsizetype header = sectionLine(section);
    if (header < 0)
        return keys;
    const qsizetype end = sectionEnd(header);
    for (qsizetype i = header + 1; i < end; ++i) {
        const qsizetype equals = m_slLines[i].indexOf(QLatin1Char('='));
        // Skips lines without '=' and lines that begin with it, which have no key.
        if (equals > 0)
            keys << m_slLines[i].left(equals);
    }
    return keys;
}

void TStatIniText::EraseSection(const QString& section)
{
    const qsizetype header = sectionLine(section);
    if (header < 0)
        return;
    const qsizetype end = sectionEnd(header);
    removeLines(header, end - header);
    m_bModified = true;
}

bool TStatIniText::RenameKeyEverywhere(const QString& oldKey, const QString& newKey)
{
    if (!usableKey(oldKey) || !usableKey(newKey))
        return false;
    if (oldKey == newKey)
        return true;
    for (qsizetype header = 0; header < m_slLines.size(); ++header) {
        if (!isHeader(m_slLines[header]))
            continue;
        const qsizetype oldLine = keyLine(header, oldKey);
        if (oldLine < 0)
            continue;
        m_slLines[oldLine] = newKey + m_slLines[oldLine].mid(oldKey.size());
        m_bModified = true;
        // The first line of a key is the one read: drop every other line of the new name.
        const qsizetype end = sectionEnd(header);
        // Goes backwards so that a removal shifts only lines already checked, and oldLine stays
        // valid until the loop has passed it.
        for (qsizetype i = end - 1; i > header; --i)
            if (i != oldLine && m_slLines[i].startsWith(newKey + QLatin1Char('=')))
                removeLines(i, 1);
    }
    return true;
}

bool TStatIniText::RenameSection(const QString& oldSection, const QString& newSection)
{
    if (!usableSection(oldSection) || !usableSection(newSection))
        return false;
    if (oldSection == newSection || sectionLine(oldSection) < 0)
        return true;
    // The new name is cleared first, repeated sections included. The old section is looked up
    // again afterwards because the removals may have moved it.
    while (sectionLine(newSection) >= 0)
        EraseSection(newSection);
    m_slLines[sectionLine(oldSection)] = QLatin1Char('[') + newSection + QLatin1Char(']');
    m_bModified = true;
    return true;
}

bool TStatIniText::Save()
{
    if (!m_bModified)
        return true;
    if (!m_bReadable)
        return false;
    QString text;
    for (qsizetype i = 0; i < m_slLines.size(); ++i)
        text += m_slLines[i] + m_slCrs[i] + QLatin1Char('\n');
    if (!fnWriteFileAtomic(m_sPath, fnStrTo8Bit(text)))
        return false;
    // Cleared only after a successful write, so a later Save tries again.
    m_bModified = false;
    return true;
}

bool TStatIniText::SaveOrReport()
{
    if (Save())
        return true;
    Util1::fnMsg(QStringLiteral("Error saving the file: ") + m_sPath);
    return false;
}
