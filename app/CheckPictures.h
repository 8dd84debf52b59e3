#pragma once
#include <functional>
#include <string>
#include <vector>

namespace check {

// The pictures a step chooses between (data/content/check/swaps.csv, "pictures,step"): each row
// lists, joined by ';', what the step shows one of; "{a-b}" stands for each number from a to b.
// A picture is named as the step names it:
//   <path>                 a texture
//   sprite:<name>          a sprite of the game atlas
//   material:<path>        the main texture a material shows (plain white without one)
//   <template>><name>      the picture the template's object of that name shows (its sprite or
//                          texture), or the textures a component of its root lists under that
//                          field (the materials object's world lists)
//   sheet:BallMessage.icon the ball icons of the ball message sheet
// A placeholder picture is one image whatever its size when it is one colour; an atlas's picture
// may be cut into cells of their own colours. A finding for each picture that is one image with
// another of its row (the choice shows nothing) and for each that is not there.
void CheckPictures(const std::vector<std::vector<std::string>>& rows, const std::function<void(const std::string&)>& add);

}  // namespace check
