#pragma once

#include <rj/rj_control.h>

class RJDiagram;

/// The test host's headless control: an editing canvas (use case 0) of a given size that shows one
/// diagram, as the host's window would.
class YXTestControl : public RJControl
{
public:
    /// Registers with the context, carries use case 0 and shows `diagram` (when not null).
    YXTestControl(RJContext* context, RJDiagram* diagram, RJSize size = RJSize(800, 600));
    ~YXTestControl() override;
};
