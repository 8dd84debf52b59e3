#pragma once

namespace game {

// How an object template sets up the materials object: the component type "MaterialManager"
// with its world texture lists as fields, each a list of texture paths in theme-index (or world)
// order ("WorldGeneralTextures": ["Base/Texture/World/General0", ...]), and the file-mode entry
// lists ("strWorldGenerals": ["path|w|h", ...]). A path with no texture is logged and leaves an
// empty entry, which the texture sets read as no texture. Registering twice does nothing more.
class MaterialManagerFields {
public:
    static void Register();
};

}  // namespace game
