/*
 * Builds an object tree by running a template's recipe on a fresh root; without a recipe the root
 * stays bare.
 */
#include "engine/scene/Template.h"

#include "engine/core/Runtime.h"
#include "engine/log/Log.h"

namespace engine {

GameObject& Instantiate(const Template& tree, Vector3 position, Quaternion rotation, Transform* parent) {
    Runtime& runtime = Runtime::Current();
    Runtime::Batch batch(runtime);
    GameObject& root = runtime.CreateGameObject(tree.Name(), parent);
    if (tree.IsValid()) {
        tree.GetRecipe()(root);
    } else {
        Log::Error("Template '{}' has no recipe", tree.Name());
    }
    // Posed while the batch is still open, so Awake finds the root in place.
    root.GetTransform().SetPositionAndRotation(position, rotation);
    return root;
}

}  // namespace engine
