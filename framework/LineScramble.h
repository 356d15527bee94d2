#pragma once
// Keyed additive scramble of the lines of the layout-family files and the overall-score file,
// and the integrity value stored with overall-score records. Obfuscation, not protection.
#include <QByteArray>
#include <cstdint>

QByteArray fnEncStr(const QByteArray& plain, const QByteArray& key);
QByteArray fnDecStr(const QByteArray& scrambled, const QByteArray& key);
int32_t fnStrChk(const QByteArray& text);
