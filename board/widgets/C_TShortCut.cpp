/*
 * Rewrites "Cmd" as "Ctrl" and lets Qt parse the text, accepting exactly one key combination.
 */
#include "C_TShortCut.h"

#include <QStringList>

QKeySequence fnTextToShortCut(const QString& sText)
{
    const QString trimmed = sText.trimmed();
    if (trimmed.isEmpty())
        return {};
    QStringList parts = trimmed.split(QLatin1Char('+'));
    for (QString& part : parts) {
        part = part.trimmed();
        if (part.compare(QLatin1String("Cmd"), Qt::CaseInsensitive) == 0)
            part = QStringLiteral("Ctrl");
    }
    // PortableText keeps parsing independent of the interface language. Empty parts survive the
    // split, so "Cmd++" is rejoined as "Ctrl++".
    const QKeySequence sequence = QKeySequence::fromString(parts.join(QLatin1Char('+')), QKeySequence::PortableText);
    // Only a single key with its modifiers makes a menu shortcut.
    if (sequence.count() != 1 || sequence[0].key() == Qt::Key_unknown)
        return {};
    return sequence;
}
