#pragma once
#include <QString>
#include <QVector>

// What the game expects of every resource it reads from libpavane.so: the one table the
// content tests check against.
enum class ResourceFormat { Png, Jpeg, Bmp24, Bmp, Wav, Utf16Text };

struct ExpectedResource
{
    QString name;
    ResourceFormat format;
    int width = 0;  // pictures; 0 with minSide/maxSide for the textures of free size
    int height = 0;
    int minSide = 0;
    int maxSide = 0;
    int rate = 0;   // sounds
    int channels = 0;
    int bits = 0;
};

const QVector<ExpectedResource>& expectedResources();
