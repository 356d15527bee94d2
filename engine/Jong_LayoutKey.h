#pragma once
// The scramble key of every line after the first in layout, saved-game, held-game and bookmark files
// and in the built-in layouts of the resource library. Changing it makes every stored file unreadable.
#include <QByteArray>

inline QByteArray fnJongLayoutKey()
{
    return QByteArrayLiteral("5820374916");
}
