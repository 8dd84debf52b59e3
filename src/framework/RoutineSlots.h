#pragma once
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "framework/RoutinePurpose.h"

namespace engine {
class GameObject;
}

namespace game {

// The host of every routine started under one purpose; all hosts share one holder object.
class RoutineHost : public engine::ComponentOf<RoutineHost> {
public:
    engine::RoutineHandle CreateRoutine(RoutinePurpose purpose, engine::Routine routine);
    void DestroyRoutine();  // stops every routine here at once and removes this component

    RoutinePurpose m_type = RoutinePurpose::LUMBREL_VIEWMODULE_CLOSE_TIME;
};

// Named slots for short timed sequences: routines started under one purpose run on one host,
// and stopping the purpose ends all of them, whoever started them. The holder object
// ("CoroutineManager") lives across scene loads and is made by the first start only.
class RoutineSlots {
public:
    static void StartRoutine(RoutinePurpose purpose, engine::Routine routine);  // first step runs now
    static void StopRoutine(RoutinePurpose purpose);  // the purpose is absent when this returns
    static void StopRoutines(const std::vector<RoutinePurpose>& purposes);
    static void StopAllRoutines();

    static bool HasHost(RoutinePurpose purpose);
    static engine::GameObject* Holder();  // none before the first start
};

}  // namespace game
