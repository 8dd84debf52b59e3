#pragma once

namespace engine {

// The engine's own component types (clip player, audio source, particles, renderers, camera,
// light) under their class names, with the fields object templates may give them:
//   Animation        "clip" (default clip name), "playAutomatically", "wrapMode" (a WrapMode name),
//                    "clips": [{"name": "0", "length": 1.5, "wrapMode": "Loop"}, ...]
//   AudioSource      "clip" (resource path of an AudioClip), "volume", "pitch", "panStereo", "loop",
//                    "mute", "playOnAwake"
//   ParticleSystem   "duration", "loop", "startDelay", "startLifetime", "startSpeed", "startSize"
//                    (a number or [min, max]), "startColor" ([r, g, b, a]), "maxParticles",
//                    "simulationSpeed", "playOnAwake", "emission" (bool), "rateOverTime"
//   ParticleEmitter  "emit", "minEnergy", "maxEnergy", "minEmission", "maxEmission"
//   ParticleAnimator "force", "rndForce" ([x, y, z]), "damping", "autodestruct"
//   MeshRenderer, SkinnedMeshRenderer, TrailRenderer, LineRenderer
//                    "enabled", "material" / "materials" (resource paths of Materials),
//                    "bounds" ({"center": [x, y, z], "size": [x, y, z]}), "sortingOrder";
//                    TrailRenderer also "time", "startWidth", "endWidth", "emitting";
//                    LineRenderer also "positions" ([[x, y, z], ...]), "startWidth", "endWidth",
//                    "useWorldSpace", "loop"
//   Camera           "fieldOfView", "nearClipPlane", "farClipPlane", "orthographic",
//                    "orthographicSize", "depth", "cullingMask", "backgroundColor", "clearFlags"
//   Light            "type", "color", "intensity", "range", "spotAngle"
// Registration happens by itself on the first use of the component factory or template fields.
class BuiltinComponents {
public:
    static void Register();  // again after a test cleared the registries; idempotent
    static void Ensure();    // Register once
};

}  // namespace engine
