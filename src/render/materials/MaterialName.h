#pragma once
#include <cstdint>

#include "engine/runtime/EnumNames.h"

namespace game {

// The shared materials of MaterialManager.
enum class MaterialName : int32_t {
    General = 0,
    Fragile = 1,
    FragileActive = 2,
    Mover = 3,
    MoverAuto = 4,
    Enemy = 5,
    Ball = 6,
    BallQuad = 7,
    BallTrail = 8,
    BallInner = 9,
    Pickup = 10,
    Laser = 11,
    LaserSafe = 12,  // has no material
    Portal = 13,
    Particle = 14,
    Finish = 15,
    Midground = 16,
    Background = 17,
    HudForeground = 18,
    HudBackground = 19,
    InGameHud = 20,
    MenuOverlay = 21,
    NextWorldReveal = 22,
    Props = 23,
    DisplayDefaultBall = 24,
};

// The eight kinds of world texture lists, as the index of the name, width and height lists.
enum class TextureIdx : int32_t {
    BallQuad = 0,
    General = 1,
    Fragile = 2,
    FragileActive = 3,
    Mover = 4,
    MoverAuto = 5,
    Enemy = 6,
    Background = 7,
};

}  // namespace game

ENGINE_ENUM_NAMES(game::MaterialName, General, Fragile, FragileActive, Mover, MoverAuto, Enemy, Ball,
                  BallQuad, BallTrail, BallInner, Pickup, Laser, LaserSafe, Portal, Particle, Finish,
                  Midground, Background, HudForeground, HudBackground, InGameHud, MenuOverlay,
                  NextWorldReveal, Props, DisplayDefaultBall)
ENGINE_ENUM_NAMES(game::TextureIdx, BallQuad, General, Fragile, FragileActive, Mover, MoverAuto, Enemy,
                  Background)
