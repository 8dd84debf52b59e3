#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "contentgen/DataFile.h"
#include "contentgen/Generator.h"
#include "contentgen/media/ColourSets.h"

namespace contentgen::media {

// Solid textures in the engine's texture asset form, and one sprite atlas.
struct SolidTexture {
    std::string path;  // resource path without extension
    int32_t width = 0;
    int32_t height = 0;
    std::string colour;  // RRGGBBAA
    // Square cells of their own colours from the top left, row by row (the atlas's sprites); the
    // rest of the picture is `colour`.
    int32_t cell = 0;
    std::vector<std::string> cellColours;
};

// An opaque colour of the name's own, the same for the same name in every build: a placeholder
// picture that differs from its neighbours without being drawn.
std::string OwnColour(std::string_view name);

// A row's colour is RRGGBBAA; "own" for a colour of each path's own (OwnColour of the path); or
// the name of a colour of the world colour sets (e.g. "BallDiffuseColor"): each numbered
// texture then takes that colour of set n, opaque, so that a texture the game swaps by theme
// index shows the world's colour. Such a row needs `worldSets`.
std::vector<SolidTexture> ReadTextures(const DataFile& file, const std::vector<ColourValues>* worldSets = nullptr);
std::vector<std::string> ReadSpriteNames(const DataFile& file);

// {"type": "Texture2D", "width": w, "height": h, "color": "RRGGBBAA"}, with its cells
// "cells": {"size": n, "colors": ["RRGGBBAA", ...]} when it has some.
std::string TextureAsset(const SolidTexture& texture);

// The atlas: a text asset naming its picture and every sprite's cell in it, laid out in rows of
// fixed cells, each sprite's cell of its own colour in the picture. The UI reads it as
// {"type": "SpriteAtlas", "texture": path, "width", "height",
// "sprites": [{"name", "x", "y", "width", "height"}...]}. Names must be unique.
inline constexpr const char* kAtlasPath = "UI/Atlas/GameAtlas";
inline constexpr const char* kAtlasTexturePath = "UI/Atlas/GameAtlasTexture";
struct Atlas {
    std::string json;
    SolidTexture texture;
};
Atlas BuildAtlas(const std::vector<std::string>& names);

// The materials object's template: its texture lists by field, each texture one of `known`.
inline constexpr const char* kMaterialsTemplatePath = "Prefabs/MaterialManager";
std::string MaterialsTemplate(const DataFile& lists, const std::vector<SolidTexture>& known);

// The solid textures and the materials object; the atlas is written with the objects, which
// add a plain picture for every page sprite that names none.
void WriteTextures(Context& context, const std::vector<ColourValues>& worldSets);
// The names the code and the sheets give sprites: the sprite list and the ball icons.
std::vector<std::string> NamedSprites(Context& context);
void WriteAtlas(Context& context, const std::vector<std::string>& names);

}  // namespace contentgen::media
