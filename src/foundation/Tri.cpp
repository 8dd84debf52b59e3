/*
 * Builds and prints the two flag types and implements the float triple that marks absent parts
 * with a reserved value. Tri and Quad store the same two flags but give them different integer
 * codes and texts. The triple's accessors share one range logger and compare against the reserved
 * value approximately rather than exactly.
 */
#include "foundation/Tri.h"

#include "foundation/ErrorStrings.h"
#include "foundation/FloatCompare.h"
#include "foundation/GameLog.h"

namespace game::mathutils {

// special keeps its in-class default of false.
Tri::Tri(bool isTrue) : boolean(isTrue) {}
Tri::Tri(bool isTrue, bool isSpecial) : boolean(isTrue), special(isSpecial) {}

Tri::Tri(int32_t value) {
    switch (value) {
        case 0:
            Assign(false, false);
            return;
        case 1:
            Assign(true, false);
            return;
        case 2:
            Assign(true, true);
            return;
        default:
            GameLog::Log("MTUT: ERROR: Tri struct recieved unexpected input INTEGER value of: " +
                         std::to_string(value));
            Assign(value < 1, false);
    }
}

std::string Tri::ToString() const {
    // special is tested first, so a Tri holding special without boolean still prints "Special".
    if (special) {
        return "Special";
    }
    return boolean ? "True" : "False";
}

Quad::Quad(bool isTrue) : boolean(isTrue) {}
Quad::Quad(bool isTrue, bool isSpecial) : boolean(isTrue), special(isSpecial) {}

// The codes aren't a bit pattern: 2 sets both flags, while 3 sets special alone and prints
// "Special False".
Quad::Quad(int32_t value) {
    switch (value) {
        case 0:
            Assign(false, false);
            return;
        case 1:
            Assign(true, false);
            return;
        case 2:
            Assign(true, true);
            return;
        case 3:
            Assign(false, true);
            return;
        default:
            GameLog::Log("MTUT: ERROR: Quad struct recieved unexpected input INTEGER value of: " +
                         std::to_string(value));
            Assign(value < 1, false);
    }
}

std::string Quad::ToString() const {
    if (special) {
        return boolean ? "Special True" : "Special False";
    }
    return boolean ? "True" : "False";
}

}  // namespace game::mathutils

namespace game {

using mathutils::Approximately;

// In i(i) the outer name is the member and the inner one the parameter. Parts not passed are
// marked absent, so hasNull() is true for a value built this way.
floatTriBool::floatTriBool(float i, bool boolean) : i(i), j(nullCode), k(nullCode), boolean(boolean) {}
floatTriBool::floatTriBool(float i, float j, bool boolean) : i(i), j(j), k(nullCode), boolean(boolean) {}
floatTriBool::floatTriBool(float i, float j, float k, bool boolean) : i(i), j(j), k(k), boolean(boolean) {}

// A real value of about -1 can't be told from an absent part. A default-constructed object holds
// zeros and so isn't null.
bool floatTriBool::isNull() const {
    bool a = Approximately(i, nullCode);
    bool b = Approximately(j, nullCode);
    bool c = Approximately(k, nullCode);
    return a && b && c;
}

bool floatTriBool::hasNull() const {
    bool a = Approximately(i, nullCode);
    bool b = Approximately(j, nullCode);
    bool c = Approximately(k, nullCode);
    return a || b || c;
}

float floatTriBool::Get(int32_t index) const {
    switch (index) {
        case 0:
            return i;
        case 1:
            return j;
        case 2:
            return k;
        default:
            PrintRangeError(index);
            // Equal to nullCode, so the result alone doesn't tell a bad index from an absent part.
            return -1.0f;
    }
}

void floatTriBool::Set(int32_t index, float value) {
    switch (index) {
        case 0:
            i = value;
            return;
        case 1:
            j = value;
            return;
        case 2:
            k = value;
            return;
        default:
            PrintRangeError(index);
    }
}

// boolean keeps its value.
void floatTriBool::Nullify() {
    i = nullCode;
    j = nullCode;
    k = nullCode;
}

bool floatTriBool::NotNull(int32_t index) const {
    // Checked before Get, whose -1 for a bad index would otherwise read as absent and give false.
    if (index < 0 || index > 2) {
        PrintRangeError(index);
        return true;
    }
    return !Approximately(Get(index), nullCode);
}

void floatTriBool::PrintRangeError(int32_t index) {
    GameLog::Log(ErrorStrings::IndexOutOfRange(index, "index", 0, 3));
}

}  // namespace game
