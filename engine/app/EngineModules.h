// The engine's modules, registered when the program starts in the one order
// their hooks run each frame (and the reverse of the one they shut down in):
//
//   input           OnFrameStart: devices and scripted input, before anything reads them
//   physics         OnFixedStep
//   navigation      OnAfterUpdate: agents move first,
//   animation         then poses are sampled where they stand,
//   tweens            then tweens, which may override an animated value
//   render world    OnDraw: the scene,
//   interface         then the canvases over it,
//   audio             then the mix, with the listener where this frame left it
//   resources, preferences, the run report: no frame hooks
//
// A window (opened afterwards) comes last, so it paints after every module
// has drawn and shuts down first. A module nobody registered - a game
// module, or one a test's runtime asks for - joins after these on first use.
#pragma once

namespace engine {

class Runtime;

void RegisterEngineModules(Runtime& runtime);

}  // namespace engine
