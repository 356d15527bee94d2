/*
 * Lists a string's distinct characters in order of first appearance: "abca" gives a, b and c with
 * no-break spaces between.
 */
#include "C_CharacterList.h"

#include <QList>

QString fnCharacterList(const QString& sCharacters)
{
    QList<char32_t> listed;
    for (const char32_t c : sCharacters.toUcs4())
        if (!listed.contains(c))
            listed << c;
    QString text;
    for (const char32_t c : listed) {
        if (!text.isEmpty())
            text += QChar(QChar::Nbsp);
        text += QString::fromUcs4(&c, 1);
    }
    return text;
}
