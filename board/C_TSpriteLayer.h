#pragma once
// Shows sprites over the board without touching the board picture: each frame hands the board widget
// the sprites as they are now, and the areas where they lay and lie are shown anew.
#include <QRect>
#include <vector>

class C_TAnimatedImage;
class TMahJong_graphic;

class C_TSpriteLayer {
public:
    explicit C_TSpriteLayer(TMahJong_graphic& engine) : m_engine(engine) {}

    // Shows exactly these sprites; an empty list leaves the screen as the board picture shows it.
    void fnCompose(const std::vector<const C_TAnimatedImage*>& sprites);

private:
    TMahJong_graphic& m_engine;
    std::vector<QRect> m_drawn;
};
