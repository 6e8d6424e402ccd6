/*
 * Takes the object's life token when posting, so object must not be null, and tests it before
 * running the action.
 */
#include <libyx/foundation/yx_post_while_alive.h>

#include <rj/rj_object.h>

void yxPostWhileAlive(const RJEvent& event, const RJObject* object, std::function<void()> action)
{
    event.postAction(
        [token = object->obtainLifeToken(), action = std::move(action)]()
        {
            if (*token)
                action();
        });
}
