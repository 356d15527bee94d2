#pragma once
// One statistics file (INI text, 8-bit, LF line ends) held as its lines. Section headers and keys
// match exactly, case included, so "Ann" and "ann" keep separate records. A write changes only the
// line of its key (or adds one); every other line, however odd, is written back as it was, so no
// player's data is lost by another's update. CRs before a line end (left by other editors) are not
// part of what a line says, and every line keeps its own when written back. Saving rewrites the file
// atomically.
#include <QString>
#include <QStringList>

class TStatIniText {
public:
    // Reads the file; a missing file is an empty text.
    explicit TStatIniText(const QString& path);

    const QString& FileName() const { return m_sPath; }
    // False when the file exists but could not be read: such a file is never written over.
    bool Readable() const { return m_bReadable; }

    QString ReadString(const QString& section, const QString& key, const QString& defaultValue) const;
    bool ValueExists(const QString& section, const QString& key) const;
    // False (nothing changed) for a section or key that could break the file's lines.
    bool WriteString(const QString& section, const QString& key, const QString& value);
    // Section names in file order.
    QStringList ReadSections() const;
    bool SectionExists(const QString& section) const;
    // The keys of a section in file order.
    QStringList ReadSectionKeys(const QString& section) const;
    void EraseSection(const QString& section);
    // Renames a key in every section that holds it. Where the new name already has a line (one left
    // behind by a deleted player), the renamed line takes its place.
    bool RenameKeyEverywhere(const QString& oldKey, const QString& newKey);
    // Renames a section; a section already holding the new name gives way to it.
    bool RenameSection(const QString& oldSection, const QString& newSection);
    qsizetype LineCount() const { return m_slLines.size(); }

    bool Modified() const { return m_bModified; }
    // Writes the lines back when anything changed; false (the file untouched) when it could not.
    bool Save();
    // Save, with "Error saving the file: " and the path shown on failure.
    bool SaveOrReport();

private:
    // Index of the header line, or -1.
    qsizetype sectionLine(const QString& section) const;
    // One past the section's last line.
    qsizetype sectionEnd(qsizetype headerLine) const;
    qsizetype keyLine(qsizetype headerLine, const QString& key) const;
    void insertLine(qsizetype at, const QString& line);
    void removeLines(qsizetype at, qsizetype count);

    QString m_sPath;
    // The lines without their trailing CRs, and those CRs, line by line.
    QStringList m_slLines;
    QStringList m_slCrs;
    bool m_bReadable = true;
    bool m_bModified = false;
};
