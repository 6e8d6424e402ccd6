#include "yx_test_control.h"

#include <rj/rj_context.h>

YXTestControl::YXTestControl(RJContext* context, RJDiagram* diagram, RJSize size) : RJControl(context)
{
    activateUseCase(0);
    setControlSize(size);
    if (context && diagram)
        context->setActiveDiagram(this, diagram);
}

YXTestControl::~YXTestControl() = default;
